// The game scene as the program builds it, with the real controller and
// rules object: a win is presented (count-up, logos, coin shower, pay lines),
// auto spin goes on after wins without a tap, and the rating prompt, the
// medal grants and the small switches behave as a player expects.
//
// Index: fixtures (recording analytics, a store whose journal can fail, the
// game) - the win presentation - twenty auto spins - the rating prompt -
// medal grants - help and the switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "controller/GameLinks.h"
#include "controller/SlotMachine.h"
#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/services/Analytics.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/services/SystemLocalClock.h"
#include "reels/CoinDrop.h"
#include "reels/HighlightLine.h"
#include "reels/PayLine.h"
#include "reels/TotalScoreDigit.h"
#include "rules/MoneyRules.h"
#include "rules/LotteryDebugLink.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "support/ForwardingStore.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

// Stops with three winning lines and a pay of 100 line bets or more (the
// big win logo), and stops that pay nothing.
constexpr std::array<int, 5> kBigWin{54, 51, 5, 4, 50};
constexpr std::array<int, 5> kNoWin{39, 48, 29, 12, 57};

class RecordingAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    std::vector<Event> events;
    void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events.push_back({std::string(name), parameters});
    }
};

// A store whose medal journal appends fail on demand (a full disk, say).
class FailingJournalStore final : public ForwardingStore<MemoryKeyValueStore> {
public:
    bool failJournal = false;

    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override {
        if (failJournal && log == MedalJournal::kLog) throw std::runtime_error("disk full");
        return inner.AppendRecord(log, payload);
    }
};

// The services the game finds besides the run's own; a base of Game, so they
// exist before the scene is built.
struct GameServices {
    GameServices() { links.storePage = "https://store.example.com/dartsbar"; }
    RecordingAnalytics analytics;
    RecordingLinkOpener opener;
    GameLinks links;
};

// The program's services around one game scene; every spin stops at the
// forced stops, which a test may change between spins.
class Game : public GameServices, public GameSceneRun {
public:
    explicit Game(std::array<int, 5> stops, double fps = 60.0, KeyValueStore* storeToUse = nullptr)
        : GameSceneRun({.engineSeed = 9,
                        .store = storeToUse,
                        .seed = 20261223,
                        .headless = false,
                        .launch = StopsAt(stops),
                        .services =
                            [this](Engine& e) {
                                e.Provide<Analytics>(analytics);
                                e.Provide<LinkOpener>(opener);
                                e.Provide<GameLinks>(links);
                            },
                        .fps = fps,
                        .startFrames = static_cast<int>(0.1 * fps)}) {
        score = engine.FindObject("TotalScore")->GetComponent<TotalScoreDigit>();
        payLine = engine.FindObject("PayLine")->GetComponent<PayLine>();
        forced = slot->lottery->debugFunc;
        Run(0.5);
    }
    // A tap where the player sees `at` (reference units), through the hit
    // testing of the scene's event system.
    void Tap(Vec2 at) {
        if (!events_) {
            events_ = &engine.CreateObject("EventSystem");
            events_->AddComponent<EventSystem>();
        }
        engine.input().InjectPointer(PointerEvent::Kind::Press, at);
        Step();
        engine.input().InjectPointer(PointerEvent::Kind::Release, at);
        Step();
    }
    bool Press(const char* path) {
        GameObject* o = engine.FindObject(path, true);
        if (!o || !o->activeInHierarchy()) return false;
        return o->GetComponent<Button>()->Press();
    }
    std::string LogoTag() {
        auto* logos = engine.FindObject("FxTitles", true)->GetComponent<Animator>();
        for (const char* tag : {"bigWin", "megaWin", "gigaWin", "superMegaWin", "winStay"}) {
            if (logos->GetCurrentAnimatorStateInfo(0).IsTag(tag)) return tag;
        }
        return "?";
    }
    int ShownPictures() const {
        int n = 0;
        for (GameObject* p : payLine->payLineObj->Children()) n += p->activeSelf();
        return n;
    }

