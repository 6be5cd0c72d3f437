// The developer panel in the game scene, played headless: its pages and
// controls, the forced values they give the rules, and real spins that play
// what the panel forced. The three pages are rendered offscreen and written
// to $DARTSBAR_SCREENSHOT_DIR when that is set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='DebugPanel*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "controller/SlotMachine.h"
#include "debug/DebugFunctions.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/AssetLocator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "rules/ReelAoriPattern.h"
#include "scenes/DebugPanelBuilder.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;

// The game scene with its panel, from a fixed seed.
struct PanelGame : GameSceneRun {
    explicit PanelGame(KeyValueStore* store = nullptr, std::uint64_t seed = 20261223)
        : GameSceneRun({.engineSeed = 3, .store = store, .seed = seed}) {
        GameObject* panel = engine.FindObject("DebugPanel", true);
        debug = panel ? panel->GetComponent<DebugFunctions>() : nullptr;
    }
    // Opens the panel with the DEBUG button and lets it draw a frame.
    void Open() {
        if (!Shown("DebugPanel")) Press("DebugButton");
        Step();
    }
    // Presses a button and lets the panel show what it did.
    bool Press(const char* path) {
        GameObject* o = engine.FindObject(path, true);
        EXPECT_NE(o, nullptr) << path;
        EXPECT_TRUE(o && o->activeInHierarchy()) << path << " is hidden";
        if (!o || !o->activeInHierarchy()) return false;
        const bool fired = o->GetComponent<Button>()->Press();
        Step();
        return fired;
    }
    // Sets a check box as a click would, then lets the panel see it.
    void Check(const char* path, bool on = true) {
        GameObject* o = engine.FindObject(path, true);
        ASSERT_NE(o, nullptr) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is hidden";
        o->GetComponent<Toggle>()->SetIsOn(on);
        Step();
    }
    bool UntilInput() {
        return GameSceneRun::UntilInput(40);
    }
    std::array<int, 5> Stops() const { return debug->reelStopPos; }

    DebugFunctions* debug = nullptr;
};

class DebugPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!DebugPanelBuilder::Available()) GTEST_SKIP() << "a release build has no debug panel";
    }
};

TEST_F(DebugPanelTest, TheDebugButtonOpensTheMainPageAndThePagesSwitch) {
    ScopedLogCapture log(LogLevel::Warning);
    PanelGame g;
    ASSERT_NE(g.debug, nullptr);
    EXPECT_FALSE(g.Shown("DebugPanel"));
    EXPECT_EQ(g.slot->lottery->debugFunc, g.debug);
    g.Open();
    EXPECT_TRUE(g.Shown("DebugPanel"));
    EXPECT_TRUE(g.Shown("Functions1Panel"));
    EXPECT_FALSE(g.Shown("ReelDemePanel"));
    EXPECT_FALSE(g.Shown("YokokuKyouseiPanel"));
    EXPECT_FALSE(log.Contains("DebugFunctions"));

    g.Press("ReelDemeKyouseiSettingButton");
    g.Step();
    EXPECT_TRUE(g.Shown("ReelDemePanel"));
    EXPECT_FALSE(g.Shown("Functions1Panel"));
    g.Press("ReelDemePanel/ReturnDebugFunc1Button");
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    EXPECT_TRUE(g.Shown("YokokuKyouseiPanel"));
    EXPECT_FALSE(g.Shown("ReelDemePanel"));
    // A page value out of range leaves the pages as they were.
    g.debug->debugPanel = DebugFunctions::DEBUG_PANEL::Max;
    g.Step();
    EXPECT_TRUE(g.Shown("YokokuKyouseiPanel"));
    g.Press("YokokuKyouseiPanel/CloseButton");
    EXPECT_FALSE(g.Shown("DebugPanel"));
}

