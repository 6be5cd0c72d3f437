// Playing by keyboard and gamepad only: the focus ring on every screen, the
// game screen's shortcuts, Escape closing the top popup or asking before the
// game quits, and the whole way from the title to quitting by key events.
#include <SDL2/SDL.h>

#include <gtest/gtest.h>

#include "controller/SlotMachine.h"
#include "frontend/GameRecallScreen.h"
#include "persistence/SaveManager.h"
#include "platform/core/Input.h"
#include "platform/core/LaunchSettings.h"
#include "platform/sdl/SdlGamepad.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"
#include "scenes/PayTablePanel.h"
#include "support/FrontendSceneRun.h"

using namespace platform;

namespace {

// A fixed seed: the same spins every run (a base of its own, so it exists
// before the first scene starts).
struct SeededLaunch {
    LaunchSettings seeded{5, true, {}};
};

struct KeyRun : SeededLaunch, FrontendSceneRun {
    explicit KeyRun(std::string first = "title")
        : FrontendSceneRun(Options{.firstScene = std::move(first),
                                   .services = [this](Engine& e) { e.Provide<LaunchSettings>(seeded); },
                                   .desktopControls = true}) {}

    FocusNavigator& nav() { return *engine.FindObjectOfType<FocusNavigator>(); }
    // A key pressed and released as a player would (two frames).
    void Key(platform::Key key, bool shift = false) {
        if (shift) engine.input().InjectKey(platform::Key::Shift, true);
        engine.input().InjectKey(key, true);
        Step();
        engine.input().InjectKey(key, false);
        if (shift) engine.input().InjectKey(platform::Key::Shift, false);
        Step();
    }
    std::string Focused() {
        Selectable* s = nav().focused();
        return nav().ringShown() && s ? s->gameObject().name() : "";
    }
    // Tab until the ring is on `name` (at most once round the screen).
    bool TabTo(const std::string& name) {
        std::string seen;
        for (int i = 0; i < 40; ++i) {
            if (Focused() == name) return true;
            Key(platform::Key::Tab);
            seen += " " + Focused();
        }
        ADD_FAILURE() << "no " << name << " among" << seen;
        return false;
    }
    bool PayTableOpen() { return engine.FindObjectOfType<PayTablePanel>(true)->screen.IsOpen(); }
    SlotMachine& slot() { return *engine.FindObjectOfType<SlotMachine>(); }
    bool Idle() { return slot().GetIsInput() && slot().Phase() == SpinPhase::Idle; }
    // Until the button at `name` could be clicked (a win's count-up ends).
    void RunUntilPressable(const std::string& name, double limit = 30) {
        auto reachable = [&] {
            for (const auto& r : engine.FindObjectOfType<EventSystem>()->ReachableControls()) {
                if (r.control.Get() == &On<Button>(name) && On<Button>(name).IsInteractable()) return true;
            }
            return false;
        };
        for (int i = 0; i < static_cast<int>(limit * 60) && !reachable(); ++i) Step();
    }
    void RunUntilIdle(double limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60) && !Idle(); ++i) Step();
    }
};

TEST(KeyboardJourneyTest, TitleToGameSpinAutoSpinRecallHomeAndQuitByKeysOnly) {
    KeyRun run;
    // The title: Tab shows the ring on START, Enter presses it.
    run.Key(Key::Tab);
    EXPECT_EQ(run.Focused(), "StartButton");
    run.Key(Key::Enter);
    run.RunUntilScene("game");
    run.Run(1.0);
    run.RunUntilIdle();
    // Space spins (no ring shown: the shortcuts hold).
    const double before = SaveManager::LoadHaveMedalNum();
    run.Key(Key::Space);
    EXPECT_NE(run.slot().Phase(), SpinPhase::Idle);
    EXPECT_NE(SaveManager::LoadHaveMedalNum(), before) << "staked (and maybe won)";
    run.RunUntilIdle();
    run.RunUntilPressable("btnPlus");
    // Right raises the bet, Minus lowers it again.
    const int bet = run.slot().lottery->GetBetIndex();
    run.Key(Key::Right);
    EXPECT_EQ(run.slot().lottery->GetBetIndex(), bet + 1);
    run.Key(Key::Minus);
    EXPECT_EQ(run.slot().lottery->GetBetIndex(), bet);
    // A opens the counts; the ring goes to 10 and Enter starts 10 spins.
    run.RunUntilPressable("AutoSpinButton");
    run.Key(Key::A);
    run.Run(0.5);
    ASSERT_TRUE(run.TabTo("AutoCount10"));
    run.Key(Key::Enter);
    EXPECT_GT(run.slot().autoPlay.autoSpinGameNum, 0);
    // Escape hides the ring; A then stops auto spin.
    run.Key(Key::Escape);
    EXPECT_FALSE(run.nav().ringShown());
    run.Run(1.0);
    run.Key(Key::A);
    EXPECT_EQ(run.slot().autoPlay.autoSpinGameNum, 0);
    run.RunUntilIdle();
    run.RunUntilPressable("HistoryButton");
    // R opens the recall, Escape closes it.
    auto* recall = run.engine.FindObjectOfType<GameRecallScreen>(true);
    ASSERT_NE(recall, nullptr);
    run.Key(Key::R);
    EXPECT_TRUE(recall->IsOpen());
    run.Key(Key::Escape);
    EXPECT_FALSE(recall->IsOpen());
    EXPECT_FALSE(run.Shown("QuitQuestion")) << "closing a popup asks nothing";
    // HOME by the ring: its question starts on CANCEL; Left goes to OK.
    run.RunUntilPressable("HomeButton");
    ASSERT_TRUE(run.TabTo("HomeButton"));
    run.Key(Key::Enter);
    EXPECT_TRUE(run.Shown("BackHome"));
    EXPECT_EQ(run.Focused(), "CancelButton");
    run.Key(Key::Left);
    EXPECT_EQ(run.Focused(), "OkButton");
    run.Key(Key::Enter);
    run.RunUntilScene("title");
    run.Run(0.2);
    // Escape on the title asks; the ring starts on CANCEL, QUIT is left of it.
    run.Key(Key::Escape);
    EXPECT_TRUE(run.Shown("QuitQuestion"));
    EXPECT_EQ(run.Text("QuitQuestion/Text"), SaveManager::LoadLanguageType() == 0 ? "ゲームを終了しますか？" : "Quit the game?");
    EXPECT_EQ(run.Focused(), "CancelButton");
    run.Key(Key::Left);
    EXPECT_EQ(run.Focused(), "QuitButton");
    EXPECT_FALSE(run.engine.QuitRequested());
    run.Key(Key::Enter);
    EXPECT_TRUE(run.engine.QuitRequested());
}

