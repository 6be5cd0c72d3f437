/*
 * Steers the bar background and the hostess into their darts places while the rules object's
 * nowDartsMode is set and the reels stand still. Start looks up the scene objects and reads the
 * saved stage once; Update fetches the rules object as soon as the slot machine can give it. A
 * resumed darts mode sets the same nowDartsMode flag, so it runs through the same steps as a
 * freshly won one.
 */
#include "effects/DartsModeController.h"

#include <algorithm>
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
                                                       // The loader is looked up when the delay has run
                                                       // out; without one the scene simply stays.
                                                       if (SceneLoaderLink* loader = FindSceneLoader(engine())) {
                                                           loader->MoveToScene(kDartsScene);
                                                       }
                                                   }),
                     "back to the darts mode");
    }
    // Nothing below runs while the reels turn, so inSetting_ first becomes true on a frame with
    // stopped reels. Without a slot machine only the flag decides.
    if (!lottery->nowDartsMode || (slotMachine && slotMachine->GetDoRotating())) return;
    if (zorayaController && dartsModeAnimController &&
        zorayaController->runtimeAnimatorController() != dartsModeAnimController) {
        zorayaController->SetRuntimeAnimatorController(dartsModeAnimController);
    }
    // Both glide to their places over a few frames rather than jump.
    const float follow = std::min(1.0f, static_cast<float>(engine().time().deltaTime()) * kGlidePerSecond);
    // Each frame covers the share `follow` of the distance still left. At 60 frames per second
    // that is 10/60, about 0.17, so a gap of 6 shrinks to 5. The cap at 1 makes a frame longer
    // than 0.1 seconds land on the target instead of overshooting it.
    auto glide = [follow](platform::GameObject& o, platform::Vec3 to) {
        const platform::Vec3 at = o.transform().position();
        o.transform().SetPosition({at.x + (to.x - at.x) * follow, at.y + (to.y - at.y) * follow,
                                   at.z + (to.z - at.z) * follow});
    };
    if (bar_bg_left) glide(*bar_bg_left, bar_bg_Pos);
    if (zorayaModel) {
        // The parent test lets the move into the layer happen once, not on every frame.
        if (dartsSettingLayer && zorayaModel->parent() != dartsSettingLayer) {
            zorayaModel->SetParent(dartsSettingLayer, true);
            zorayaModel->SetAsLastSibling();
        }
        glide(*zorayaModel, zorayaModel_Pos);
    }
    inSetting_ = true;
}
