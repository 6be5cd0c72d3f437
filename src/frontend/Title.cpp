#include "frontend/Title.h"

#include "frontend/NetworkMenu.h"
#include "frontend/SoundVolumeChange.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

Title::Title()
    : Ver1030UserCautionTopText{"Ver1.0.3以前をご利用いただいた\nユーザー様へのご注意",
                                "Attention: To players earlier\nthan Ver.1.0.3."},
      Ver1030UserCautionCenterText{
          "ネットワークシステムの改変により、メールアドレスを使用した\nアカウントはご利用いただけません。タイトル画面の\n"
          "「NETWORK」より新しいアカウントの作成をお願いいたします。\n\n※これまでに貯めたメダルは当アプリでアカウントを作成後、\n"
          "引き続きご利用いただけます。",
          "Accounts using e-mail address can not be used due to\nnetwork system change. Please click the \"NETWORK\"\n"
          "on the title screen to create a new account.\n\n※Medals which we saved so far can continue to use\n"
          "after creating an account with this application."},
      termsOfServiceAndPrivacyPolicyTitleText{"オンラインアカウントサービス終了のお知らせ",
                                              "Notice: The Online Account Service Has Ended"},
      termsOfServiceAndPrivacyPolicyOneText{
          "いつもご利用いただき、誠にありがとうございます。\n\n"
          "オンラインアカウントサービスは、2023年3月31日をもちまして\n終了いたしました。\n\n"
          "ビデオスロットは、これからもスタンドアロンのアプリとして\nお楽しみいただけます。\n\n"
          "ご登録いただいたお客様の個人情報は、すべて消去いたします。",
          "Thank you for playing.\n\n"
          "The online account service ended on March 31, 2023.\n\n"
          "The video slot stays playable as a stand-alone app.\n\n"
          "The personal data of registered customers will be erased."} {}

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
    if (termsOfServiceAndPrivacyPolicyTitle) {
        if (language == 0) termsOfServiceAndPrivacyPolicyTitle->fontSize = kNoticeTitleSizeJapanese;
        if (language == 1) termsOfServiceAndPrivacyPolicyTitle->fontSize = kNoticeTitleSizeEnglish;
    }
    for (const LanguageLabel& l : languageLabels) WriteLanguageText(l.label.Get(), l.texts, language);
}