    TotalScoreDigit* score = nullptr;
    PayLine* payLine = nullptr;
    LotteryDebugLink* forced = nullptr;

private:
    GameObject* events_ = nullptr;
};

// A manual winning spin: when input returns the win label shows the medals,
// the counter counts the pay up at 100 a second and then 200, the big win
// logo rises as the count passes 100, the count ends on the pay with its coin
// shower; a tap on the reels (the logo skip) opens the pay line display, a
// second (the line skip) starts the next spin, which clears it all.
TEST(GameScenePresentationTest, AWinningSpinCountsUpRaisesItsLogoAndShowsItsPayLines) {
    Game game(kBigWin);
    ASSERT_TRUE(game.Press("SpinButton"));
    ASSERT_TRUE(game.UntilInput());
    Lottery& rules = *game.slot->lottery;
    const int pay = rules.totalScore;
    ASSERT_GE(pay, 100) << "the forced stops no longer give a big win";
    ASSERT_LT(pay, 500);
    ASSERT_GE(rules.bingoList.size(), 2u);
    EXPECT_EQ(game.Text("WinLabel"), MedalText(static_cast<double>(rules.bet * static_cast<float>(pay))));
    EXPECT_TRUE(game.score->AnimetionStart);

    // Winning cells animate; the highlight line ran through the last line's cells.
    EXPECT_TRUE(game.slot->AllLinePlayAnim());
    auto* highlight = game.engine.FindObject("HighlightLine", true)->GetComponent<HighlightLine>();
    ASSERT_EQ(highlight->path.size(), 5u);
    EXPECT_LT(highlight->path[0].x, highlight->path[4].x);

    // Count until the end, sampling what the digit row and the logo show.
    std::vector<std::pair<double, int>> samples;
    std::string logoBelow100 = "winStay", logoFrom100;
    for (int i = 0; i < 60 * 5 && !game.score->isSkipButton; ++i) {
        game.Step();
        const std::string shown = game.score->ShownNumber();
        const int n = shown.empty() ? 0 : std::stoi(shown);
        samples.push_back({game.engine.time().time(), n});
        if (n > 0 && n < 95 && game.LogoTag() != "winStay") logoBelow100 = game.LogoTag();
        if (n >= 110 && logoFrom100.empty()) logoFrom100 = game.LogoTag();
    }
    ASSERT_TRUE(game.score->isSkipButton) << "the count did not end";
    ASSERT_GT(samples.size(), 10u);
    EXPECT_TRUE(std::is_sorted(samples.begin(), samples.end(),
                               [](const auto& a, const auto& b) { return a.second < b.second; }));
    auto timeOf = [&](int value) {
        for (const auto& [t, n] : samples) {
            if (n >= value) return t;
        }
        return -1.0;
    };
    EXPECT_NEAR(timeOf(80) - timeOf(30), 0.5, 0.05) << "100 a second below 100";
    if (pay >= 200) {
        EXPECT_NEAR(timeOf(180) - timeOf(120), 0.3, 0.05) << "200 a second from 100";
    }
    EXPECT_EQ(logoBelow100, "winStay") << "no logo below 100";
    EXPECT_EQ(logoFrom100, "bigWin");
    game.Run(0.5);
    EXPECT_EQ(game.score->ShownNumber(), std::to_string(pay));
    EXPECT_TRUE(game.engine.FindObject("CoinDropMotion", true)->GetComponent<CoinDrop>()->IsShowing(1));
    EXPECT_FALSE(game.Shown("btnPlus")) << "no betting while the count is shown";

    // Manual play: nothing goes on by itself; the logo skip opens the pay lines.
    game.Run(3.0);
    EXPECT_TRUE(game.score->AnimetionStart);
    EXPECT_TRUE(game.payLine->payLineObj->Children().empty());
    game.Tap({-40, 150});  // on the reels: the logo skip
    game.Run(0.1);
    const auto pictures = game.payLine->payLineObj->Children();
    ASSERT_EQ(pictures.size(), rules.bingoList.size());
    EXPECT_EQ(game.ShownPictures(), 1);
    EXPECT_EQ(pictures[0]->GetComponent<Image>()->SpriteName(), PayLine::MaterialName(rules.bingoList[0] + 1));
    EXPECT_TRUE(game.score->ShownNumber().empty());
    EXPECT_TRUE(game.Shown("btnPlus"));
    game.Run(0.5);
    EXPECT_TRUE(pictures[1]->activeSelf()) << "the next line after 0.5 s";
    game.Run(5.0);
    EXPECT_TRUE(game.payLine->isShowLine) << "manual play cycles until the next spin";

    game.forced->reelStopPos = kNoWin;
    game.Tap({-40, 150});  // on the reels again: the line skip starts the next spin
    game.Run(0.05);        // at the counter's next fixed step
    EXPECT_TRUE(ReelsTurning(game.slot->Phase()));
    EXPECT_TRUE(game.payLine->payLineObj->Children().empty());
    EXPECT_FALSE(game.score->AnimetionStart);
    EXPECT_FALSE(game.slot->AllLinePlayAnim());
    ASSERT_TRUE(game.UntilInput());
    EXPECT_EQ(game.slot->lottery->totalScore, 0);
    EXPECT_EQ(game.Text("WinLabel"), "0.00");
}