TEST_F(DebugPanelTest, TheTuningRowsStepTheControllerAndShowItsValues) {
    PanelGame g;
    g.Open();
    const float normal = g.slot->rotation.NormalRotTime;
    g.Press("NormalSpeedLabelUp");
    g.Step();
    EXPECT_FLOAT_EQ(g.slot->rotation.NormalRotTime, normal + 0.01f);
    EXPECT_EQ(g.Text("NormalSpeedLabel"), "0.0500");
    for (int i = 0; i < 20; ++i) g.Press("ReelStopKomaCountLabelDown");
    g.Step();
    EXPECT_EQ(g.slot->rotation.debugReelStopKomaCount, -10);  // clamped at -10, shown as 0
    EXPECT_EQ(g.Text("ReelStopKomaCountLabel"), "0");
    EXPECT_EQ(g.Text("ReelEffectStartCountLabel"), "7");

    // The darts mode's weight: from the shipped table up in steps of 1000,
    // capped at 10000; down to 0, then back to the shipped table.
    std::optional<int>& weight = g.slot->lottery->dartsModeWeight;
    EXPECT_FALSE(weight.has_value());
    EXPECT_EQ(g.Text("DartsModeWeightLabel"), "出荷時のまま");
    for (int i = 0; i < 11; ++i) g.Press("DartsModeWeightLabelUp");
    EXPECT_EQ(weight, 10000);
    EXPECT_EQ(g.Text("DartsModeWeightLabel"), "10000 / 10000");
    for (int i = 0; i < 10; ++i) g.Press("DartsModeWeightLabelDown");
    EXPECT_EQ(weight, 0);
    g.Press("DartsModeWeightLabelDown");
    EXPECT_FALSE(weight.has_value());
    EXPECT_EQ(g.Text("DartsModeWeightLabel"), "出荷時のまま");
}

// With the master switch and the stop toggle off, a run with the panel open
// plays the very spins of a run that never opened it.
TEST_F(DebugPanelTest, WithNothingSwitchedOnEverySpinFollowsItsLottery) {
    auto play = [](bool openPanel) {
        PanelGame g;
        if (openPanel) g.Open();
        std::vector<std::array<int, 5>> stops;
        for (int spin = 0; spin < 4; ++spin) {
            g.slot->Spin();
            EXPECT_TRUE(g.UntilInput());
            stops.push_back(g.slot->lottery->reelStopPos);
        }
        if (openPanel) {
            EXPECT_TRUE(g.debug->FollowLottery);
            EXPECT_FALSE(g.debug->YokokuFollowLottery);
        }
        return stops;
    };
    const auto opened = play(true);
    EXPECT_EQ(opened, play(false));
    EXPECT_NE(opened[0], opened[1]);
}

TEST_F(DebugPanelTest, TheForcedStopPageStepsTheReelsAndShowsTheirWindow) {
    PanelGame g;
    g.Open();
    g.Press("ReelDemeKyouseiSettingButton");
    g.Step();
    EXPECT_FALSE(g.Shown("ReelDemeKyouseiObj"));
    g.Check("FollowRotteryToggle");
    ASSERT_TRUE(g.Shown("ReelDemeKyouseiObj"));
    EXPECT_FALSE(g.debug->FollowLottery);

    // Reel 1 past the strip's end, reel 2 not below 0, reel 5 to 12.
    for (int i = 0; i < 61; ++i) g.Press("AddDemeKyousei_Reel1");
    g.Press("SubtractDemeKyousei_Reel2");
    for (int i = 0; i < 12; ++i) g.Press("AddDemeKyousei_Reel5");
    g.Step();
    EXPECT_EQ(g.Stops(), (std::array<int, 5>{61, 0, 0, 0, 12}));
    EXPECT_EQ(g.Text("Reel1Label"), "61");
    EXPECT_EQ(g.Text("Reel2Label"), "0");
    const auto window = WindowOf({61, 0, 0, 0, 12});
    // Window row 2 is the top row on screen.
    const char* rows[3] = {"ReelDemeResultObj_Under", "ReelDemeResultObj_Center", "ReelDemeResultObj_Top"};
    for (int row = 0; row < 3; ++row) {
        for (int reel = 0; reel < 5; ++reel) {
            const std::string path = std::string(rows[row]) + std::to_string(reel + 1);
            EXPECT_EQ(g.Text(path.c_str()), DebugFunctions::Yaku[static_cast<std::size_t>(window[row][reel])]) << path;
        }
    }

    // The next spin stops there (reel 1 at 61, which is strip position 1).
    g.Press("DebugButton");
    g.slot->Spin();
    ASSERT_TRUE(g.UntilInput());
    EXPECT_EQ(g.slot->lottery->reelStopPos, (std::array<int, 5>{1, 0, 0, 0, 12}));
    EXPECT_EQ(g.slot->ShownWindow(), window);
}

