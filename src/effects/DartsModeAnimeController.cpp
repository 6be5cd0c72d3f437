/*
 * Plays back three dart throws whose motions, fields and points are already in the save, then
 * shows the result. Start loads them and picks the opening state from the saved stage.
 * ThrowAndResult gives the animator one throw per call, and Update watches the animator's state
 * tags to decide when the next may begin. After the third throw Update schedules one more
 * ThrowAndResult, which goes to EndThrows; that settles the saved stage and swaps the throwing
 * display for the result panel. animationPlay, arryNum and ended_ carry the progress between them.
 */
#include "effects/DartsModeAnimeController.h"

#include <string>

#include "effects/DartsBoardLayout.h"
#include "effects/DartsThrowFlight.h"
#include "persistence/SaveManager.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "reels/VantrelUtility.h"
#include "rules/Lottery.h"
#include "texts/PlayerTexts.h"

// Callers test the result for null, so a scene may do without some of these objects.
platform::GameObject* DartsModeAnimeController::Need(const char* path) { return engine().FindNamed(path); }

void DartsModeAnimeController::Start() {
    clearButton = Need("ChangeClearGameButton");
    backButton = Need("gameBackButton");
    dModeTitle = Need("D_mode_title");
    throwDarts1 = Need("ThrowDarts1");
    dartsModeBg1 = Need("bar_bg_left");
    dartsModeBg2 = Need("bar_bg_right");
    dartsBordUI = Need("DartsBordUI");
    if (clearButton) clearButton->SetActive(false);
    if (backButton) backButton->SetActive(false);
    arryNum = 0;
    if (platform::GameObject* hostess = Need(kHostessPath)) zorayaAnim = hostess->GetComponent<platform::Animator>();

    // These arrays run in parallel with one entry per throw; ThrowAndResult reads the same index,
    // arryNum, from them.
    ThrowPattern = {SaveManager::LoadDartsThrowOne(), SaveManager::LoadDartsThrowTwo(),
                    SaveManager::LoadDartsThrowThree()};
    ResultPattern = {SaveManager::LoadDartsResultMotionOne(), SaveManager::LoadDartsResultMotionTwo(),
                     SaveManager::LoadDartsResultMotionThree()};
    JoyPattern = {SaveManager::LoadDartsJoyOne(), SaveManager::LoadDartsJoyTwo(), SaveManager::LoadDartsJoyThree()};
    MortifyPattern = {SaveManager::LoadDartsMortifyOne(), SaveManager::LoadDartsMortifyTwo(),
                      SaveManager::LoadDartsMortifyThree()};
    ThrowScore = {SaveManager::LoadDartsPointOne(), SaveManager::LoadDartsPointTwo(),
                  SaveManager::LoadDartsPointThree()};
    ThrowField = {SaveManager::LoadDartsWinningNumOne(), SaveManager::LoadDartsWinningNumTwo(),
                  SaveManager::LoadDartsWinningNumThree()};
    // A save from before the fields were kept: a field worth the points.
    for (int t = 0; t < 3; ++t) {
        if (ThrowField[t] < 0) ThrowField[t] = DartsBoardLayout::FieldForPoints(ThrowScore[t]);
    }

    if (platform::GameObject* point = Need("DartsBordUI/Point_text")) ScoreText = point->GetComponent<platform::Text>();
    if (platform::GameObject* round = Need("DartsBordUI/Round_text")) RoundText = round->GetComponent<platform::Text>();
    ScoreTextBox = ScoreText ? &ScoreText->gameObject() : nullptr;
    ScoreViewNum = 0;
    ShowScore(ScoreViewNum);
    ShowRound(0);
    animationDone = animationPlay = false;
    ended_ = finishScheduled_ = false;

    switch (SaveManager::LoadDartsModeStage()) {
        case SaveManager::DARTS_MODE_STAGE_THROWS: break;
        case SaveManager::DARTS_MODE_STAGE_GLASS_GAME:
            // The throws were seen before a restart: straight to the offer
            // of the glass game, with the score they made.
            ScoreViewNum = ThrowScore[0] + ThrowScore[1] + ThrowScore[2];
            ShowScore(ScoreViewNum);
            arryNum = 3;
            ShowRound(arryNum);
            EndThrows();
            break;
        default:
            platform::Log::Info("DartsModeAnimeController: no darts mode is under way; offering the way back");
            // Together these close the throwing path: arryNum 3 leaves no throw to play, ended_
            // keeps Update from scheduling the end, and animationPlay makes ThrowAndResult return
            // at once.
            arryNum = 3;
            ended_ = true;
            animationPlay = true;
            if (throwDarts1) throwDarts1->SetActive(false);
            if (backButton) backButton->SetActive(true);
            break;
    }
}

