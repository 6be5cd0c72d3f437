#pragma once
// BonusChainPlayer: plays the bonus chain out after the rules have drawn and
// paid it at once. For each step BonusGameManager kept: the tier's panel
// board comes up, a light runs over its panels and slows down onto the panel
// drawn, which flashes; a NEXT panel sends the board on to the next tier, a
// multiplier shows its win with the result text, a draw past the panels
// shows no prize; after the third tier the jackpot chance's lamps (MINI,
// MEGA, GIGA) light in turn and stop on the prize drawn, or go dark. The
// balance label follows each award, and the return button appears once the
// chain is played out. A tap on the screen hurries the rest of the show.
#include <array>
#include <cstddef>
#include <string>

#include "effects/BonusGameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

class BonusChainPlayer : public platform::Cloneable<BonusChainPlayer> {
public:
    BonusGameManager* manager = nullptr;
    // One board per tier ("Stage1" to "Stage3", panels "PanelNN" under them),
    // the running light, the tier lamps, the jackpot board and its lamps,
    // the banner with its text, the balance label and the return button.
    std::array<platform::GameObject*, 3> stages{};
    platform::GameObject* lit = nullptr;
    std::array<platform::Graphic*, 3> stageLamps{};
    platform::GameObject* jackpotBoard = nullptr;
    std::array<platform::Graphic*, 3> jackpotLamps{};
    platform::GameObject* banner = nullptr;
    platform::Text* bannerText = nullptr;
    platform::Text* medalText = nullptr;
    platform::GameObject* returnButton = nullptr;
    platform::AudioSource* tickSound = nullptr;
    platform::AudioSource* stopSound = nullptr;
    platform::AudioSource* nextSound = nullptr;
    platform::AudioSource* awardSound = nullptr;
    platform::AudioSource* jackpotSound = nullptr;
    platform::AudioSource* missSound = nullptr;

    void Start() override;
    // Plays the rest of the show faster.
    void Hurry() { hurry_ = true; }

    // Steps of manager->chain played so far; true while one plays.
    std::size_t Played() const { return played_; }
    bool Playing() const { return playing_; }
    // The tier board showing (1 to 3), 4 for the jackpot chance, 0 for none.
    int ShownBoard() const { return shownBoard_; }
    // The panel under the light (-1 when it is out).
    int LitPanel() const { return litPanel_; }

private:
    platform::Routine Run();
    platform::Routine PlayPanel(BonusGameManager::Step step);
    platform::Routine PlayJackpot(BonusGameManager::Step step);
    platform::Routine PlayAward(BonusGameManager::Step step);
    // Shows / hides the banner (kept out of the routines, whose awaited
    // expressions take no temporaries).
    void Banner(const std::string& text);
    void HideBanner();
    platform::Routine Wait(float seconds);
    void ShowBoard(int board);
    void LightPanel(int tier, int panel);
    platform::GameObject* PanelOf(int tier, int panel) const;
    static void Play(platform::AudioSource* s) {
        if (s) s->Play();
    }

    std::size_t played_ = 0;
    bool playing_ = false;
    bool hurry_ = false;
    int shownBoard_ = 0;
    int litPanel_ = -1;
    int reachedTier_ = 0;
};