// Escape closes the top popup first, then asks; CANCEL and a second Escape
// keep playing. A popup covers the shortcuts' buttons, so they do nothing.
TEST(KeyboardJourneyTest, EscapeClosesTheTopPopupThenAsksAndShortcutsWaitUnderPopups) {
    KeyRun run("game");
    run.Run(1.0);
    run.RunUntilIdle();
    run.Key(Key::P);
    EXPECT_TRUE(run.PayTableOpen());
    run.Key(Key::Space);
    EXPECT_EQ(run.slot().Phase(), SpinPhase::Idle) << "SPIN is covered by the pay table";
    run.Key(Key::H);  // help's button is covered too
    EXPECT_FALSE(run.Shown("HelpMode"));
    run.Key(Key::Escape);
    EXPECT_FALSE(run.PayTableOpen());
    EXPECT_FALSE(run.Shown("QuitQuestion"));
    run.Key(Key::H);
    EXPECT_TRUE(run.slot().panel.helpModeObj->activeInHierarchy());
    run.Key(Key::Escape);
    EXPECT_FALSE(run.slot().panel.helpModeObj->activeInHierarchy());
    // The auto spin counts slide in and out: Escape slides them out.
    auto selectorUp = [&run] { return run.slot().autoPlay.AutoSpinAnimator->GetCurrentAnimatorStateInfo(0).IsTag("up"); };
    run.Key(Key::A);
    run.Run(0.5);
    EXPECT_TRUE(selectorUp());
    run.Key(Key::Escape);
    run.Run(0.5);
    EXPECT_FALSE(selectorUp());
    EXPECT_FALSE(run.Shown("QuitQuestion"));
    run.Key(Key::Escape);
    EXPECT_TRUE(run.Shown("QuitQuestion"));
    run.Key(Key::Escape);  // the question is a popup itself
    EXPECT_FALSE(run.Shown("QuitQuestion"));
    run.Key(Key::Escape);
    run.Key(Key::Enter);  // the ring starts on CANCEL
    EXPECT_FALSE(run.Shown("QuitQuestion"));
    EXPECT_FALSE(run.engine.QuitRequested());
}

// Tab and Shift+Tab walk the controls in reading order and come round; the
// arrows move to the neighbour that way; a click hides the ring.
TEST(KeyboardJourneyTest, FocusRingFollowsTabShiftTabAndArrows) {
    KeyRun run;
    run.Key(Key::Tab);
    ASSERT_EQ(run.Focused(), "StartButton");
    std::vector<std::string> forward;
    for (int i = 0; i < 4; ++i) {
        forward.push_back(run.Focused());
        run.Key(Key::Tab);
    }
    EXPECT_EQ(run.Focused(), "StartButton") << "four controls, then round again";
    run.Key(Key::Tab, true);
    EXPECT_EQ(run.Focused(), forward.back());
    run.Key(Key::Tab);
    run.Key(Key::Down);
    const std::string below = run.Focused();
    EXPECT_TRUE(below == "OptionButton" || below == "NetworkButton") << below;
    run.Key(Key::Up);
    EXPECT_EQ(run.Focused(), "StartButton");
    run.engine.input().InjectPointer(PointerEvent::Kind::Press, {-500, -300});
    run.Step();
    run.engine.input().InjectPointer(PointerEvent::Kind::Release, {-500, -300});
    run.Step();
    EXPECT_FALSE(run.nav().ringShown());
}

// A gamepad through SDL's game controller interface: the D-pad shows and
// moves the ring, A presses, B goes back.
TEST(KeyboardJourneyTest, GamepadFocusMovesWithTheDpadAndAPressesBGoesBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    {
        KeyRun run;
        sdl::SdlGamepad pad;
        run.engine.AddSystem(FrameStage::Input, pad);
        auto press = [&](SDL_GameControllerButton button) {
            SDL_JoystickSetVirtualButton(joystick, button, 1);
            run.Step();
            SDL_JoystickSetVirtualButton(joystick, button, 0);
            run.Step();
        };
        run.Step();
        EXPECT_EQ(pad.openPads(), 1);
        press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        EXPECT_EQ(run.Focused(), "StartButton") << "the first press shows the ring";
        press(SDL_CONTROLLER_BUTTON_B);
        EXPECT_TRUE(run.Shown("QuitQuestion"));
        press(SDL_CONTROLLER_BUTTON_A);  // CANCEL
        EXPECT_FALSE(run.Shown("QuitQuestion"));
        press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
        ASSERT_TRUE(run.nav().ringShown());
        ASSERT_TRUE(run.nav().Focus(run.On<Button>("StartButton")));
        press(SDL_CONTROLLER_BUTTON_A);
        run.RunUntilScene("game");
        run.engine.RemoveSystem(pad);
    }
    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
