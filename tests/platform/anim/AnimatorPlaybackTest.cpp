/*
 * Builds small state machines with AnimatorController, runs them with AnimatorPlayback and checks
 * where playback stands after a known amount of game time. The controller describes states,
 * parameters and transitions; the playback holds the current state, the parameter values and the
 * position, and changes when Advance or Play is called. Many expected numbers follow from one
 * rule: time left over in a step after a transition is played in the new state, so results do not
 * depend on frame rate. The last tests cover the controller's checks on its own construction and
 * the evaluation of animation tracks.
 */
#include "platform/anim/AnimatorPlayback.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// Playback addresses states and parameters by hash, so the tests convert names through this
// shorthand.
std::int32_t H(std::string_view s) { return AnimatorStringToHash(s); }

// Advances `seconds` of game time in frames of 1/fps (the last one shorter).
void Play(AnimatorPlayback& p, double seconds, double fps, std::vector<std::string>* events = nullptr,
         float speed = 1.0f) {
    const double frame = 1.0 / fps;
    double done = 0.0;
    auto sink = [&](const AnimationEvent& e) {
        if (events) events->push_back(e.name);
    };
    // Adding up 1/fps leaves rounding errors. The tolerance avoids an extra, almost empty frame at
    // the end, which would matter to tests that count ticks.
    while (done < seconds - 1e-12) {
        const double dt = std::min(frame, seconds - done);
        p.Advance(dt, speed, sink);
        done += dt;
    }
}

TEST(AnimatorHashTest, IsCrc32AndNamesStatesByShortAndFullPath) {
    // 0xCBF43926 is the well-known check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(static_cast<std::uint32_t>(H("123456789")), 0xCBF43926u);
    // An empty name hashes to 0, which is also the state hash reported by a playback without a
    // controller.
    EXPECT_EQ(H(""), 0);
    AnimatorController c("Window");
    c.AddState("Open", 0.5f).Tag("up");
    AnimatorPlayback p(std::make_shared<AnimatorController>(c));
    const auto info = p.CurrentStateInfo(0, 1.0f);
    EXPECT_EQ(info.fullPathHash, H("Base Layer.Open"));
    EXPECT_EQ(info.shortNameHash, H("Open"));
    EXPECT_EQ(info.tagHash, H("up"));
    EXPECT_TRUE(info.IsName("Open"));
    // The same state answers to its short name and to its path with the layer in front. Names and
    // tags are matched with case.
    EXPECT_TRUE(info.IsName("Base Layer.Open"));
    EXPECT_FALSE(info.IsName("Close"));
    EXPECT_TRUE(info.IsTag("up"));
    EXPECT_FALSE(info.IsTag("Up"));
    EXPECT_FLOAT_EQ(info.length, 0.5f);
}

// Idle (looping 1 s) --Go--> Walk (2 s, not looping) --exit 1.0--> End,
// Walk --Speed > 2.5--> Run, Idle --Mode == 3--> Special, any state
// --Stop--> Idle.
std::shared_ptr<AnimatorController> MakeMachine() {
    auto c = std::make_shared<AnimatorController>("Machine");
    c->AddTrigger("Go").AddTrigger("Stop").AddInt("Mode").AddFloat("Speed").AddBool("Ready");
    // The first state added is the one playback starts in, so the order of these calls matters.
    c->AddState("Idle", 1.0f).Loop().Tag("LotTiming");
    c->AddState("Walk", 2.0f);
    c->AddState("End", 1.0f).Tag("done");
    c->AddState("Run", 1.0f).Loop();
    c->AddState("Special", 1.0f);
    c->AddTransition("Idle", "Walk").When("Go");
    c->AddTransition("Walk", "End").ExitTime(1.0f);
    c->AddTransition("Walk", "Run").WhenFloat("Speed", AnimatorConditionMode::Greater, 2.5f);
    c->AddTransition("Idle", "Special").WhenInt("Mode", AnimatorConditionMode::Equals, 3).When("Ready");
    c->AddAnyStateTransition("Idle").When("Stop");
    return c;
}

