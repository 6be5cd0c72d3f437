#pragma once
// The option screen: the music and effect volume sliders (heard at once,
// stored by OK, undone by cancel because the title applies the stored
// volumes again), the language toggles (stored by OK), the profile and
// credits pages with their pictures in the toggled language, the link
// confirmation popup of the credits, and the hostess, who plays the next of
// her six motions on each tap.
//
// The link popup is open for one link at a time. `UrlType` names the link
// being confirmed (0 the credited school's site, 1 the maker's) and reads 0
// again once the popup closes, so whether the popup is open is kept apart
// (urlPopupOpen): a confirm with no popup open opens nothing.
#include <array>
#include <string>
#include <vector>

#include "texts/LanguageText.h"
#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

class SceneLoader;
class SoundVolumeChange;

class OptionController : public platform::Cloneable<OptionController> {
public:
    enum class LANGUAGE_TYPE { JAPANESE = 0, ENGLISH = 1, MAX };
    static constexpr float kJapanesePopupScale = 0.65f;
    static constexpr float kEnglishPopupScale = 1.3f;
    static constexpr std::array<const char*, 6> kZoraTriggers = {"Joy1",   "Joy2",   "Mortifying_arm",
                                                                 "mortifying_legs_loop", "Dance1", "Throw1"};

    SceneLoader* loadControll = nullptr;             // found at start
    SoundVolumeChange* soundVolumeChange = nullptr;  // found at start
    platform::Toggle* japaneseToggle = nullptr;
    platform::Toggle* englishToggle = nullptr;
    platform::Slider* sliderVolumeBgm = nullptr;
    platform::Slider* sliderVolumeSe = nullptr;
    float volumeBgm = 1.0f;
    float volumeSe = 1.0f;

    platform::GameObject* optionObj = nullptr;
    platform::GameObject* ProfileObj = nullptr;
    platform::GameObject* creditObj = nullptr;
    platform::GameObject* ProfileBgObj = nullptr;
    platform::GameObject* popupText = nullptr;
    // The option page's own picture (on optionObj unless set).
    platform::Image* optionImage = nullptr;
    std::array<platform::Image*, 3> creditLanguageImagee{};

    std::array<std::string, 2> optionLanguageSprite;
    std::array<std::string, 2> profileLanguageSprite;
    std::array<std::string, 2> creditLanguageSprite01;
    std::array<std::string, 2> creditLanguageSprite02;
    std::array<std::string, 2> creditLanguageSprite03;
    // The pages' labels, written in the toggled language with the pictures.
    std::vector<LanguageLabel> languageLabels;

    platform::Animator* zoraAnimator = nullptr;
    int zoraMotionType = 0;

    platform::GameObject* panel = nullptr;
    std::vector<platform::GameObject*> URLObj;
    int UrlType = 0;
    bool urlPopupOpen = false;

    void Start() override;

    void OnVolumeChangeBgm(float v);
    void OnVolumeChangeSe(float v);
    void OnClicOkButton();
    void OnClicCancelButton();
    void OnClicProfileButton();
    void OnClicCreditButton();
    void OnClicProfileCloseButton();
    void OnClicCreditCloseButton();
    void OnClickZora();
    void OnClicUrlButton(int num);
    void OnClicCreditOkButton();
    void OnClicCreditNoButton();

    void SaveChangeContents();
    void SetLanguageTypeInit();
    void SetLanguageTypeUpdate();
    void OptionLanguageChange();
    void ZoraMotion();

    // The link of `urlType` from the build's settings ("" when none is set).
    std::string LinkOf(int urlType) const;

private:
    void ShowPages(bool option, bool profile, bool credit);
    void CloseUrlPopup();
    void BackToTitle();
};