// Twenty auto spins, the odd ones wins of three lines: each win counts up,
// presses its own logo skip, shows its lines and starts the next spin; the
// run ends by itself with input back and the last balance shown.
TEST(GameScenePresentationTest, TwentyAutoSpinsWithWinsAmongThemRunToTheEndByThemselves) {
    Game game(kBigWin, 30.0);
    game.slot->autoPlay.autoSpinGameNum = 20;
    game.slot->autoPlay.SetAutoSpins(20);
    game.slot->Spin();
    game.forced->reelStopPos = kNoWin;  // the second spin
    int spins = 1, wins = 0, linesShown = 0;
    bool wasRotating = true, counted = false;
    for (int i = 0; i < 30 * 400 && (game.slot->autoPlay.autoSpinGameNum > 0 || !InputOpen(game.slot->Phase()));
         ++i) {
        game.Step();
        const bool rotating = ReelsTurning(game.slot->Phase());
        if (rotating && !wasRotating) {
            ++spins;
            counted = false;
            // The spin now turning is decided; odd spins win.
            game.forced->reelStopPos = (spins + 1) % 2 == 1 ? kBigWin : kNoWin;
        }
        if (!rotating && InputOpen(game.slot->Phase()) && game.slot->lottery->totalScore > 0 && !counted) {
            counted = true;
            ++wins;
        }
        if (game.ShownPictures() > 0 && game.payLine->isShowLine) linesShown = std::max(linesShown, spins);
        wasRotating = rotating;
    }
    EXPECT_EQ(spins, 20);
    EXPECT_EQ(wins, 10);
    EXPECT_EQ(linesShown, 19) << "the last win showed its pay lines";
    EXPECT_EQ(game.slot->autoPlay.autoSpinGameNum, 0);
    EXPECT_TRUE(InputOpen(game.slot->Phase()));
    EXPECT_FALSE(ReelsTurning(game.slot->Phase()));
    game.Run(1.0);
    EXPECT_EQ(game.Text("MoneyLabel"), MedalText(SaveManager::LoadHaveMedalNum()));
    EXPECT_EQ(game.session.History().ReadLast(1).back().sequence, 20);
}