TEST_F(DebugPanelTest, TheNoticePageOffersOneChoiceAtATime) {
    PanelGame g;
    g.Open();
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    EXPECT_FALSE(g.Shown("PresetToggle"));
    EXPECT_FALSE(g.Shown("YokokuKyouseiSetObj"));
    g.Check("YokokuKyouseiToggle");
    EXPECT_TRUE(g.debug->YokokuFollowLottery);
    EXPECT_FALSE(g.debug->FollowLottery);  // forcing a notice forces the stops
    EXPECT_TRUE(g.Shown("YokokuKyouseiSetObj"));
    EXPECT_TRUE(g.Shown("ZenKouhanYokokuObj"));
    EXPECT_FALSE(g.Shown("CutInPat_Jaku"));

    g.Check("CutInYokokuKyousei");
    EXPECT_FALSE(g.Shown("ZenKouhanYokokuObj"));
    EXPECT_FALSE(g.Shown("WakuEffectYokokuKyousei"));
    EXPECT_FALSE(g.Shown("HeartEffectYokokuKyousei"));
    EXPECT_TRUE(g.Shown("ReelAoriYokokuKyousei"));
    g.Check("CutInPat_Kyou");
    EXPECT_FALSE(g.Shown("CutInPat_Jaku"));
    EXPECT_EQ(g.debug->ZenhanYokokuPattern, (std::array<int, 3>{2, 0, 0}));
    g.Check("StopAoriYokokuKyousei");
    EXPECT_FALSE(g.Shown("ReelAoriYokokuKyousei"));
    EXPECT_FALSE(g.Shown("WildAoriYokokuKyousei"));
    EXPECT_TRUE(g.Shown("StopAoriSelectObj"));
    EXPECT_EQ(g.Stops(), (std::array<int, 5>{7, 7, 7, 7, 7}));

    // Stepping the stop tease down from 1 jumps to the top.
    g.Press("StopAoriPatternLabelUp");
    g.Press("StopAoriPatternLabelDown");
    g.Step();
    EXPECT_EQ(g.debug->LocalStopAoriPat, 9);
    EXPECT_EQ(g.Text("StopAoriPatternLabel"), "4，5番リール高速煽り");
    EXPECT_EQ(g.debug->KouhanYokokuPattern, (std::array<int, 3>{0, 9, 0}));

    // The preset toggle hides the single settings.
    g.Check("PresetToggle");
    EXPECT_FALSE(g.Shown("YokokuKyouseiSetObj"));
    EXPECT_TRUE(g.Shown("YokokuPresetSelectObj"));
    EXPECT_EQ(g.Text("YokokuPresetLabel"), "なし");
}

// The darts notice, with both halves off: reel 1 and each reel without a
// dart stop at 0, each reel with one at 2. On a free spin it takes the
// darts notice path and shows wilds where the darts land.
TEST_F(DebugPanelTest, TheDartsNoticeForcesItsStopsAndPlaysOnAFreeSpin) {
    MemoryKeyValueStore store;
    {
        ScopedSaveStore prepared(store);
        SaveManager::SaveFreeSpinGameNum(3);  // a series resumed at start
        SaveManager::SaveSpinType(1);
    }
    PanelGame g(&store);
    g.Open();
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    g.Check("YokokuKyouseiToggle");
    g.Check("DartsYokokuKyousei");
    EXPECT_FALSE(g.Shown("ZenhanYokokuObj"));
    EXPECT_FALSE(g.Shown("KouhanYokokuObj"));
    g.Press("DartsYokokuPatternLabelUp");
    g.Step();
    EXPECT_EQ(g.Stops(), (std::array<int, 5>{0, 2, 0, 0, 0}));
    g.Press("DartsYokokuPatternLabelDown");  // from 1 to the top: reels 2 to 5
    g.Step();
    EXPECT_EQ(g.Text("DartsYokokuPatternLabel"), "2,3,4,5番リールワイルド");
    EXPECT_EQ(g.Stops(), (std::array<int, 5>{0, 2, 2, 2, 2}));
    EXPECT_EQ(g.debug->ZenKouhanYokokuPattern, 15);
    EXPECT_EQ(g.debug->KouhanYokokuPattern, (std::array<int, 3>{0, 0, 1}));
    g.Press("DebugButton");

    ASSERT_TRUE(g.UntilTurning(5));
    Lottery& rules = *g.slot->lottery;
    EXPECT_EQ(rules.NowSpinState, 1);
    EXPECT_EQ(rules.lotWildAoriResult, 1);
    EXPECT_EQ(rules.DartsYokokuResult, 15);
    EXPECT_EQ(rules.reelAoriPattern, ToInt(ReelAoriPattern::DARTS_PAT_2_3_4_5));
    EXPECT_EQ(g.slot->rotation.aoriPattern, ToInt(ReelAoriPattern::DARTS_PAT_2_3_4_5));
    ASSERT_TRUE(g.UntilInput());
    EXPECT_EQ(rules.reelStopPos, (std::array<int, 5>{0, 2, 2, 2, 2}));
    EXPECT_EQ(g.slot->ShownWindow(), WindowOf({0, 2, 2, 2, 2}, true));
}