TEST(AnimatorPlaybackTest, TransitionsOnTriggerIntFloatAndExitTimeConsumeTriggers) {
    AnimatorPlayback p(MakeMachine());
    Play(p, 0.25, 60);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Idle"));

    // Int alone is not enough while the bool is false; both together are.
    p.SetInteger(H("Mode"), 3);
    Play(p, 0.1, 60);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Idle"));
    // Mode goes back to 0 before Ready becomes true. Otherwise the next step would satisfy both
    // conditions and leave for Special, not Walk.
    p.SetInteger(H("Mode"), 0);
    p.SetBool(H("Ready"), true);

    p.SetTrigger(H("Go"));
    // The trigger is acted on at the start of the step, so all 0.5 s are spent in Walk.
    p.Advance(0.5, 1.0f, nullptr);
    auto info = p.CurrentStateInfo(0, 1);
    ASSERT_TRUE(info.IsName("Walk"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);  // entered at 0, then played 0.5 s of 2 s
    // Starts as true so that the false checked below must have come from GetBool, which reads
    // triggers as well as bools.
    bool go = true;
    p.GetBool(H("Go"), go);
    EXPECT_FALSE(go) << "the transition consumed the trigger";

    // Exit time: Walk ends at 2 s and the rest of the step is played in End.
    p.Advance(1.75, 1.0f, nullptr);
    info = p.CurrentStateInfo(0, 1);
    ASSERT_TRUE(info.IsName("End"));
    EXPECT_NEAR(info.normalizedTime, 0.25, 1e-6);
    EXPECT_TRUE(info.IsTag("done"));

    // Any state back to Idle; a float condition from Walk.
    p.SetTrigger(H("Stop"));
    // A step of zero length still evaluates transitions, which allows a state change without
    // moving time.
    p.Advance(0.0, 1.0f, nullptr);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Idle"));
    p.SetTrigger(H("Go"));
    p.Advance(0.1, 1.0f, nullptr);
    p.SetFloat(H("Speed"), 2.5f);
    p.Advance(0.1, 1.0f, nullptr);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Walk")) << "2.5 is not greater than 2.5";
    p.SetFloat(H("Speed"), 3.0f);
    // Walk has played only about 0.3 s of its 2 s, so its exit time cannot be the cause of
    // leaving; the float condition is.
    p.Advance(0.1, 1.0f, nullptr);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Run"));
}

// An integer condition is not used up like a trigger, so it stays true on later ticks. Unless a
// transition opts in with CanTransitionToSelf, an any-state transition must therefore skip the
// state that is already playing, or that state would never get past its first frame.
TEST(AnimatorPlaybackTest, AnyStateDoesNotRestartItsOwnStateUnlessAllowed) {
    auto c = std::make_shared<AnimatorController>("Hostess");
    c->AddInt("ZoraPattern");
    c->AddState("Counter", 1.0f).Loop();
    c->AddState("Cocktail", 2.0f);
    c->AddState("Hair", 2.0f);
    c->AddAnyStateTransition("Cocktail").WhenInt("ZoraPattern", AnimatorConditionMode::Equals, 2);
    c->AddAnyStateTransition("Hair").WhenInt("ZoraPattern", AnimatorConditionMode::Equals, 3).CanTransitionToSelf();
    AnimatorPlayback p(c);
    p.SetInteger(H("ZoraPattern"), 2);
    Play(p, 1.0, 60);
    auto info = p.CurrentStateInfo(0, 1);
    EXPECT_TRUE(info.IsName("Cocktail"));
    EXPECT_NEAR(info.normalizedTime, 0.5, 1e-6) << "entered once, then kept playing";
    p.SetInteger(H("ZoraPattern"), 3);
    Play(p, 1.0, 60);
    info = p.CurrentStateInfo(0, 1);
    EXPECT_TRUE(info.IsName("Hair"));
    // Hair restarts at the beginning of each tick, so only the last frame counts: 1/60 s of a 2 s
    // state.
    EXPECT_NEAR(info.normalizedTime, (1.0 / 60) / 2.0, 1e-6) << "allowed to restart itself on every tick";
}

TEST(AnimatorPlaybackTest, SameGameTimeGivesSameStateAtAnyFrameRate) {
    // A chain of exit-time transitions through a looping state with an exit
    // time below 1 and a cross-fade.
    auto c = std::make_shared<AnimatorController>("Chain");
    c->AddState("A", 0.7f);
    c->AddState("B", 0.3f).Loop();
    c->AddState("C", 1.1f).Loop();
    c->AddTransition("A", "B").ExitTime(1.0f);
    // An exit time above 1 counts loops: 2.5 loops of 0.3 s end at 0.75 s. C counts from the start
    // of the 0.2 s fade, so the fade adds nothing to the total.
    c->AddTransition("B", "C").ExitTime(2.5f).Duration(0.2f);
    c->AddTransition("C", "A").ExitTime(0.5f);
    std::vector<AnimatorStateInfo> results;
    std::vector<std::vector<std::string>> states;
    // The slowest rate has frames of about 0.143 s and the others divide time differently, so
    // transitions fall inside frames at different places.
    for (double fps : {30.0, 60.0, 144.0, 7.0}) {
        AnimatorPlayback p(c);
        Play(p, 3.3, fps);
        results.push_back(p.CurrentStateInfo(0, 1));
    }
    for (const auto& r : results) {
        EXPECT_EQ(r.fullPathHash, results[0].fullPathHash);
        EXPECT_NEAR(r.normalizedTime, results[0].normalizedTime, 1e-4);
    }
    // 0.7 s in A, 0.75 s in B (2.5 loops), then C: 3.3 - 1.45 = 1.85 s,
    // past C's exit at 0.55 s (normalized 0.5), so A again for 1.3 s: A ended
    // at 0.7 s into it and B (0.3 s loop) has 0.6 s => normalized 2.0.
    EXPECT_TRUE(results[0].fullPathHash == H("Base Layer.B"));
    EXPECT_NEAR(results[0].normalizedTime, 2.0, 1e-4);
}

TEST(AnimatorPlaybackTest, LoopingExitPointBelowOneComesOncePerLoop) {
    auto c = std::make_shared<AnimatorController>("Seam");
    c->AddBool("Leave");
    c->AddState("Loop", 1.0f).Loop();
    c->AddState("Out", 1.0f);
    c->AddTransition("Loop", "Out").ExitTime(0.5f).When("Leave");
    AnimatorPlayback p(c);
    // The point at 0.5 is passed while Leave is still false, so nothing happens there.
    p.Advance(0.7, 1.0f, nullptr);
    p.SetBool(H("Leave"), true);  // too late for this loop's point at 0.5
    // Ends at 1.4 s, short of the next exit point at 1.5 s, so the condition alone must not cause
    // the exit.
    p.Advance(0.7, 1.0f, nullptr);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Loop"));
    p.Advance(0.2, 1.0f, nullptr);  // passes 1.5
    const auto info = p.CurrentStateInfo(0, 1);
    EXPECT_TRUE(info.IsName("Out"));
    // The step ends at 1.6 s and the exit was at 1.5 s, so Out has played 0.1 s of its 1 s.
    EXPECT_NEAR(info.normalizedTime, 0.1, 1e-6);
}

TEST(AnimatorPlaybackTest, CrossFadeReportsSourceThenDestinationCountedFromItsStart) {
    auto c = std::make_shared<AnimatorController>("Fade");
    c->AddTrigger("Next");
    c->AddState("From", 1.0f).Loop();
    c->AddState("To", 2.0f);
    c->AddTransition("From", "To").When("Next").Duration(0.4f);
    AnimatorPlayback p(c);
    p.Advance(0.3, 1.0f, nullptr);
    p.SetTrigger(H("Next"));
    p.Advance(0.1, 1.0f, nullptr);
    EXPECT_TRUE(p.IsInTransition(0));
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("From"));
    EXPECT_TRUE(p.NextStateInfo(0, 1).IsName("To"));
    // The weight is the finished share of the fade: 0.1 s of 0.4 s. Until the fade is complete,
    // the source stays the current state and the destination is the next one.
    EXPECT_NEAR(p.Pose(0).weight, 0.25, 1e-6);
    // The fade needs 0.3 s more, and the remaining 0.1 s is played in To as the current state.
    p.Advance(0.4, 1.0f, nullptr);
    EXPECT_FALSE(p.IsInTransition(0));
    const auto info = p.CurrentStateInfo(0, 1);
    EXPECT_TRUE(info.IsName("To"));
    EXPECT_NEAR(info.normalizedTime, 0.25, 1e-6);  // 0.5 s since the trigger, of 2 s
}