// The rating prompt after a series' result: offered after the first three
// series, not after the fourth; closing it keeps the count.
TEST(GameScenePresentationTest, TheRatingPromptIsOfferedAtTheEndOfTheFirstThreeSeriesOnly) {
    Game game(kNoWin);
    std::vector<bool> offered;
    for (int series = 0; series < 4; ++series) {
        game.score->ResultEndButtonProcess();
        game.Run(0.1);
        offered.push_back(game.Shown("evaluation"));
        if (offered.back()) {
            EXPECT_EQ(game.Text("evaluation/Text"), "星をクリックして評価をお願いします");
            EXPECT_FALSE(game.Shown("evaluationOkButton")) << "OK only after a star";
            ASSERT_TRUE(game.Press("evaluation/CloseButton"));
            EXPECT_FALSE(game.Shown("evaluation"));
        }
    }
    EXPECT_EQ(offered, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(game.analytics.events.empty());
}

// Submitting a rating: the event carries the last star tapped (0 for one
// star); four or five stars open the store page; the prompt never returns.
TEST(GameScenePresentationTest, SubmittedRatingsSendTheirStarAndOnlyHighOnesOpenTheStorePage) {
    struct Case {
        std::vector<const char*> taps;
        std::int64_t sent;
        bool opensStore;
        std::vector<bool> lit;
    };
    const std::vector<Case> cases{
        {{"evaluation/StarSlot3"}, 2, false, {true, true, true, false, false}},
        {{"evaluation/StarSlot5"}, 4, true, {true, true, true, true, true}},
        {{"evaluation/StarSlot5", "evaluation/StarSlot2"}, 1, false, {true, true, false, false, false}},
    };
    for (const Case& c : cases) {
        Game game(kNoWin);
        SaveManager::SaveLanguageType(1);
        game.score->ResultEndButtonProcess();
        ASSERT_TRUE(game.Shown("evaluation"));
        EXPECT_EQ(game.Text("evaluation/Text"), "Please click a star and give an evaluation.");
        for (const char* tap : c.taps) ASSERT_TRUE(game.Press(tap)) << tap;
        std::vector<bool> lit;
        for (const char* star : {"evaluation/Star1", "evaluation/Star2", "evaluation/Star3", "evaluation/Star4",
                                 "evaluation/Star5"}) {
            lit.push_back(game.Shown(star));
        }
        EXPECT_EQ(lit, c.lit) << c.sent;
        ASSERT_TRUE(game.Press("evaluationOkButton"));

        ASSERT_EQ(game.analytics.events.size(), 1u);
        EXPECT_EQ(game.analytics.events[0].name, "darts.EvaluationStarNum");
        ASSERT_EQ(game.analytics.events[0].parameters.size(), 1u);
        EXPECT_EQ(game.analytics.events[0].parameters[0].first, "star num");
        EXPECT_EQ(std::get<std::int64_t>(game.analytics.events[0].parameters[0].second), c.sent);
        EXPECT_EQ(game.opener.Opened(), c.opensStore ? std::vector<std::string>{game.links.storePage}
                                                     : std::vector<std::string>{});
        EXPECT_FALSE(game.Shown("evaluation"));
        EXPECT_FALSE(game.Shown("evaluation/Star1"));
        EXPECT_TRUE(game.Shown("evaluationThanks"));
        EXPECT_EQ(game.Text("evaluationThanks/Text"), "Thanks for your cooperation.");
        ASSERT_TRUE(game.Press("evaluationThanks/ReturnButton"));
        EXPECT_FALSE(game.Shown("evaluationThanks"));

        game.score->ResultEndButtonProcess();
        EXPECT_FALSE(game.Shown("evaluation")) << "no prompt after a rating";
    }
}

// A store page setting that is not a plain web address is never opened.
TEST(GameScenePresentationTest, AStorePageSettingThatIsNotAWebAddressIsNotOpened) {
    Game game(kNoWin);
    game.links.storePage = "file:///etc/passwd";
    game.slot->popups.OnClickStar(4);
    game.slot->popups.OnClickCloseEvaluationOkButton();
    EXPECT_TRUE(game.opener.Opened().empty());
    EXPECT_TRUE(game.Shown("evaluationThanks"));
}

// Medal grants change the balance, its label and the store together, and
// each leaves its journal record with the amount and its cause.
TEST(GameScenePresentationTest, MedalGrantsAreSavedAndJournaled) {
    Game game(kNoWin);
    const double start = game.slot->lottery->money;
    game.slot->OnClickMedalPlus100();
    game.slot->OnClickMedalInit();
    game.Run(1.0);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), start + 600);
    EXPECT_EQ(game.Text("MoneyLabel"), MedalText(start + 600));
    const auto records = game.session.Journal().ReadLast(2);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].cause, MedalCause::TimeBonus);
    EXPECT_DOUBLE_EQ(records[0].amount, 100);
    EXPECT_DOUBLE_EQ(records[0].balanceBefore, start);
    EXPECT_EQ(records[1].cause, MedalCause::RewardedVideo);
    EXPECT_DOUBLE_EQ(records[1].amount, 500);
    EXPECT_DOUBLE_EQ(records[1].balanceAfter, start + 600);
    EXPECT_TRUE(MeterAudit::Check(game.store, SaveManager::LoadHaveMedalNum()).ok);

    // The debug reset erases the save; the machine then shows the fresh
    // balance, so the next spin cannot write the old one back.
    game.slot->OnClickResetButton();
    game.Run(1.0);
    EXPECT_DOUBLE_EQ(game.slot->lottery->money, 1000);
    EXPECT_EQ(game.Text("MoneyLabel"), "1000.00");
    EXPECT_TRUE(MeterAudit::Check(game.store, SaveManager::LoadHaveMedalNum()).ok);
}