// A forced reel tease sets every stop by its kind.
TEST_F(DebugPanelTest, AForcedReelTeaseSetsTheStopsOfItsKind) {
    PanelGame g;
    g.Open();
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    g.Check("YokokuKyouseiToggle");
    g.Check("ReelAoriYokokuKyousei");
    const int expected[DebugFunctions::kReelAoriPatterns] = {0, 8, 8, 4, 4, 8, 4, 4};
    for (int pattern = 0; pattern < DebugFunctions::kReelAoriPatterns; ++pattern) {
        EXPECT_EQ(g.debug->LocalReelAoriPat, pattern);
        EXPECT_EQ(g.Text("ReelAoriPatternLabel"), DebugFunctions::ReelAoriPattern[static_cast<std::size_t>(pattern)]);
        const int s = expected[pattern];
        EXPECT_EQ(g.Stops(), (std::array<int, 5>{s, s, s, s, s}))
            << DebugFunctions::ReelAoriPattern[static_cast<std::size_t>(pattern)];
        EXPECT_EQ(g.debug->KouhanYokokuPattern[0], pattern);
        g.Press("ReelAoriPatternLabelUp");
        g.Step();
    }
    EXPECT_EQ(g.debug->LocalReelAoriPat, 0);  // past the top back to the first
}

// Every preset through a real spin: the reels play its tease and stop on
// its stops.
TEST_F(DebugPanelTest, EachPresetPlaysItsTeaseAndStopsInARealSpin) {
    struct Case {
        int preset;
        ReelAoriPattern tease;
        std::array<int, 5> stops;
    };
    const Case cases[] = {
        {0, ReelAoriPattern::NORMALROTATE, {0, 0, 0, 0, 0}},
        {1, ReelAoriPattern::PAT_5, {8, 0, 8, 0, 8}},
        {2, ReelAoriPattern::PAT_5, {8, 0, 8, 0, 0}},
        {3, ReelAoriPattern::PAT_HASAMI_3, {8, 0, 8, 0, 8}},
        {4, ReelAoriPattern::PAT_HASAMI_3, {8, 0, 8, 0, 0}},
        {5, ReelAoriPattern::PAT_KAKUTEI_FREESPIN, {8, 0, 8, 0, 8}},
    };
    PanelGame g;
    g.Open();
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    g.Check("YokokuKyouseiToggle");
    g.Check("PresetToggle");
    for (const Case& c : cases) {
        SCOPED_TRACE(DebugFunctions::YokokuPresetPatternName[static_cast<std::size_t>(c.preset)]);
        EXPECT_EQ(g.debug->NORMALYokokuPresetSelect, c.preset);
        EXPECT_EQ(g.Text("YokokuPresetLabel"), DebugFunctions::YokokuPresetPatternName[static_cast<std::size_t>(c.preset)]);
        g.slot->Spin();
        ASSERT_TRUE(ReelsTurning(g.slot->Phase()));
        EXPECT_EQ(g.slot->rotation.aoriPattern, ToInt(c.tease));
        ASSERT_TRUE(g.UntilInput());
        EXPECT_EQ(g.slot->lottery->reelStopPos, c.stops);
        EXPECT_EQ(g.slot->ShownWindow(), WindowOf(c.stops));
        // Free spins a preset wins are not played here: the next preset
        // spins from the normal game.
        if (SaveManager::LoadGetFreeSpinGame()) break;
        g.Press("YokokuPresetLabelUp");
        g.Step();
    }
}

