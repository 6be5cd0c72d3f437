#pragma once
// The title screen: applies the stored volumes, keeps the screen awake,
// writes its texts in the stored language, and binds START, NETWORK and the
// language button. (How play begins is NetworkMenu's.)
#include <vector>

#include "texts/LanguageText.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class NetworkMenu;
class SoundVolumeChange;

class Title : public platform::Cloneable<Title> {
public:
    static constexpr float kNoticeTitleSizeJapanese = 28;
    static constexpr float kNoticeTitleSizeEnglish = 20;

    NetworkMenu* networkMenu = nullptr;
    SoundVolumeChange* soundVolumeChange = nullptr;  // found at start

    platform::Text* Ver1030UserCautionTop = nullptr;
    platform::Text* Ver1030UserCautionCenter = nullptr;
    platform::Text* termsOfServiceAndPrivacyPolicyTitle = nullptr;
    platform::Text* termsOfServiceAndPrivacyPolicyOne = nullptr;

    LanguageTexts Ver1030UserCautionTopText;
    LanguageTexts Ver1030UserCautionCenterText;
    LanguageTexts termsOfServiceAndPrivacyPolicyTitleText;
    LanguageTexts termsOfServiceAndPrivacyPolicyOneText;
    // The screen's other labels (buttons, captions), written with the four.
    std::vector<LanguageLabel> languageLabels;

    Title();

    void Start() override;

    void StartPush();
    void NetworkButtonPush();
    // The language button: Japanese <-> English.
    void OnclicChangeKaungage();
    void LoadLanguageChange();
};