TEST(AnimatorPlaybackTest, PlayFromNormalizedTimeAndBackwardsSpeed) {
    auto c = std::make_shared<AnimatorController>("Window");
    c->AddFloat("Speed", 1.0f);
    c->AddState("Closed", 1.0f);
    c->AddState("Open", 0.5f).SpeedParameter("Speed");
    AnimatorPlayback p(c);
    // Play takes effect at once; the position can be read before any Advance.
    ASSERT_TRUE(p.Play(H("Open"), 0, 0.5f));
    EXPECT_FLOAT_EQ(p.CurrentStateInfo(0, 1).normalizedTime, 0.5f);
    // 0.5 s in a state 0.5 s long adds a full 1 to the starting position of 0.5.
    p.Advance(0.5, 1.0f, nullptr);
    EXPECT_NEAR(p.CurrentStateInfo(0, 1).normalizedTime, 1.5, 1e-6) << "non-looping states keep counting past 1";

    // Parameter -1 plays the state backwards, as does a negative animator speed.
    p.SetFloat(H("Speed"), -1.0f);
    // Play accepts the full path as well as the short name, and a layer of -1 as well as 0.
    ASSERT_TRUE(p.Play(H("Base Layer.Open"), -1, 1.0f));
    // Half the state's length is played backwards, from 1 to 0.5.
    p.Advance(0.25, 1.0f, nullptr);
    auto info = p.CurrentStateInfo(0, 1);
    EXPECT_NEAR(info.normalizedTime, 0.5, 1e-6);
    EXPECT_FLOAT_EQ(info.speedMultiplier, -1.0f);
    p.SetFloat(H("Speed"), 1.0f);
    // The parameter is positive again and the animator speed is negative. The two multiply, so
    // playback still runs backwards, from 0.5 to 0.
    p.Advance(0.25, -1.0f, nullptr);
    // The second argument is the animator speed to report in the result; the state's own
    // multiplier comes from the parameter.
    info = p.CurrentStateInfo(0, -1);
    EXPECT_NEAR(info.normalizedTime, 0.0, 1e-6);
    EXPECT_FLOAT_EQ(info.speed, -1.0f);
    p.Advance(0.1, -1.0f, nullptr);
    EXPECT_LT(p.CurrentStateInfo(0, -1).normalizedTime, 0.0f);
    // Speed 0 holds.
    p.Advance(5.0, 0.0f, nullptr);
    // The step before this took 0.1 s off a 0.5 s state, which gives -0.2. Backwards playback is
    // not stopped at 0, and speed 0 leaves the position untouched.
    EXPECT_NEAR(p.CurrentStateInfo(0, 0).normalizedTime, -0.2, 1e-6);

    // An unknown state and a layer that does not exist are reported by a false result and not by
    // an exception.
    EXPECT_FALSE(p.Play(H("Nowhere"), 0, 0.0f));
    EXPECT_FALSE(p.Play(H("Open"), 3, 0.0f));
}

