/*
 * Ties fixed places in the scene tree to text ids and attaches a LanguageText to the Text found at
 * each. A single pass resolves the table row by row, so one that finds nothing does not stop the
 * rest.
 */
#include "scenes/GameScreenLabels.h"

#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "texts/LanguageText.h"

namespace {

// The path is relative to the root object and leaves out the root's own name.
struct Follow {
    const char* root;
    const char* path;
    TextId id;
};

// Some labels need a row per parent: MedalsMeterCaption takes CaptionMedals under UIBase_KEM but
// CaptionCredits under UIBase_CREDIT.
constexpr Follow kLabels[] = {
    {"Canvas_Game_UI", "HomeButton/Text", TextId::LabelHome},
    {"Canvas_Game_UI", "HelpShowButton/Text", TextId::LabelHelp},
    {"HelpMode", "HelpHideButton/Text", TextId::LabelCloseHelp},
    {"Canvas_Game_UI", "HelpHideButton/Text", TextId::LabelCloseHelp},
    {"Canvas_Game_UI", "AdvertisementButton/Text", TextId::LabelGetMedals},
    {"Canvas_Game_UI", "HistoryButton/Text", TextId::LabelHistory},
    {"Canvas_Game_UI", "PayTableButton/Text", TextId::LabelPays},
    {"Canvas_Game_UI", "AutoCaption", TextId::LabelAuto},
    {"Canvas_Game_UI", "UIBase_KEM/WinMeterCaption", TextId::CaptionWin},
    {"Canvas_Game_UI", "UIBase_CREDIT/WinMeterCaption", TextId::CaptionWin},
    {"Canvas_Game_UI", "UIBase_KEM/MedalsMeterCaption", TextId::CaptionMedals},
    {"Canvas_Game_UI", "UIBase_CREDIT/MedalsMeterCaption", TextId::CaptionCredits},
    {"Canvas_Game_UI", "UIBase_KEM/TotalBetMeterCaption", TextId::CaptionTotalBet},
    {"Canvas_Game_UI", "UIBase_CREDIT/TotalBetMeterCaption", TextId::CaptionTotalBet},
    {"Canvas_Game_UI", "UIBase_KEM/LinesPlate/Caption", TextId::CaptionLines},
    {"Canvas_Game_UI", "UIBase_CREDIT/LinesPlate/Caption", TextId::CaptionLines},
    {"Canvas_Game_UI", "LineBetPanel/Caption", TextId::CaptionBetPerLine},
    {"Canvas_Game_UI", "SessionButton/Caption", TextId::CaptionSession},
    {"Canvas_System_UI", "BackHome/OkButton/Text", TextId::LabelYes},
    {"Canvas_System_UI", "BackHome/CancelButton/Text", TextId::LabelCancel},
    {"Canvas_System_UI", "NotEnoughMedal/OkButton/Text", TextId::LabelClose},
    {"Canvas_System_UI", "NotEnoughMedal/GetMedalsButton/Text", TextId::LabelGetMedals},
    {"Canvas_System_UI", "SaveNotice/OkButton/Text", TextId::LabelClose},
    {"Canvas_System_UI", "evaluationOkButton/Text", TextId::LabelSend},
    {"Canvas_System_UI", "evaluationThanks/ReturnButton/Text", TextId::LabelClose},
    {"Canvas_System_UI", "adPopupBg/Title", TextId::LabelGetMedals},
};

}  // namespace

void FollowLanguageOnGameScreen(platform::Scene& scene) {
    for (const Follow& f : kLabels) {
        platform::GameObject* root = scene.FindRoot(f.root);
        // A missing root gives a null label, which the next check skips.
        platform::GameObject* label = root ? root->Find(f.path) : nullptr;
        // The null test must come first, since the others dereference label. A renamed object is
        // skipped without any message, so keep the paths in step with the builders. A label that
        // already has a LanguageText keeps its id, so a repeated call adds no second one.
        if (!label || !label->GetComponent<platform::Text>() || label->GetComponent<LanguageText>()) continue;
        label->AddComponent<LanguageText>().text = f.id;
    }
}
