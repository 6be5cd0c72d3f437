/*
 * Pins down which hooks the engine calls on components, in what order and how often. Recorder
 * components append each hook to a log owned by the test, the test advances the engine by chosen
 * time steps, and the log is compared with the expected sequence. The fixed step is 0.02 s of game
 * time, so the size of each Advance decides whether FixedUpdate appears. Many tests clear the log
 * after setup so that just the frames of interest are compared.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Engine.h"

using namespace platform;

namespace {

// Records every hook as "name:Hook" into a shared log.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    std::string name;
    Recorder(std::vector<std::string>& l, std::string n) : log(&l), name(std::move(n)) {}
    void Note(const char* hook) { log->push_back(name + ":" + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

// Counts fixed steps and notes what the clock reads inside each one, so that both the number and
// the timing can be checked.
struct FixedCounter : Component {
    int steps = 0;
    std::vector<double> times;
    void FixedUpdate() override {
        ++steps;
        times.push_back(engine().time().time());
    }
};

// Matches on the colon plus the hook name, so filtering "Update" keeps "LateUpdate" and
// "FixedUpdate" entries. Those need their own call.
std::vector<std::string> Without(const std::vector<std::string>& log, const std::string& hook) {
    std::vector<std::string> out;
    for (const auto& l : log) {
        if (l.find(":" + hook) == std::string::npos) out.push_back(l);
    }
    return out;
}

TEST(ComponentLifecycle, FirstFrameOrder) {
    Engine engine(1);
    std::vector<std::string> log;
    GameObject& object = engine.CreateObject("o");
    object.AddComponent<Recorder>(log, "a");
    object.AddComponent<Recorder>(log, "b");
    EXPECT_EQ(log, (std::vector<std::string>{"a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable"}));
    log.clear();
    engine.Advance(0.02);  // exactly one fixed step
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "b:Start", "a:FixedUpdate", "b:FixedUpdate", "a:Update",
                                             "b:Update", "a:LateUpdate", "b:LateUpdate"}));
    log.clear();
    engine.Advance(0.01);  // no fixed step due: Start is not repeated
    EXPECT_EQ(log, (std::vector<std::string>{"a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"}));
}

TEST(ComponentLifecycle, StartsBeforeFirstUpdateWhenNoFixedStepIsDue) {
    Engine engine(1);
    std::vector<std::string> log;
    engine.CreateObject("o").AddComponent<Recorder>(log, "a");
    log.clear();
    // A quarter of a fixed step, so Start can't depend on FixedUpdate being due.
    engine.Advance(0.005);
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
}

// Adds a Recorder during its own Update (once).
struct Spawner : Component {
    std::vector<std::string>* log;
    bool done = false;
    explicit Spawner(std::vector<std::string>& l) : log(&l) {}
    void Update() override {
        // Without this guard a further Recorder would be added on every frame.
        if (done) return;
        done = true;
        gameObject().AddComponent<Recorder>(*log, "late");
    }
};

TEST(ComponentLifecycle, ComponentAddedDuringAPassStartsOnTheNextPass) {
    Engine engine(1);
    std::vector<std::string> log;
    GameObject& object = engine.CreateObject("o");
    object.AddComponent<Spawner>(log);
    engine.Advance(0.01);
    // Woken at once, but not updated in the pass that added it.
    EXPECT_EQ(Without(log, "LateUpdate"), (std::vector<std::string>{"late:Awake", "late:OnEnable"}));
    EXPECT_EQ(log.size(), 2u) << "no LateUpdate before Start";
    log.clear();
    // The two frames of 0.01 add up to one fixed step, which makes FixedUpdate the first pass
    // after the component was added. Start therefore comes before it and not before Update.
    engine.Advance(0.01);  // next frame's fixed step (0.02) is the next pass
    EXPECT_EQ(log, (std::vector<std::string>{"late:Start", "late:FixedUpdate", "late:Update", "late:LateUpdate"}));
}

TEST(ComponentLifecycle, InactiveObjectWakesOnActivation) {
    Engine engine(1);
    std::vector<std::string> log;
    GameObject& parent = engine.CreateObject("p");
    // Done before the child exists, so its Recorder is added under an inactive parent and its
    // Awake is held back.
    parent.SetActive(false);
    GameObject& child = engine.CreateObject("c", &parent);
    child.AddComponent<Recorder>(log, "c");
    engine.Advance(0.02);
    EXPECT_TRUE(log.empty());
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
    log.clear();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:OnDisable", "c:OnEnable"})) << "Awake only once";
}

TEST(ComponentLifecycle, DisabledComponentGetsNoCallsAndStartsWhenEnabled) {
    Engine engine(1);
    std::vector<std::string> log;
    Recorder& r = engine.CreateObject("o").AddComponent<Recorder>(log, "r");
    r.SetEnabled(false);
    log.clear();
    // Long enough for two fixed steps, so the empty log covers FixedUpdate as well as the
    // per-frame hooks.
    engine.Advance(0.04);
    EXPECT_TRUE(log.empty());
    r.SetEnabled(true);
    // The earlier 0.04 s used up its two steps exactly, which leaves 0.005 s and no FixedUpdate in
    // the expected log.
    engine.Advance(0.005);
    EXPECT_EQ(log, (std::vector<std::string>{"r:OnEnable", "r:Start", "r:Update", "r:LateUpdate"}));
}

struct FixedCase {
    int fps;
    float scale;
    int expectedSteps;
};

class FixedStepTest : public ::testing::TestWithParam<FixedCase> {};

// Runs one real second at the given frame rate. At 60 fps and scale 2, that is 2 s of game time,
// or 2 / 0.02 = 100 steps. The repeated sum of 1/fps may miss the whole second by a rounding
// error, and the step count must not suffer from it.
TEST_P(FixedStepTest, StepsPerRealSecondFollowTheTimeScale) {
    const FixedCase c = GetParam();
    Engine engine(1);
    engine.time().SetTimeScale(c.scale);
    FixedCounter& counter = engine.CreateObject("o").AddComponent<FixedCounter>();
    for (int i = 0; i < c.fps; ++i) engine.Advance(1.0 / c.fps);
    EXPECT_EQ(counter.steps, c.expectedSteps);
    // During a fixed step the clock reads the step's own exact time.
    for (std::size_t i = 0; i < counter.times.size(); ++i) {
        EXPECT_NEAR(counter.times[i], 0.02 * static_cast<double>(i + 1), 1e-9);
    }
}

// The rates include 144 fps, where most frames have no fixed step, and 30 fps at scale 2, where a
// frame has several. Scale 0 stops game time, so no step runs.
INSTANTIATE_TEST_SUITE_P(Rates, FixedStepTest,
                         ::testing::Values(FixedCase{60, 1, 50}, FixedCase{30, 1, 50}, FixedCase{144, 1, 50},
                                           FixedCase{60, 2, 100}, FixedCase{30, 2, 100}, FixedCase{60, 0, 0}));

TEST(ComponentLifecycle, LongFrameIsCappedAndTheBacklogDropped) {
    Engine engine(1);
    FixedCounter& counter = engine.CreateObject("o").AddComponent<FixedCounter>();
    engine.Advance(1.0);
    // One second makes 50 steps due. Eight run in the frame and the other 42 are counted as
    // dropped.
    EXPECT_EQ(counter.steps, 8);
    EXPECT_EQ(engine.time().droppedFixedSteps(), 42u);
    engine.Advance(0.02);
    EXPECT_EQ(counter.steps, 9) << "no snowball after the stall";
    // Dropped steps still move the fixed clock: 50 * 0.02 for the long frame plus 0.02 for the
    // next one. Counting just the nine steps that ran would give 0.18.
    EXPECT_NEAR(engine.time().fixedTime(), 1.02, 1e-9);
}

TEST(ComponentLifecycle, QuitNotifiesEveryLiveComponentOnce) {
    Engine engine(1);
    std::vector<std::string> log;
    engine.CreateObject("a").AddComponent<Recorder>(log, "a");
    GameObject& b = engine.CreateObject("b");
    b.AddComponent<Recorder>(log, "b");
    b.SetActive(false);  // awake but inactive: still told
    engine.Advance(0.01);
    log.clear();
    engine.Quit();
    EXPECT_TRUE(engine.QuitRequested());
    // Two frames after the request, to show that the notice is not repeated on the second.
    engine.Advance(0.01);
    engine.Advance(0.01);
    // Strips the ordinary per-frame hooks, since the test is about the quit notice and not about
    // how the rest of the frame behaves.
    const auto quits = Without(Without(Without(log, "Update"), "LateUpdate"), "FixedUpdate");
    EXPECT_EQ(quits, (std::vector<std::string>{"a:OnApplicationQuit", "b:OnApplicationQuit"}));
    log.clear();
    engine.Shutdown();
    // Component b had its OnDisable when its object was deactivated, before the log was cleared,
    // so shutdown sends it OnDestroy alone.
    EXPECT_EQ(log, (std::vector<std::string>{"a:OnDisable", "a:OnDestroy", "b:OnDestroy"}));
}

}  // namespace

namespace {

// In its Update, destroys `victim` at once and deactivates `sleeper`.
struct Saboteur : Component {
    // Both pointers are optional and are set by the test after the other objects exist. The
    // component must be created before its targets so that its Update comes ahead of theirs in the
    // pass.
    Component* victim = nullptr;
    GameObject* sleeper = nullptr;
    bool done = false;
    void Update() override {
        if (done) return;
        done = true;
        if (victim) engine().DestroyImmediate(*victim);
        if (sleeper) sleeper->SetActive(false);
    }
};

TEST(ComponentLifecycle, ChangesDuringAPassTakeEffectAtOnceForLaterComponents) {
    Engine engine(1);
    std::vector<std::string> log;
    GameObject& a = engine.CreateObject("a");
    Saboteur& saboteur = a.AddComponent<Saboteur>();
    Recorder& victim = engine.CreateObject("v").AddComponent<Recorder>(log, "victim");
    GameObject& sleeper = engine.CreateObject("s");
    sleeper.AddComponent<Recorder>(log, "sleeper");
    engine.CreateObject("w").AddComponent<Recorder>(log, "witness");
    saboteur.victim = &victim;
    saboteur.sleeper = &sleeper;
    log.clear();
    engine.Advance(0.01);
    // Neither the victim nor the sleeper reaches its Update, though both were due in this pass.
    // The witness, created last, shows that the pass carries on after the changes. Start is
    // filtered out because it ran for all of them before the Update pass.
    EXPECT_EQ(Without(Without(log, "Start"), "LateUpdate"),
              (std::vector<std::string>{"victim:OnDisable", "victim:OnDestroy", "sleeper:OnDisable", "witness:Update"}));
    // Four components were added and one destroyed. The sleeper's Recorder is inactive but stays
    // registered.
    EXPECT_EQ(engine.registeredComponentCount(), 3u);
    log.clear();
    // This frame brings the total to 0.02 s and so adds a fixed step, which is why FixedUpdate is
    // filtered here and not above.
    engine.Advance(0.01);
    EXPECT_EQ(Without(Without(log, "LateUpdate"), "FixedUpdate"), (std::vector<std::string>{"witness:Update"}));
}

}  // namespace
