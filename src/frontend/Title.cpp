/*
 * Brings the title screen into line with what SaveManager holds when the scene starts, then
 * answers its buttons. The stored language is the only language state: Start and the language
 * button both end in LoadLanguageChange, which reads it back and rewrites the labels, so a change
 * has to be saved before that call. Both play buttons are handed on to the NetworkMenu.
 */
#include "frontend/Title.h"

#include "frontend/NetworkMenu.h"
#include "frontend/SoundVolumeChange.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

Title::Title()
    : Ver1030UserCautionTopText(PlayerTexts(TextId::TitleCautionHeader)),
      Ver1030UserCautionCenterText(PlayerTexts(TextId::TitleCautionBody)),
      termsOfServiceAndPrivacyPolicyTitleText(PlayerTexts(TextId::TitleNoticeHeader)),
      termsOfServiceAndPrivacyPolicyOneText(PlayerTexts(TextId::TitleNoticeBody)) {}

void Title::Start() {
    platform::Log::SetEnabled(false);
    auto& e = engine();
    if (platform::GameObject* o = e.scenes().FindNamed("SoundVolumeChangeScripts")) {
        soundVolumeChange = o->GetComponent<SoundVolumeChange>();
    }
    if (soundVolumeChange) {
        // The stored volumes, also undoing what a cancelled option screen
        // left playing.
        soundVolumeChange->LoadSoundBgmVolume(SaveManager::LoadBgmVolume());
        soundVolumeChange->LoadSoundSeVolume(SaveManager::LoadSeVolume());
    } else {
        platform::Log::Warning("Title: no \"SoundVolumeChangeScripts\"; the stored volumes are not applied");
    }
    e.time().SetKeepScreenAwake(true);
    LoadLanguageChange();
}

void Title::StartPush() {
    if (networkMenu) networkMenu->gameModeOfflinePush();
}

void Title::NetworkButtonPush() {
    if (networkMenu) networkMenu->StartMenuActive();
}

void Title::OnclicChangeKaungage() {
    const int language = SaveManager::LoadLanguageType();
    // Both tests use the value read once above, so the second cannot undo the first: a stored 0 is
    // saved as 1 while the local stays 0, which skips the next line. A value other than 0 or 1 is
    // left as stored.
    if (language == 0) SaveManager::SaveLanguageType(1);
    if (language == 1) SaveManager::SaveLanguageType(0);
    LoadLanguageChange();
}

void Title::LoadLanguageChange() {
    const int language = SaveManager::LoadLanguageType();
    WriteLanguageText(Ver1030UserCautionTop, Ver1030UserCautionTopText, language);
    WriteLanguageText(Ver1030UserCautionCenter, Ver1030UserCautionCenterText, language);
    WriteLanguageText(termsOfServiceAndPrivacyPolicyTitle, termsOfServiceAndPrivacyPolicyTitleText, language);
    WriteLanguageText(termsOfServiceAndPrivacyPolicyOne, termsOfServiceAndPrivacyPolicyOneText, language);
    // The notice header also changes size with the language, 28 for 0 and 20 for 1; another value
    // keeps the size it had.
    if (termsOfServiceAndPrivacyPolicyTitle) {
        if (language == 0) termsOfServiceAndPrivacyPolicyTitle->fontSize = kNoticeTitleSizeJapanese;
        if (language == 1) termsOfServiceAndPrivacyPolicyTitle->fontSize = kNoticeTitleSizeEnglish;
    }
    for (const LanguageLabel& l : languageLabels) WriteLanguageText(l.label.Get(), l.texts, language);
}
