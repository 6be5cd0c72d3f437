#include "effects/DartsModeController.h"

#include <string>

#include "effects/SceneLoaderLink.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/VantrelUtility.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"

void DartsModeController::Start() {
    platform::Engine& e = engine();
    if (!slotMachine) slotMachine = FindWildBrunchLink(e);
    if (!slotMachine) platform::Log::Warning("DartsModeController: no slot machine on \"SlotMachine\"");
    bar_bg_left = e.FindNamed("bar_bg_left");
    zorayaModel = e.FindNamed("Zoraya_mot_03");
    zorayaController = zorayaModel ? zorayaModel->GetComponent<platform::Animator>() : nullptr;
    resumePending_ = SaveManager::LoadDartsModeStage() > 0;
}

void DartsModeController::Update() {
    if (!lottery && slotMachine) lottery = slotMachine->GetLottery();
    if (!lottery) return;
    if (resumePending_) {
        // After the rules object's own start, which clears the darts fields.
        resumePending_ = false;
        lottery->nowDartsMode = true;
        platform::Log::Info("DartsModeController: a darts mode was under way; back to it");
        StartRoutine(Vantrel::Utility::DelayAction(resumeDelay,
                                                   [this] {
                                                       if (SceneLoaderLink* loader = FindSceneLoader(engine())) {
                                                           loader->MoveToScene(kDartsScene);
                                                       }
                                                   }),
                     "back to the darts mode");
    }
    if (!lottery->nowDartsMode || (slotMachine && slotMachine->GetDoRotating())) return;
    if (zorayaController && dartsModeAnimController &&
        zorayaController->runtimeAnimatorController() != dartsModeAnimController) {
        zorayaController->SetRuntimeAnimatorController(dartsModeAnimController);
    }
    if (bar_bg_left) bar_bg_left->transform().SetPosition(bar_bg_Pos);
    if (zorayaModel) {
        if (dartsSettingLayer && zorayaModel->parent() != dartsSettingLayer) {
            zorayaModel->SetParent(dartsSettingLayer, true);
            zorayaModel->SetAsLastSibling();
        }
        zorayaModel->transform().SetPosition(zorayaModel_Pos);
    }
    inSetting_ = true;
}