TEST(AnimatorPlaybackTest, EventsFireOncePerPassAtAnyFrameRate) {
    auto c = std::make_shared<AnimatorController>("Events");
    c->AddState("Loop", 1.0f).Loop().Event(0.0f, "start").Event(0.5f, "middle");
    c->AddState("Once", 1.0f).Event(0.25f, "quarter").Event(1.0f, "end");
    // At 1 fps one step passes several events, including a loop's wrap, and must deliver them all
    // in order. 2.75 s ends between the events at 2.5 and 3, so rounding cannot add or lose one.
    for (double fps : {30.0, 60.0, 144.0, 1.0}) {
        SCOPED_TRACE(fps);
        AnimatorPlayback p(c);
        std::vector<std::string> events;
        Play(p, 2.75, fps, &events);  // loop passes 0, 0.5, 1, 1.5, 2, 2.5
        EXPECT_EQ(events, (std::vector<std::string>{"start", "middle", "start", "middle", "start", "middle"}));
    }
    AnimatorPlayback p(c);
    std::vector<std::string> events;
    p.Play(H("Once"), 0, 0.0f);
    Play(p, 3.0, 60, &events);
    EXPECT_EQ(events, (std::vector<std::string>{"quarter", "end"})) << "not again while it holds its end";
    events.clear();
    // Starting at the end and running backwards, the event at the starting point fires first. The
    // run goes 0.5 s past the beginning without repeating anything.
    p.Play(H("Once"), 0, 1.0f);
    Play(p, 1.5, 60, &events, -1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"end", "quarter"})) << "backwards pass";
}

