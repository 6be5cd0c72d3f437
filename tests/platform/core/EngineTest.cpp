/*
 * Checks the engine's frame loop and the services around it: typed service lookup, the order of
 * stages within a frame, rejected time steps, input events and the choice of current engine. The
 * frame order is read from one log shared by systems, component hooks and coroutines. Input is
 * injected between frames and becomes visible when the next Advance begins.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

// A plain type with no base class, enough to show that services are looked up by type alone.
struct Clock {
    int ticks = 0;
};

// Logs its name on each tick and keeps the last two time steps. They start at -1, a value no valid
// step can have, so a stage that was never ticked stands out.
struct Stage : EngineSystem {
    std::vector<std::string>* log;
    std::string name;
    double lastScaled = -1, lastUnscaled = -1;
    Stage(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void Tick(Engine&, double scaledDt, double unscaledDt) override {
        log->push_back(name);
        lastScaled = scaledDt;
        lastUnscaled = unscaledDt;
    }
    void DumpLive(std::vector<std::string>& lines) const override { lines.push_back(name + " live"); }
};

// Adds the component hooks and two coroutines to the shared log, so their places between the
// system stages can be seen.
struct FrameProbe : Component {
    std::vector<std::string>* log;
    explicit FrameProbe(std::vector<std::string>& l) : log(&l) {}
    void Start() override {
        StartRoutine(Frames(), "frames");
        StartRoutine(Ends(), "ends");
    }
    void FixedUpdate() override { log->push_back("FixedUpdate"); }
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
    // Waits before it logs, so each entry marks a resume and not the launch. The loop has no exit
    // and lives as long as the engine keeps the routine.
    Routine Frames() {
        for (;;) {
            co_await NextFrame{};
            log->push_back("routine");
        }
    }
    Routine Ends() {
        for (;;) {
            co_await WaitForEndOfFrame{};
            log->push_back("endOfFrame");
        }
    }
};

TEST(Engine, ServicesAreTypedAndMissingOnesFailLoudly) {
    Engine engine(1);
    EXPECT_EQ(engine.Find<Clock>(), nullptr);
    try {
        engine.Get<Clock>();
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        // The message has to name the type asked for and the call that would supply it, so that a
        // failed lookup explains itself.
        const std::string what = e.what();
        EXPECT_NE(what.find("Clock"), std::string::npos) << what;
        EXPECT_NE(what.find("Provide<"), std::string::npos) << what;
    }
    // The engine hands back this very object, so it must outlive its registration. It is destroyed
    // before the engine, and Withdraw comes ahead of that.
    Clock clock;
    engine.Provide(clock);
    EXPECT_EQ(&engine.Get<Clock>(), &clock);
    engine.Withdraw<Clock>();
    EXPECT_EQ(engine.Find<Clock>(), nullptr);
}

TEST(Engine, FrameRunsInTheDocumentedOrder) {
    Engine engine(1);
    std::vector<std::string> log;
    Stage input(log, "input"), tweens(log, "tweens"), animators(log, "animators"), render(log, "render"),
        audio(log, "audio");
    // Registered out of order on purpose: the stage decides, not the order.
    engine.AddSystem(FrameStage::Audio, audio);
    engine.AddSystem(FrameStage::Render, render);
    engine.AddSystem(FrameStage::Animators, animators);
    engine.AddSystem(FrameStage::Tweens, tweens);
    engine.AddSystem(FrameStage::Input, input);
    engine.CreateObject("probe").AddComponent<FrameProbe>(log);
    // Uses up exactly one fixed step, so no remainder carries over into the frame that is
    // compared.
    engine.Advance(0.02);  // Start launches the routines
    log.clear();
    engine.time().SetTimeScale(2);
    engine.Advance(0.01);  // game 0.02: one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"input", "FixedUpdate", "Update", "routine", "tweens", "animators",
                                             "LateUpdate", "endOfFrame", "render", "audio"}));
    // Systems receive both steps: 0.01 s of real time and, at scale 2, 0.02 s of game time.
    EXPECT_DOUBLE_EQ(tweens.lastScaled, 0.02);
    EXPECT_DOUBLE_EQ(tweens.lastUnscaled, 0.01);
    EXPECT_NE(engine.DumpLive().find("tweens live"), std::string::npos);
    engine.RemoveSystem(tweens);
    log.clear();
    engine.Advance(0.001);
    EXPECT_EQ(std::count(log.begin(), log.end(), "tweens"), 0);
}

TEST(Engine, AdvanceRejectsReentryAndBadSteps) {
    Engine engine(1);
    // Calls Advance from inside a frame. The resulting exception must travel out through the outer
    // Advance to reach the test.
    struct Reenter : Component {
        void Update() override { engine().Advance(0.01); }
    };
    engine.CreateObject("r").AddComponent<Reenter>();
    EXPECT_THROW(engine.Advance(0.01), std::logic_error);
    // A second engine, because the first was interrupted in the middle of a frame.
    Engine other(1);
    EXPECT_THROW(other.Advance(-1), std::invalid_argument);
    EXPECT_THROW(other.time().SetTimeScale(-1), std::invalid_argument);
}

TEST(Input, InjectedEventsHoldForExactlyOneFrame) {
    Engine engine(1);
    Input& in = engine.input();
    // Events wait in a queue until a frame begins, so all code in one frame sees the same input.
    in.InjectKey(Key::Enter, true);
    in.InjectPointer(PointerEvent::Kind::Press, {100, -50});
    EXPECT_FALSE(in.KeyDown(Key::Enter)) << "not before the frame begins";
    engine.Advance(0.01);
    EXPECT_TRUE(in.KeyDown(Key::Enter));
    EXPECT_TRUE(in.KeyHeld(Key::Enter));
    EXPECT_TRUE(in.PointerPressed());
    EXPECT_TRUE(in.PointerHeld());
    EXPECT_EQ(in.PointerPosition(), (Vec2{100, -50}));
    // A press for a key that is already held must not count as a new KeyDown.
    in.InjectKey(Key::Enter, true);  // key repeat while held
    engine.Advance(0.01);
    EXPECT_FALSE(in.KeyDown(Key::Enter));
    EXPECT_TRUE(in.KeyHeld(Key::Enter));
    EXPECT_FALSE(in.PointerPressed());
    in.InjectKey(Key::Enter, false);
    in.InjectPointer(PointerEvent::Kind::Release, {0, 0});
    engine.Advance(0.01);
    EXPECT_TRUE(in.KeyUp(Key::Enter));
    EXPECT_FALSE(in.KeyHeld(Key::Enter));
    EXPECT_TRUE(in.PointerReleased());
    EXPECT_FALSE(in.PointerHeld());
    // A press and release inside one frame is still a press.
    in.InjectKey(Key::Escape, true);
    in.InjectKey(Key::Escape, false);
    engine.Advance(0.01);
    // KeyDown tells that a press happened during the frame, while KeyHeld gives the state after
    // all of its events. Here they differ, and a quick tap is not lost.
    EXPECT_TRUE(in.KeyDown(Key::Escape));
    EXPECT_FALSE(in.KeyHeld(Key::Escape));
}

TEST(Engine, CurrentEngineIsTheNewestAndCanBeSwapped) {
    Engine a(1);
    EXPECT_EQ(Engine::Current(), &a);
    {
        Engine b(1);
        EXPECT_EQ(Engine::Current(), &b);
        // Declared after b and so destroyed before it, which means the override ends while b still
        // exists. After the block, a is the one engine left.
        ScopedCurrentEngine use(&a);
        EXPECT_EQ(Engine::Current(), &a);
    }
    EXPECT_EQ(Engine::Current(), &a) << "the newest remaining engine takes over";
}

}  // namespace