void DartsModeAnimeController::Update() {
    if (!zorayaAnim) return;
    // ThrowAndResult tests this stored copy too, so it goes by the state seen in the last Update.
    animStat = zorayaAnim->GetCurrentAnimatorStateInfo(0);
    // The patterns are cleared while the result plays, so they no longer hold the old throw when
    // the animator is back in Idle.
    if (animStat.IsTag("Result")) {
        zorayaAnim->SetInteger("ThrowPat", 0);
        zorayaAnim->SetInteger("ResultPat", 0);
        animationDone = true;
    }
    // Idle alone does not prove that a throw is over, since the animator can still be in Idle just
    // after the patterns are set. Only Idle after a Result state frees the next throw.
    if (animStat.IsTag("Idle") && animationDone) {
        animationDone = false;
        animationPlay = false;
    }
    // The throw control shows whether she is ready for the next throw.
    if (throwDarts1) {
        if (auto* button = throwDarts1->GetComponent<platform::Button>()) {
            button->SetInteractable(!animationPlay && animStat.IsTag("Idle"));
        }
    }
    // finishScheduled_ makes this happen once, although the condition holds for many frames. A
    // negative finishDelay turns the automatic end off. If ThrowAndResult is called during the
    // delay it ends the throws at once, and the delayed call then finds animationPlay set.
    if (arryNum == 3 && !ended_ && !animationPlay && !finishScheduled_ && finishDelay >= 0 && animStat.IsTag("Idle")) {
        finishScheduled_ = true;
        StartRoutine(Vantrel::Utility::DelayAction(finishDelay, [this] { ThrowAndResult(); }), "end of the throws");
    }
}

void DartsModeAnimeController::ThrowAndResult() {
    // Calls during a running throw are dropped, not queued, so a quick second press cannot skip a
    // dart.
    if (animationPlay || !animStat.IsTag("Idle") || !zorayaAnim) return;
    if (arryNum >= 0 && arryNum < 3) {
        const auto t = static_cast<std::size_t>(arryNum);
        zorayaAnim->SetInteger("ThrowPat", ThrowPattern[t]);
        zorayaAnim->SetInteger("ResultPat", ResultPattern[t]);
        // Only the reaction that fits the result is written, 2 for MortifyPattern and 1 for
        // JoyPattern; the other parameter keeps its earlier value.
        if (ResultPattern[t] == 2) zorayaAnim->SetInteger("MortifyPattern", MortifyPattern[t]);
        if (ResultPattern[t] == 1) zorayaAnim->SetInteger("JoyPattern", JoyPattern[t]);
        // A running total: points of 20, 60 and 50 give 20, 80 and 130.
        ScoreViewNum += ThrowScore[t];
        ShowRound(arryNum + 1);
        if (throwFlight) {
            // With a flight present the label is not changed here; the new total travels with the
            // queued dart.
            throwFlight->Queue({arryNum, ThrowField[t], ThrowScore[t], ScoreViewNum});
        } else {
            ShowScore(ScoreViewNum);
        }
        // Raised last, because the lines above need the index of the current throw. After the
        // third dart it is 3, which sends the next call to EndThrows.
        ++arryNum;
    } else if (arryNum == 3) {
        EndThrows();
    }
    // Also set after EndThrows, so a further call does not end the throws a second time.
    animationPlay = true;
}

void DartsModeAnimeController::EndThrows() {
    ended_ = true;
    // Decided on the saved total, not on ScoreViewNum; a total of exactly ScoreLowTon already
    // counts as a ton.
    const bool ton = SaveManager::LoadDartsPointAll() >= Lottery::ScoreLowTon;
    if (!ton) {
        // No ton: the darts mode ends here, so a restart goes to the slot.
        SaveManager::DeletDartsModeStage();
        if (backButton) backButton->SetActive(true);
    } else {
        // A restart from here on enters the glass game case in Start, which skips the throws and
        // calls this method again.
        SaveManager::SaveDartsModeStage(SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
        zorayaAnim->SetTrigger("clear_game_start");
        if (clearButton) clearButton->SetActive(true);
    }
    ShowResult(ton);
    for (platform::GameObject* o : {dartsModeBg1, dartsModeBg2, dartsBordUI, dModeTitle, throwDarts1}) {
        if (o) o->SetActive(false);
    }
}

// The throws end on their result: each dart with its field and points, the
// total, and what a ton opens (below a ton: what it would have opened).
void DartsModeAnimeController::ShowResult(bool ton) {
    // Any stored language but 1 becomes 0, because `say` dereferences the text without a check.
    const int language = SaveManager::LoadLanguageType() == 1 ? 1 : 0;
    auto say = [language](TextId id, std::initializer_list<std::string_view> values = {}) {
        return *PlayerText(id, language, values);
    };
    static constexpr TextId kDart[3] = {TextId::DartsResultDart1, TextId::DartsResultDart2, TextId::DartsResultDart3};
    for (std::size_t t = 0; t < 3; ++t) {
        // The labels are optional one by one; a missing one does not hold back the others.
        if (!resultDarts[t]) continue;
        resultDarts[t]->text = say(kDart[t], {DartsBoardLayout::FieldName(ThrowField[t]), std::to_string(ThrowScore[t])});
    }
    if (resultTitle) resultTitle->text = say(ton ? TextId::DartsTonTitle : TextId::DartsResultTitle);
    // The same saved total that decided the ton, so title and number agree.
    if (finalScoreText) finalScoreText->text = say(TextId::DartsResultTotal, {std::to_string(SaveManager::LoadDartsPointAll())});
    if (tonNoteText) tonNoteText->text = say(ton ? TextId::DartsTonNote : TextId::DartsBelowTonNote);
    if (resultPanel) resultPanel->SetActive(true);
}

// Takes the count of darts thrown, 0 at the start and 3 at the end, not the zero-based throw
// index.
void DartsModeAnimeController::ShowRound(int thrown) {
    if (RoundText) RoundText->text = std::to_string(thrown);
}

void DartsModeAnimeController::ShowScore(int value) {
    if (ScoreText) ScoreText->text = std::to_string(value);
}
