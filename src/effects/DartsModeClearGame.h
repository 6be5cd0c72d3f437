#pragma once
// DartsModeClearGame: one glass of the glass game that a ton opens. Each of
// the ten glasses hides the card the rules dealt to its position (1 a bonus
// card, 0 a miss). Choosing a glass reveals its card: a bonus card saves the
// pending darts result that leads to the bonus game (3 after a hat trick or
// more than 150 points, else 1) and offers the bonus button; a miss removes
// the pending result, darkens the room and offers the way back.
//
// One pick per glass game: the pick and the end of the darts mode are saved
// together, and a glass only takes a pick while the saved darts mode stage
// says the glass game is open, so after the first pick the other glasses
// (and a restart) take none.
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"

class SceneLoaderLink;

class DartsModeClearGame : public platform::Cloneable<DartsModeClearGame> {
public:
    static constexpr int ScoreLowTon = 100;
    static constexpr int ScoreHighTon = 151;
    // The miss card's art.
    static constexpr const char* kCardMissResource = "D_mode_Texture/card_miss";

    int glassNum = 0;
    platform::GameObject* card = nullptr;
    platform::GameObject* gameBack = nullptr;
    platform::GameObject* successBg = nullptr;
    platform::GameObject* changeBonusModeButton = nullptr;
    // The sprite name of a bonus card.
    std::string bonus;
    platform::GameObject* dModeClearGameBg = nullptr;
    platform::Animator* glassAnimator = nullptr;
    platform::Animator* zorayaAnim = nullptr;
    platform::Animator* dModeClearGameBgAnim = nullptr;
    SceneLoaderLink* sceneLoader = nullptr;
    // The sounds of a bonus card and of a miss (optional).
    platform::AudioSource* winSound = nullptr;
    platform::AudioSource* missSound = nullptr;
    // Prefix of the art names ("darts/" for "darts/D_mode_Texture/card_miss").
    std::string artFolder;

    void Start() override;
    // Choosing this glass.
    void OnClickGlass();
    // The bonus button.
    void OncliclChangeBonusButton();

    // The card read at scene start (the store's value).
    int Card() const { return card_; }

private:
    void ShowCard(int value);
    int card_ = 0;
};