// Handlers run in the middle of Advance, so playback must cope with its own parameters and current
// state changing while a step is in progress.
TEST(AnimatorPlaybackTest, EventHandlerMayChangeParametersAndJump) {
    auto c = std::make_shared<AnimatorController>("Reentry");
    c->AddTrigger("Next");
    c->AddState("A", 1.0f).Event(0.5f, "half");
    c->AddState("B", 1.0f);
    c->AddTransition("A", "B").When("Next");
    AnimatorPlayback p(c);
    p.Advance(1.0, 1.0f, [&](const AnimationEvent&) { p.SetTrigger(H("Next")); });
    // Picks up the trigger if the step that set it did not, so the test does not fix when within
    // the step the transition is taken.
    p.Advance(0.0, 1.0f, nullptr);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("B"));
    p.Play(H("A"), 0, 0.0f);
    p.Advance(1.0, 1.0f, [&](const AnimationEvent&) { p.Play(H("B"), 0, 0.5f); });
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("B"));
    // The handler jumped 0.5 s into the step. The rest of that step is not played in B, or B would
    // stand at 1.0.
    EXPECT_FLOAT_EQ(p.CurrentStateInfo(0, 1).normalizedTime, 0.5f);
}

TEST(AnimatorPlaybackTest, ParametersReportMissingAndWrongTypesAndResetRestoresDefaults) {
    AnimatorPlayback p(MakeMachine());
    using R = AnimatorPlayback::ParameterResult;
    EXPECT_EQ(p.SetTrigger(H("Nope")), R::Missing);
    // A name that exists with another type is told apart from one that does not exist, and neither
    // case throws.
    EXPECT_EQ(p.SetTrigger(H("Mode")), R::WrongType);
    EXPECT_EQ(p.SetInteger(H("Speed"), 1), R::WrongType);
    EXPECT_EQ(p.SetInteger(H("Mode"), 7), R::Ok);
    int mode = 0;
    EXPECT_EQ(p.GetInteger(H("Mode"), mode), R::Ok);
    EXPECT_EQ(mode, 7);
    p.SetTrigger(H("Go"));
    p.Advance(0.5, 1.0f, nullptr);
    // Reset is called from Walk with Mode at 7, so it has to restore the starting state, its
    // position and the parameter values together.
    p.Reset();
    EXPECT_EQ(p.GetInteger(H("Mode"), mode), R::Ok);
    EXPECT_EQ(mode, 0);
    EXPECT_TRUE(p.CurrentStateInfo(0, 1).IsName("Idle"));
    EXPECT_EQ(p.CurrentStateInfo(0, 1).normalizedTime, 0.0f);

    // A playback without a controller must still answer: parameters are missing, the state hash is
    // 0 and Advance returns without effect.
    AnimatorPlayback none;
    EXPECT_EQ(none.SetTrigger(H("Go")), R::Missing);
    EXPECT_EQ(none.CurrentStateInfo(0, 1).fullPathHash, 0);
    none.Advance(1.0, 1.0f, nullptr);
}

