/*
 * Drives the option screen from its stored settings to the player's changes and back. Start loads
 * volumes and language into the sliders and toggles; the handlers then keep the volumes in
 * volumeBgm and volumeSe and pass them to the mixer, while the language lives only in the toggles.
 * SaveChangeContents is the one place that writes these to the store, and it runs on OK. Page
 * changes go through ShowPages, which also shuts an open link popup when the credits are left.
 */
#include "frontend/OptionController.h"

#include "frontend/FrontendLinks.h"
#include "frontend/SceneLoader.h"
#include "frontend/SoundVolumeChange.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/LinkOpener.h"

using namespace platform;

namespace {
// Objects not set in the scene are skipped, so a screen may lack some of its parts.
void Show(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void OptionController::Start() {
    Log::SetEnabled(false);
    auto& e = engine();
    if (GameObject* o = e.scenes().FindNamed("SoundVolumeChangeScripts")) {
        soundVolumeChange = o->GetComponent<SoundVolumeChange>();
    }
    ShowPages(true, false, false);
    // The sliders start on the stored volumes through the player's own
    // handlers, so what OK stores starts equal to what is stored.
    const float bgm = SaveManager::LoadBgmVolume();
    const float se = SaveManager::LoadSeVolume();
    if (sliderVolumeBgm) sliderVolumeBgm->SetValueWithoutNotify(bgm);
    if (sliderVolumeSe) sliderVolumeSe->SetValueWithoutNotify(se);
    // Without a slider the stored volume itself goes through the handler; otherwise volumeBgm
    // would keep its default of 1 and OK would store that.
    OnVolumeChangeBgm(sliderVolumeBgm ? sliderVolumeBgm->value() : bgm);
    OnVolumeChangeSe(sliderVolumeSe ? sliderVolumeSe->value() : se);
    if (soundVolumeChange) {
        soundVolumeChange->LoadSoundBgmVolume(bgm);
        soundVolumeChange->LoadSoundSeVolume(se);
    }
    // The toggles must show the stored language before OptionLanguageChange below reads them to
    // choose the pictures.
    SetLanguageTypeInit();
    loadControll = SceneLoader::Find(e);
    zoraMotionType = 0;
    OptionLanguageChange();
}

void OptionController::OnVolumeChangeBgm(float v) {
    volumeBgm = v;
    if (soundVolumeChange) soundVolumeChange->LoadSoundBgmVolume(v);
}

void OptionController::OnVolumeChangeSe(float v) {
    volumeSe = v;
    if (soundVolumeChange) soundVolumeChange->LoadSoundSeVolume(v);
}

void OptionController::OnClicOkButton() {
    // Saving comes first and does not depend on the move, so the changes are kept even if the
    // title cannot be reached.
    SaveChangeContents();
    BackToTitle();
}

void OptionController::OnClicCancelButton() { BackToTitle(); }

void OptionController::BackToTitle() {
    if (!loadControll) {
        Log::Warning("OptionController: no scene loader on \"GameLoadComponent\"; staying in the option screen");
        return;
    }
    loadControll->MoveToScene("title");
}

void OptionController::OnClicProfileButton() {
    // The toggles may have changed without being stored, so the pictures are matched to them
    // before the page shows.
    OptionLanguageChange();
    ShowPages(false, true, false);
}

void OptionController::OnClicCreditButton() {
    OptionLanguageChange();
    ShowPages(false, false, true);
}

void OptionController::OnClicProfileCloseButton() { ShowPages(true, false, false); }
void OptionController::OnClicCreditCloseButton() { ShowPages(true, false, false); }

void OptionController::ShowPages(bool option, bool profile, bool credit) {
    // Leaving the credits closes its link popup with it.
    if (!credit && urlPopupOpen) CloseUrlPopup();
    Show(optionObj, option);
    Show(ProfileObj, profile);
    Show(creditObj, credit);
}

void OptionController::OnClickZora() {
    ++zoraMotionType;
    ZoraMotion();
}

void OptionController::ZoraMotion() {
    // Wraps the raised counter into 0 to 5. After Start the first tap gives 1, "Joy2"; the sixth
    // gives 6 % 6 = 0, "Joy1".
    zoraMotionType %= static_cast<int>(kZoraTriggers.size());
    if (zoraAnimator) zoraAnimator->SetTrigger(kZoraTriggers[static_cast<std::size_t>(zoraMotionType)]);
}

void OptionController::OnClicUrlButton(int num) {
    // Only a number with an entry gets past here, which lets the code below index URLObj with
    // UrlType unchecked while the popup is open. With two entries set, 0 and 1 pass; -1 and 2 are
    // logged.
    if (num < 0 || static_cast<std::size_t>(num) >= URLObj.size() || !URLObj[static_cast<std::size_t>(num)]) {
        Log::Warning("OptionController: link " + std::to_string(num) + " has no confirmation content (0 to " +
                     std::to_string(static_cast<int>(URLObj.size()) - 1) + "); nothing opened");
        return;
    }
    // Pressing a link while another is being confirmed swaps the content: the old entry is hidden
    // while UrlType still names it.
    if (urlPopupOpen) Show(URLObj[static_cast<std::size_t>(UrlType)], false);
    UrlType = num;
    urlPopupOpen = true;
    Show(panel, true);
    Show(URLObj[static_cast<std::size_t>(num)], true);
}

void OptionController::OnClicCreditOkButton() {
    if (!urlPopupOpen) return;  // UrlType 0 alone does not mean a link was asked for
    // The link is looked up before CloseUrlPopup sets UrlType back to 0. The popup closes whether
    // or not a link could be opened.
    const std::string link = LinkOf(UrlType);
    if (link.empty()) {
        Log::Info("OptionController: this build sets no address for link " + std::to_string(UrlType));
    } else if (auto* opener = engine().Find<LinkOpener>()) {
        opener->Open(link);
    } else {
        Log::Warning("OptionController: no link service to open " + link + " with");
    }
    CloseUrlPopup();
}

void OptionController::OnClicCreditNoButton() {
    if (urlPopupOpen) CloseUrlPopup();
}

void OptionController::CloseUrlPopup() {
    Show(panel, false);
    // The entry must be hidden before the reset below, because 0 is itself a valid link number.
    if (static_cast<std::size_t>(UrlType) < URLObj.size()) Show(URLObj[static_cast<std::size_t>(UrlType)], false);
    UrlType = 0;
    urlPopupOpen = false;
}

std::string OptionController::LinkOf(int urlType) const {
    const auto* links = engine().Find<FrontendLinks>();
    // Missing settings and an unknown number both give an empty string, which the OK handler logs
    // instead of opening.
    if (!links) return {};
    if (urlType == 1) return links->makerSite;
    if (urlType == 0) return links->schoolSite;
    return {};
}

void OptionController::SaveChangeContents() {
    SaveManager::SaveBgmVolume(volumeBgm);
    SaveManager::SaveSeVolume(volumeSe);
    SetLanguageTypeUpdate();
}

void OptionController::SetLanguageTypeInit() {
    // Any stored value other than 1 selects Japanese.
    const bool english = SaveManager::LoadLanguageType() == 1;
    if (englishToggle) englishToggle->SetIsOn(english);
    if (japaneseToggle) japaneseToggle->SetIsOn(!english);
}

void OptionController::SetLanguageTypeUpdate() {
    // Japanese wins if both toggles are on; with neither on, the stored language stays as it was.
    if (japaneseToggle && japaneseToggle->isOn()) {
        SaveManager::SaveLanguageType(0);
    } else if (englishToggle && englishToggle->isOn()) {
        SaveManager::SaveLanguageType(1);
    }
}

void OptionController::OptionLanguageChange() {
    std::size_t index = 0;
    float scale = kJapanesePopupScale;
    if (japaneseToggle && japaneseToggle->isOn()) {
        index = 0;
    } else if (englishToggle && englishToggle->isOn()) {
        index = 1;
        scale = kEnglishPopupScale;
    } else {
        // With no language chosen, pictures, popup scale and labels all stay as they are.
        return;
    }
    // Looked up once and kept, so later language changes reuse it.
    if (!optionImage && optionObj) optionImage = optionObj->GetComponent<Image>();
    if (optionImage) optionImage->SetSpriteName(optionLanguageSprite[index]);
    if (Image* bg = ProfileBgObj ? ProfileBgObj->GetComponent<Image>() : nullptr) {
        bg->SetSpriteName(profileLanguageSprite[index]);
    }
    // Pointers avoid copying the string arrays. Here i picks the credit picture and index the
    // language: i = 2 with index = 1 reads creditLanguageSprite03[1].
    const std::array<const std::array<std::string, 2>*, 3> credits = {&creditLanguageSprite01, &creditLanguageSprite02,
                                                                      &creditLanguageSprite03};
    for (std::size_t i = 0; i < credits.size(); ++i) {
        if (creditLanguageImagee[i]) creditLanguageImagee[i]->SetSpriteName((*credits[i])[index]);
    }
    if (popupText) popupText->transform().localScale = {scale, scale, scale};
    for (const LanguageLabel& l : languageLabels) WriteLanguageText(l.label.Get(), l.texts, static_cast<int>(index));
}
