#pragma once
// DartsModeAnimeController: the three throws of the darts scene. The rules
// decided and saved every throw at the spin that entered the mode; this plays
// them back. Each throw request hands the hostess's animator the saved throw
// motion and reaction ("ThrowPat", "ResultPat", "JoyPattern",
// "MortifyPattern") and counts the score up; a request while she is not in a
// state tagged "Idle", or while the previous throw still plays, does nothing.
// The request after the third throw ends the throws on a result board (each
// dart, the total): a total below 100 offers the way back, 100 or more the
// glass game ("clear_game_start").
//
// A darts mode survives a restart: the save's darts mode stage says whether
// the throws are still to be seen (they play again from the first) or only
// the glass game is left (the scene opens on its offer). With no darts mode
// under way there is nothing to throw and only the way back is offered.
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorStateInfo.h"
#include "platform/core/Cloneable.h"
#include "platform/ui/Text.h"

class DartsThrowFlight;

class DartsModeAnimeController : public platform::Cloneable<DartsModeAnimeController> {
public:
    static constexpr const char* kHostessPath = "Zoraya_mot_03";

    platform::Animator* zorayaAnim = nullptr;
    platform::AnimatorStateInfo animStat;
    platform::GameObject* clearButton = nullptr;
    platform::GameObject* backButton = nullptr;
    platform::GameObject* dModeTitle = nullptr;
    platform::GameObject* throwDarts1 = nullptr;
    platform::GameObject* dartsModeBg1 = nullptr;
    platform::GameObject* dartsModeBg2 = nullptr;
    platform::GameObject* dartsBordUI = nullptr;
    platform::GameObject* ScoreTextBox = nullptr;
    platform::Text* ScoreText = nullptr;
    platform::Text* RoundText = nullptr;
    std::array<int, 3> ThrowPattern{};
    std::array<int, 3> ResultPattern{};
    std::array<int, 3> JoyPattern{};
    std::array<int, 3> MortifyPattern{};
    std::array<int, 3> ThrowScore{};
    // The board field each throw hit (DARTS_BORD_ARRY), from the save.
    std::array<int, 3> ThrowField{};
    int ScoreViewNum = 0;
    int arryNum = 0;
    bool animationDone = false;
    bool animationPlay = false;

    // Plays each dart's flight and landing, and shows the score as each dart
    // lands; without one the score shows at the request.
    DartsThrowFlight* throwFlight = nullptr;
    // The result when the throws end, over the way on: the panel, its title,
    // one line per dart (field and points), the total, and what a ton opens
    // (or would have opened). It leaves when the glass game opens.
    platform::GameObject* resultPanel = nullptr;
    platform::Text* resultTitle = nullptr;
    std::array<platform::Text*, 3> resultDarts{};
    platform::Text* finalScoreText = nullptr;
    platform::Text* tonNoteText = nullptr;
    // Seconds after the third throw has played until the throws end by
    // themselves (the player need not ask a fourth time); negative waits for
    // the fourth request.
    float finishDelay = 1.2f;

    void Start() override;
    void Update() override;
    // The throw control.
    void ThrowAndResult();

    // True once the throws have ended (the fourth request has run).
    bool ThrowsEnded() const { return ended_; }

private:
    void EndThrows();
    void ShowResult(bool ton);
    // ROUND: the number of darts thrown so far.
    void ShowRound(int thrown);
    void ShowScore(int value);
    platform::GameObject* Need(const char* path);

    bool ended_ = false;
    bool finishScheduled_ = false;
};
