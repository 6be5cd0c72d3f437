/*
 * Checks how routines, coroutines started on a component, are scheduled against game time and when
 * they are resumed, stopped or destroyed. The tests build their own engine, start routines on an
 * empty component and move time by calling Advance with a chosen frame length. Routine bodies
 * report through references to locals of the test, which the assertions read between frames. Now()
 * of the routine scheduler gives the deadline a routine was resumed for, which can lie earlier
 * than the game time of the frame that resumes it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

struct Host : Component {};

// Sets a flag when the routine's frame is destroyed, to see frames go.
struct FrameProbe {
    // Not owned; it points at a bool of the test, which is written when the probe dies.
    bool* destroyed;
    ~FrameProbe() { *destroyed = true; }
};

// Writes its results after the last wait, so a nonzero endedFrame doubles as the signal that the
// chain is done.
Routine Chain(Engine& e, int n, double step, double& endedNow, std::uint64_t& endedFrame) {
    // Each wait must count from the previous deadline, not from the frame that noticed it. At 30
    // fps a 0.04 s wait counted from frame times would take two frames, and 32 of them about 2.13
    // s instead of 1.28 s.
    for (int i = 0; i < n; ++i) co_await WaitForSeconds(step);
    endedNow = e.routines().Now();
    endedFrame = e.time().frameCount();
}

Routine CountForever(int& count, bool& frameGone) {
    // Being a local of the coroutine, the probe lives in its frame, so the flag is set even when
    // the routine is destroyed while suspended in the endless loop.
    FrameProbe probe{&frameGone};
    for (;;) {
        co_await WaitForSeconds(0.1);
        ++count;
    }
}

struct ChainCase {
    int fps;
    float scale;
};

class RoutineChainTest : public ::testing::TestWithParam<ChainCase> {};

// 32 waits of 0.04 s end at 1.28 s of game time, in the first frame whose
// game time reaches it, whatever the frame rate and time scale.
TEST_P(RoutineChainTest, DeadlineChainEndsExactlyWithinOneFrame) {
    const ChainCase c = GetParam();
    Engine engine(1);
    engine.time().SetTimeScale(c.scale);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    double endedNow = -1;
    std::uint64_t endedFrame = 0;
    host.StartRoutine(Chain(engine, 32, 0.04, endedNow, endedFrame), "chain");
    const double dt = 1.0 / c.fps;
    double previousGameTime = 0;
    double endedFrameGameTime = -1, endedFramePrevious = -1, endedReal = -1;
    // The limit of three real seconds keeps a chain that never ends from hanging the test; the
    // slowest cases need about 1.28 s.
    for (int i = 0; i < 3 * c.fps && endedFrame == 0; ++i) {
        // Read before Advance, so that this value and the time after it bracket the frame in which
        // the chain ended.
        previousGameTime = engine.time().time();
        engine.Advance(dt);
        if (endedFrame != 0) {
            endedFrameGameTime = engine.time().time();
            endedFramePrevious = previousGameTime;
            endedReal = engine.time().unscaledTime();
        }
    }
    ASSERT_NE(endedFrame, 0u) << "chain never ended";
    // The deadline itself, not the frame's time: at 30 fps and scale 1 the chain ends in frame 39,
    // at 1.3 s, yet Now() must still give 1.28.
    EXPECT_NEAR(endedNow, 1.28, 1e-9);
    EXPECT_GE(endedFrameGameTime + 1e-9, 1.28);
    EXPECT_LT(endedFramePrevious, 1.28);
    // Real time may overshoot by up to one frame. At 30 fps and scale 2 the deadline is 0.64 s and
    // frame 20 ends at 0.667 s, 0.027 s late.
    EXPECT_NEAR(endedReal, 1.28 / c.scale, dt + 1e-9);
}

// At 30 fps and scale 2 a frame covers 0.067 s of game time, more than one 0.04 s wait, so some
// frames have to complete two waits of the chain.
INSTANTIATE_TEST_SUITE_P(FrameRatesAndScales, RoutineChainTest,
                         ::testing::Values(ChainCase{30, 1}, ChainCase{60, 1}, ChainCase{144, 1}, ChainCase{30, 2},
                                           ChainCase{60, 2}, ChainCase{144, 2}));

Routine Ticks(Engine& e, const char* who, double first, double step, int n, std::vector<std::string>& log) {
    co_await WaitForSeconds(first);
    for (int i = 0; i < n; ++i) {
        // Rounding to whole milliseconds hides floating point error in the summed deadlines, so
        // 0.04 s gives "a@40" and the logs compare as exact strings.
        log.push_back(std::string(who) + "@" + std::to_string(std::lround(e.routines().Now() * 1000)));
        co_await WaitForSeconds(step);
    }
}

// Two routines whose steps interleave in game time are resumed in that order
// even when one long frame holds several steps of each (routine "a" started
// first would otherwise run all its due steps before "b" runs one); a frame
// or condition wait comes after the deadlines the frame reached.
TEST(Routine, AFramePassResumesRoutinesInTheOrderOfTheirGameTimes) {
    // At 5 fps a frame lasts 0.2 s, so all eight expected entries, the last at 160 ms, fall into
    // the first frame.
    for (int fps : {5, 30, 60, 144}) {
        SCOPED_TRACE(fps);
        Engine engine(1);
        Host& host = engine.CreateObject("host").AddComponent<Host>();
        std::vector<std::string> log;
        host.StartRoutine(Ticks(engine, "a", 0.04, 0.04, 4, log), "a");
        host.StartRoutine(Ticks(engine, "b", 0.02, 0.04, 4, log), "b");
        for (int i = 0; i < fps; ++i) engine.Advance(1.0 / fps);
        EXPECT_EQ(log, (std::vector<std::string>{"b@20", "a@40", "b@60", "a@80", "b@100", "a@120", "b@140", "a@160"}));
    }
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    bool go = false;
    // Started first, so that start order alone would test it first. The lambda takes parameters
    // instead of captures because the closure is a temporary that is gone when the routine
    // resumes, while parameters are kept in the coroutine frame.
    host.StartRoutine(
        [](bool& flag, std::vector<std::string>& out) -> Routine {
            co_await WaitUntil([&flag] { return flag; });
            out.push_back("condition");
        }(go, log),
        "condition");
    host.StartRoutine(
        [](bool& flag, std::vector<std::string>& out) -> Routine {
            co_await WaitForSeconds(0.05);
            out.push_back("deadline");
            flag = true;
        }(go, log),
        "deadline");
    // One frame passes the 0.05 s deadline, and the flag set there must already be seen by the
    // condition tested later in the same pass.
    engine.Advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"deadline", "condition"}));
}

TEST(Routine, RunsAtOnceUpToItsFirstWait) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    std::vector<int> steps;
    auto body = [](std::vector<int>& s) -> Routine {
        s.push_back(1);
        co_await NextFrame{};
        s.push_back(2);
    };
    host.StartRoutine(body(steps));
    // The first step ran inside StartRoutine, before any Advance.
    EXPECT_EQ(steps, (std::vector<int>{1}));
    engine.Advance(1.0 / 60);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST(Routine, DeactivationStopsAndDiscardsRoutines) {
    Engine engine(1);
    GameObject& parent = engine.CreateObject("parent");
    GameObject& child = engine.CreateObject("child", &parent);
    Host& host = child.AddComponent<Host>();
    int count = 0;
    bool frameGone = false;
    RoutineHandle h = host.StartRoutine(CountForever(count, frameGone), "count");
    for (int i = 0; i < 15; ++i) engine.Advance(1.0 / 60);  // 0.25 s
    // Counts fall at 0.1 and 0.2 s; the third would be due at 0.3 s.
    EXPECT_EQ(count, 2);
    parent.SetActive(false);  // deactivating an ancestor is enough
    // No Advance in between: deactivation destroys the coroutine frame at once, unlike the
    // deferred Destroy in the next test.
    EXPECT_TRUE(frameGone);
    EXPECT_FALSE(host.IsRoutineRunning(h));
    parent.SetActive(true);  // does not resume
    for (int i = 0; i < 30; ++i) engine.Advance(1.0 / 60);
    EXPECT_EQ(count, 2);
}

TEST(Routine, EndsWithItsComponentAndDisablingKeepsItRunning) {
    Engine engine(1);
    GameObject& object = engine.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    int count = 0;
    bool frameGone = false;
    host.StartRoutine(CountForever(count, frameGone), "count");
    host.SetEnabled(false);
    // The second deadline falls right on the edge of the twelfth frame, so a count of 2 also needs
    // a deadline met up to rounding to count as reached.
    for (int i = 0; i < 12; ++i) engine.Advance(1.0 / 60);  // 0.2 s
    EXPECT_EQ(count, 2) << "a disabled component's routines keep running";
    engine.Destroy(host);
    EXPECT_FALSE(frameGone) << "deferred destroy waits for the end of the frame";
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(frameGone);
    EXPECT_EQ(engine.routines().liveCount(), 0u);
}

TEST(Routine, StartingOnInactiveObjectFailsLoudly) {
    Engine engine(1);
    GameObject& object = engine.CreateObject("Sleeping One");
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    int count = 0;
    bool frameGone = false;
    try {
        host.StartRoutine(CountForever(count, frameGone), "count");
        // Reached if StartRoutine returns normally; FAIL records the failure and leaves the test.
        FAIL() << "expected a throw";
    } catch (const std::logic_error& e) {
        // The message has to name the object and the call that would make the start possible.
        EXPECT_NE(std::string(e.what()).find("Sleeping One"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("SetActive(true)"), std::string::npos) << e.what();
    }
    // A refused start must not leave an entry behind in the scheduler.
    EXPECT_EQ(engine.routines().liveCount(), 0u);
    EXPECT_EQ(count, 0);
}

// A zero wait is due at once, so resuming it within the same pass would keep this loop inside a
// single Advance forever.
TEST(Routine, ZeroWaitsInALoopYieldOncePerFrame) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    int count = 0;
    auto spin = [](int& n) -> Routine {
        for (;;) {
            co_await WaitForSeconds(0);
            ++n;
        }
    };
    host.StartRoutine(spin(count));
    EXPECT_EQ(count, 0);
    for (int i = 0; i < 5; ++i) engine.Advance(1.0 / 60);
    EXPECT_EQ(count, 5);
}

TEST(Routine, ConditionsAndWaitObjectsAreTestedFromTheNextPass) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    struct Countdown : WaitObject {
        int left;
        explicit Countdown(int n) : left(n) {}
        // The call itself counts down, so the result depends on one test per pass. With 3, the
        // wait begun in frame 3 sees 2 in frame 4, 1 in frame 5 and 0 in frame 6, where it ends.
        bool keepWaiting() override { return --left > 0; }
    };
    bool flag = true;
    std::vector<std::string> log;
    auto body = [](bool& f, std::vector<std::string>& l, Engine& e) -> Routine {
        co_await WaitUntil([&] { return f; });  // already true: still waits for the next pass
        l.push_back("until@" + std::to_string(e.time().frameCount()));
        co_await WaitWhile([&] { return f; });
        l.push_back("while@" + std::to_string(e.time().frameCount()));
        co_await Countdown(3);
        l.push_back("object@" + std::to_string(e.time().frameCount()));
    };
    host.StartRoutine(body(flag, log, engine));
    engine.Advance(0.01);  // frame 1: until resumes
    engine.Advance(0.01);  // frame 2: flag still true
    flag = false;
    engine.Advance(0.01);  // frame 3: while resumes
    for (int i = 0; i < 5; ++i) engine.Advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"until@1", "while@3", "object@6"}));
}

TEST(Routine, AwaitsOtherRoutinesAndPropagatesTheirErrors) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    auto inner = [](Engine& e, double& at) -> Routine {
        co_await WaitForSeconds(0.5);
        at = e.routines().Now();
    };
    // The awaiting routine continues from the time the inner one ended, so its own 0.25 s wait
    // ends at 0.5 + 0.25 = 0.75 s.
    auto outer = [inner](Engine& e, double& innerAt, double& outerAt) -> Routine {
        co_await inner(e, innerAt);
        co_await WaitForSeconds(0.25);
        outerAt = e.routines().Now();
    };
    double innerAt = -1, outerAt = -1;
    host.StartRoutine(outer(engine, innerAt, outerAt), "outer");
    for (int i = 0; i < 60; ++i) engine.Advance(1.0 / 60);
    EXPECT_NEAR(innerAt, 0.5, 1e-9);
    EXPECT_NEAR(outerAt, 0.75, 1e-9);

    auto failing = []() -> Routine {
        co_await WaitForSeconds(0.1);
        throw std::runtime_error("boom");
    };
    auto catching = [failing](bool& caught) -> Routine {
        try {
            // An exception that ends the awaited routine is rethrown here, in the awaiting one,
            // where an ordinary catch can handle it.
            co_await failing();
        } catch (const std::runtime_error&) {
            caught = true;
        }
    };
    bool caught = false;
    host.StartRoutine(catching(caught));
    for (int i = 0; i < 10; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(caught);

    // Uncaught: leaves Advance, the routine is gone and the engine goes on.
    host.StartRoutine(failing(), "failing");
    // Must exist before the frames run, since the failure is logged during Advance.
    ScopedLogCapture capture;
    // The throw leaves the loop early, in the frame that reaches the 0.1 s deadline.
    EXPECT_THROW(for (int i = 0; i < 10; ++i) engine.Advance(1.0 / 60), std::runtime_error);
    EXPECT_TRUE(capture.Contains("failing"));
    EXPECT_EQ(engine.routines().liveCount(), 0u);
    engine.Advance(1.0 / 60);
}

TEST(Routine, StopFromInsideAndFromOutside) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    int count = 0;
    bool frameGone = false;
    RoutineHandle forever = host.StartRoutine(CountForever(count, frameGone));
    // The handle is taken by reference because it is assigned only after StartRoutine returns,
    // when the body has already run to its first wait. That wait also keeps StopRoutine from
    // reading the handle too early.
    auto selfStop = [](Host& h, RoutineHandle& me, int& after) -> Routine {
        co_await NextFrame{};
        h.StopRoutine(me);
        ++after;  // the current run finishes; the routine never resumes
        co_await NextFrame{};
        ++after;
    };
    RoutineHandle me;
    int after = 0;
    me = host.StartRoutine(selfStop(host, me, after));
    for (int i = 0; i < 3; ++i) engine.Advance(1.0 / 60);
    // Three frames would be enough for the second increment too, had the routine been resumed
    // after stopping itself.
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(host.IsRoutineRunning(me));
    EXPECT_TRUE(host.IsRoutineRunning(forever));
    host.StopAllRoutines();
    EXPECT_TRUE(frameGone);
    EXPECT_FALSE(host.IsRoutineRunning(forever));
}

TEST(Routine, DumpListsLiveRoutinesByName) {
    Engine engine(1);
    Host& host = engine.CreateObject("Reel 3").AddComponent<Host>();
    int count = 0;
    bool frameGone = false;
    host.StartRoutine(CountForever(count, frameGone), "reel spin");
    const std::string dump = engine.DumpLive();
    EXPECT_NE(dump.find("reel spin"), std::string::npos) << dump;
    EXPECT_NE(dump.find("Reel 3"), std::string::npos) << dump;
    int hookCalls = 0;
    const int id = engine.AddDumpHook([&](std::vector<std::string>& lines) {
        ++hookCalls;
        lines.push_back("tween 'fade'");
    });
    EXPECT_NE(engine.DumpLive().find("tween 'fade'"), std::string::npos);
    engine.RemoveDumpHook(id);
    // Called just to show that a removed hook no longer runs; the count stays at 1 from the dump
    // before it.
    engine.DumpLive();
    EXPECT_EQ(hookCalls, 1);
}

TEST(Routine, RoutineStartedFromARoutineInheritsItsClock) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    double at = -1;
    auto leaf = [](Engine& e, double& t) -> Routine {
        co_await WaitForSeconds(0.03);
        t = e.routines().Now();
    };
    // Uses its captured leaf after a wait, so the closure must stay alive while the routine is
    // suspended; a named local does that.
    auto starter = [leaf](Host& h, Engine& e, double& t) -> Routine {
        co_await WaitForSeconds(0.01);
        h.StartRoutine(leaf(e, t), "leaf");
    };
    host.StartRoutine(starter(host, engine, at));
    engine.Advance(0.1);  // one long frame covers both deadlines
    // The leaf's wait counts from the starter's deadline, 0.01 + 0.03 = 0.04. Counted from the end
    // of the frame it would be due at 0.13 s and not run in this Advance.
    EXPECT_NEAR(at, 0.04, 1e-9);
}

}  // namespace