// A grant whose journal record cannot be written is not made: balance,
// label and store keep the old amount, and the game says so in its log.
TEST(GameScenePresentationTest, AGrantThatCannotBeJournaledIsNotMade) {
    FailingJournalStore failing;
    Game game(kNoWin, 60.0, &failing);
    const double start = game.slot->lottery->money;
    failing.failJournal = true;
    ScopedLogCapture log;
    game.slot->OnClickMedalPlus100();
    game.Run(1.0);
    EXPECT_DOUBLE_EQ(game.slot->lottery->money, start);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), start);
    EXPECT_EQ(game.Text("MoneyLabel"), MedalText(start));
    for (const JournalRecord& r : game.session.Journal().ReadLast(10)) EXPECT_TRUE(IsMark(r.cause));
    EXPECT_TRUE(log.Contains("not granted"));
    failing.failJournal = false;
    game.slot->OnClickMedalPlus100();
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), start + 100);
}

// Help opens on its introduction and closes again; a spin closes it. The
// frame rate switch alternates 30 and 60 from the first press; the sound
// switch silences both groups without storing it.
TEST(GameScenePresentationTest, HelpAndTheFrameRateAndSoundSwitches) {
    Game game(kNoWin);
    SaveManager::SaveLanguageType(1);
    // Taps where the player sees the HELP button: the hide button lies over
    // the overlay's tap areas.
    const Vec3 help = game.engine.FindObject("HelpShowButton", true)->transform().position();
    game.Tap({help.x, help.y});
    EXPECT_TRUE(game.Shown("HelpMode"));
    EXPECT_TRUE(game.Shown("HelpHideButton"));
    EXPECT_FALSE(game.Shown("HelpShowButton"));
    EXPECT_NE(game.Text("helpModeController/InfoPanel/InfoText").find("Click the place"), std::string::npos);
    game.Tap({help.x, help.y});
    EXPECT_FALSE(game.Shown("HelpMode"));
    EXPECT_TRUE(game.Shown("HelpShowButton"));
    ASSERT_TRUE(game.Press("HelpShowButton"));
    game.slot->Spin();
    EXPECT_FALSE(game.Shown("HelpMode"));
    EXPECT_TRUE(game.Shown("HelpShowButton"));

    platform::Text label;
    game.slot->FpsChange(&label);
    EXPECT_EQ(game.engine.time().targetFrameRate(), 30);
    EXPECT_EQ(label.text, "FPS : 30");
    game.slot->FpsChange(&label);
    EXPECT_EQ(game.engine.time().targetFrameRate(), 60);
    EXPECT_EQ(label.text, "FPS : 60");

    SaveManager::SaveBgmVolume(0.8f);
    game.slot->SetSoundVolumeOff();
    auto& mixer = game.audio.mixer();
    EXPECT_LT(mixer.GroupGain("BGM"), 0.001f);
    EXPECT_LT(mixer.GroupGain("SE"), 0.001f);
    EXPECT_FLOAT_EQ(SaveManager::LoadBgmVolume(), 0.8f);
    game.slot->SetSoundVolume();
    EXPECT_GT(mixer.GroupGain("BGM"), 0.5f);
}

}  // namespace