// Construction mistakes are reported at the call that makes them, as invalid_argument. The message
// must name the controller and contain a hint particular to the mistake, which is what fragment
// holds.
TEST(AnimatorControllerTest, BuildingMistakesThrowWithTheFix) {
    struct Case {
        const char* what;
        std::function<void(AnimatorController&)> build;
        const char* fragment;
    };
    const Case cases[] = {
        {"unknown parameter", [](auto& c) { c.AddTransition("A", "B").When("Go"); }, "declare it first"},
        {"unknown state", [](auto& c) { c.AddTransition("A", "Z"); }, "add the state before"},
        {"int used as trigger", [](auto& c) { c.AddTransition("A", "B").When("Mode"); }, "use WhenInt"},
        {"trigger compared", [](auto& c) { c.AddTransition("A", "B").WhenInt("T", AnimatorConditionMode::Equals, 1); },
         "use When/WhenNot"},
        {"duplicate state", [](auto& c) { c.AddState("A", 1.0f); }, "declared twice"},
        {"zero length", [](auto& c) { c.AddState("Z", 0.0f); }, "positive length"},
        {"event outside", [](auto& c) { c.AddState("Z", 1.0f).Event(2.0f, "late"); }, "within the state's length"},
        {"exit time on any state", [](auto& c) { c.AddAnyStateTransition("A").ExitTime(1.0f); }, "cannot have an exit"},
        {"duplicate parameter", [](auto& c) { c.AddBool("Mode"); }, "declared twice"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // A new controller for each case, so that whatever a failed call left behind cannot affect
        // the next one.
        AnimatorController c("Probe");
        c.AddInt("Mode").AddTrigger("T");
        c.AddState("A", 1.0f);
        c.AddState("B", 1.0f);
        try {
            k.build(c);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("animator controller 'Probe'"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(k.fragment), std::string::npos) << e.what();
        }
    }
}

TEST(AnimationTrackTest, LinearBetweenKeysStepForSpritesAndActiveHeldOutside) {
    AnimationTrack x("Body", AnimatedProperty::LocalPositionX);
    // The keys are added out of order on purpose; evaluation depends on their times and not on the
    // order of the calls.
    x.AddKey(1.0f, 10.0f).AddKey(0.0f, 0.0f).AddKey(2.0f, 0.0f);
    EXPECT_FLOAT_EQ(x.Evaluate(-1.0f), 0.0f);
    // A quarter of the way from 0 to 10 is 2.5. The next check is halfway from 10 back to 0, which
    // is 5.
    EXPECT_FLOAT_EQ(x.Evaluate(0.25f), 2.5f);
    EXPECT_FLOAT_EQ(x.Evaluate(1.5f), 5.0f);
    EXPECT_FLOAT_EQ(x.Evaluate(9.0f), 0.0f);
    // A time can hold one key, so the count below stays at 3 and the later value wins.
    x.AddKey(1.0f, 20.0f);  // replaces the key at 1 s
    EXPECT_EQ(x.Keys().size(), 3u);
    EXPECT_FLOAT_EQ(x.Evaluate(1.0f), 20.0f);

    AnimationTrack sprite("", AnimatedProperty::SpriteName);
    sprite.AddSpriteKey(0.0f, "frame0").AddSpriteKey(0.1f, "frame1");
    EXPECT_EQ(sprite.SpriteAt(0.099f), "frame0");
    // A step takes effect exactly at its key's time, and just before it the old sprite still
    // shows.
    EXPECT_EQ(sprite.SpriteAt(0.1f), "frame1");
    EXPECT_EQ(sprite.SpriteAt(5.0f), "frame1");
    // A sprite track holds names, so a numeric key is refused when it is added.
    EXPECT_THROW(sprite.AddKey(0.2f, 1.0f), std::invalid_argument);

    AnimationTrack active("Glow", AnimatedProperty::Active);
    // Active is an on/off value, so it switches at its keys; interpolating would give a
    // meaningless 0.2 at 0.9 s.
    active.AddKey(0.5f, 1.0f).AddKey(1.0f, 0.0f);
    EXPECT_EQ(active.Evaluate(0.2f), 1.0f) << "before the first key: the first key's value";
    EXPECT_EQ(active.Evaluate(0.9f), 1.0f) << "stepped, not interpolated";
    EXPECT_EQ(active.Evaluate(1.0f), 0.0f);
}

}  // namespace
}  // namespace platform