// The program's forced-stop option holds, whatever the panel's toggles say.
TEST_F(DebugPanelTest, ForcedStopsFromTheProgramHoldWithThePanelOpen) {
    GameSceneRun g({.engineSeed = 3, .seed = 20261223, .launch = GameSceneRun::StopsAt({3, 4, 5, 6, 7})});
    auto* debug = g.engine.FindObject("DebugPanel", true)->GetComponent<DebugFunctions>();
    EXPECT_TRUE(debug->ReelStopKyouseiFromScript);
    g.engine.FindObject("DebugButton", true)->GetComponent<Button>()->Press();
    g.Run(0.2);
    EXPECT_FALSE(debug->FollowLottery);
    EXPECT_EQ(g.engine.FindObject("Reel5Label", true)->GetComponent<Text>()->text, "7");
    g.slot->Spin();
    g.Run(8.0);
    EXPECT_EQ(g.slot->lottery->reelStopPos, (std::array<int, 5>{3, 4, 5, 6, 7}));
}

// ---- pictures of the three pages ---------------------------------------------------

int Px(float x) { return static_cast<int>(x + kReferenceWidth / 2); }
int Py(float y) { return static_cast<int>(kReferenceHeight / 2 - y); }

struct ShotParts {
    ShotParts() : backend(target.renderer(), AssetLocator::Find(), sdl::FontLocator::FindForLabels()), renderer(backend) {}
    sdl::SdlLibraries libs{0};
    sdl::SdlOffscreenTarget target;
    sdl::SdlRenderBackend backend;
    SceneRenderer renderer;
};

class DebugPanelScreenshotTest : public DebugPanelTest, protected ShotParts {
protected:
    void Shoot(PanelGame& g, const char* name) {
        renderer.Render(g.engine);
        if (const char* dir = std::getenv("DARTSBAR_SCREENSHOT_DIR")) {
            std::filesystem::create_directories(dir);
            std::string error;
            EXPECT_TRUE(target.SavePng(std::filesystem::path(dir) / name, error)) << error;
        }
    }
    // Bright text pixels in a region (reference units).
    int Bright(float x0, float y0, float x1, float y1) {
        int n = 0;
        for (int y = Py(y1); y < Py(y0); ++y) {
            for (int x = Px(x0); x < Px(x1); ++x) {
                const auto c = target.Pixel(x, y);
                n += c.r > 200 && c.g > 180 ? 1 : 0;
            }
        }
        return n;
    }
};

TEST_F(DebugPanelScreenshotTest, TheThreePages) {
    PanelGame g;
    g.Run(0.5);
    g.Open();
    Shoot(g, "debug_main.png");
    EXPECT_GT(Bright(-560, 0, -100, 120), 200) << "the tuning captions";

    g.Press("ReelDemeKyouseiSettingButton");
    g.Step();
    g.Check("FollowRotteryToggle");
    for (int i = 0; i < 9; ++i) g.Press("AddDemeKyousei_Reel3");
    g.Step();
    Shoot(g, "debug_stops.png");
    EXPECT_GT(Bright(-400, -190, 300, -40), 300) << "the symbol names of the window";

    g.Press("ReelDemePanel/ReturnDebugFunc1Button");
    g.Press("YokokuKyouseiSettingButton");
    g.Step();
    g.Check("YokokuKyouseiToggle");
    Shoot(g, "debug_notices.png");
    EXPECT_GT(Bright(-440, -140, 440, 80), 600) << "the kinds of notice";
    g.Check("StopAoriYokokuKyousei");
    g.Press("StopAoriPatternLabelDown");
    g.Check("WakuEffectYokokuKyousei");
    g.Check("WakuEffectPat_Red");
    Shoot(g, "debug_notices_chosen.png");
}

// DEBUG sits in the corner where the pay table and the history have their
// close buttons: with either open, a click there closes it (it never opens
// the debug panel instead).
TEST(DebugButtonPlaceTest, APanelsCloseButtonInTheDebugCornerTakesTheClick) {
    GameSceneRun g({.seed = 20261223});
    platform::GameObject& events = g.engine.CreateObject("EventSystem");
    events.AddComponent<platform::EventSystem>();
    auto tap = [&](const char* path) {
        const platform::Vec3 at = g.engine.FindObject(path, true)->transform().position();
        g.engine.input().InjectPointer(platform::PointerEvent::Kind::Press, {at.x, at.y});
        g.Step();
        g.engine.input().InjectPointer(platform::PointerEvent::Kind::Release, {at.x, at.y});
        g.Step();
    };
    g.Run(1.0);
    struct Case {
        const char* open;
        const char* close;
        std::function<bool()> isOpen;
    };
    const Case cases[] = {
        {"PayTableButton", "Canvas_System_UI/InfoPanel/CloseButton",
         [&] { return g.engine.FindObject("Canvas_System_UI/InfoPanel", true)->transform().localPosition.y == 0.0f; }},
        {"HistoryButton", "GameRecall/View/CloseButton", [&] { return g.Shown("GameRecall/View"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        ASSERT_TRUE(g.Press(c.open));
        g.Run(0.3);
        ASSERT_TRUE(c.isOpen());
        tap(c.close);
        g.Run(0.3);
        EXPECT_FALSE(c.isOpen());
        EXPECT_FALSE(g.Shown("Canvas_Debug_UI/DebugPanel")) << "the click went to DEBUG";
    }
}

}  // namespace

namespace {

// The panel speaks the game's language: English captions, choices and
// window names with the language set to English, the Japanese tables with
// it set to Japanese. A clicked stop takes typed digits from the keyboard.
TEST_F(DebugPanelTest, ThePanelFollowsTheLanguageAndTakesTypedStops) {
    for (const int language : {0, 1}) {
        MemoryKeyValueStore store;
        {
            ScopedSaveStore prepared(store);
            SaveManager::SaveLanguageType(language);
        }
        PanelGame g(&store);
        g.Open();
        EXPECT_EQ(g.Text("Functions1Panel/Title"), language == 1 ? "DEBUG MENU" : "デバッグメニュー");
        EXPECT_EQ(g.Text("DartsModeWeightLabel"), language == 1 ? "As shipped" : "出荷時のまま");
        g.Press("ReelDemeKyouseiSettingButton");
        g.Check("FollowRotteryToggle");
        EXPECT_EQ(g.Text("Reel3Caption"), language == 1 ? "Reel 3" : "3番リール");

        g.Press("Reel2Field");
        auto key = [&](platform::Key k) {
            g.engine.input().InjectKey(k, true);
            g.Step();
            g.engine.input().InjectKey(k, false);
            g.Step();
        };
        key(platform::Key::Digit4);
        key(platform::Key::Digit7);
        EXPECT_EQ(g.Text("Reel2Label"), "47_");
        key(platform::Key::Backspace);
        key(platform::Key::Digit3);
        key(platform::Key::Tab);
        EXPECT_EQ(g.Text("Reel2Label"), "43");
        key(platform::Key::Digit9);  // typing has ended
        // Enter ends the typing; it is not taken as SPIN.
        g.Press("Reel1Field");
        key(platform::Key::Digit5);
        key(platform::Key::Enter);
        EXPECT_TRUE(InputOpen(g.slot->Phase())) << "Enter spun the reels while typing";
        EXPECT_FALSE(g.engine.input().KeysClaimed());
        EXPECT_EQ(g.Text("Reel1Label"), "5");
        g.Press("AddDemeKyousei10_Reel5");
        g.Press("AddDemeKyousei10_Reel5");
        g.Press("SubtractDemeKyousei10_Reel1");
        EXPECT_EQ(g.Stops(), (std::array<int, 5>{0, 43, 0, 0, 20}));
        // Without typing, Enter is SPIN again.
        key(platform::Key::Enter);
        EXPECT_FALSE(InputOpen(g.slot->Phase())) << "Enter no longer spins";
        ASSERT_TRUE(g.UntilInput());

        const auto window = WindowOf({0, 43, 0, 0, 20});
        for (int reel = 0; reel < 5; ++reel) {
            const std::string path = "ReelDemeResultObj_Center" + std::to_string(reel + 1);
            EXPECT_EQ(g.Text(path.c_str()), DebugFunctions::SymbolName(window[1][reel], language)) << path;
        }
        g.Press("ReelDemePanel/ReturnDebugFunc1Button");
        g.Press("YokokuKyouseiSettingButton");
        g.Check("YokokuKyouseiToggle");
        g.Check("StopAoriYokokuKyousei");
        g.Press("StopAoriPatternLabelDown");
        EXPECT_EQ(g.Text("StopAoriPatternLabel"), language == 1 ? "Reels 4, 5 fast tease" : "4，5番リール高速煽り");
        EXPECT_EQ(g.Text("YokokuKyouseiPanel/CloseButton/Text"), language == 1 ? "CLOSE" : "閉じる");
    }
}

}  // namespace
