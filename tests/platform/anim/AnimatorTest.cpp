/*
 * Drives an Animator on a small figure through an Engine and checks what its state machine writes
 * to the figure's objects. MakeFigure builds the controller, MakeFigureObject builds objects whose
 * names match the controller's track paths, and the fixture's Run steps the engine in equal
 * frames. The tests set a parameter or change the object, advance game time, then read transforms,
 * probes and state info. An engine needs its AnimationServices before an Animator is added.
 * Expected numbers come from the game time spent in a state, not from the number of frames.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Log.h"
#include "platform/time/RoutineWaits.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
namespace {

// A drawn thing that remembers the sprite it was given.
class SpriteProbe : public Cloneable<SpriteProbe, Graphic> {
public:
    // The view is copied into an owned string, so the probe can be read after the caller's buffer
    // is gone.
    void SetSpriteName(std::string_view name) override {
        sprite = std::string(name);
        ++changes;
    }
    std::string SpriteName() const override { return sprite; }
    std::string sprite;
    int changes = 0;
};

// Stores each event as name and parameter joined by a colon, so one vector comparison checks
// content, order and count.
class EventProbe : public Cloneable<EventProbe>, public AnimationEventReceiver {
public:
    void OnAnimationEvent(const AnimationEvent& e) override { names.push_back(e.name + ":" + e.stringParameter); }
    std::vector<std::string> names;
};

// A hostess-like figure: "Arm" swings (position x and rotation), "Glow"
// fades in and blinks on, "Face" flips sprite frames; Idle loops, Wave
// plays once on a trigger and returns by exit time.
RuntimeAnimatorController MakeFigure() {
    auto c = std::make_shared<AnimatorController>("Figure");
    c->AddTrigger("Wave").AddInt("Pattern");
    auto idle = c->AddState("Idle", 1.0f).Loop().Tag("LotTiming");
    // The arm moves 4 units a second out and then back, so a loop ends where it began; 1/3 s into
    // a loop x is 4/3.
    idle.Track("Arm", AnimatedProperty::LocalPositionX).AddKey(0.0f, 0.0f).AddKey(0.5f, 2.0f).AddKey(1.0f, 0.0f);
    // Names cannot be blended, so face_0 stays until the key at 0.5 s is reached.
    idle.Track("Face", AnimatedProperty::SpriteName).AddSpriteKey(0.0f, "face_0").AddSpriteKey(0.5f, "face_1");
    idle.Event(0.5f, "Blink", "eyes");
    auto wave = c->AddState("Wave", 2.0f).Tag("Motion");
    // 45 degrees a second. Wave has no position track, which lets a test see what Idle left
    // behind.
    wave.Track("Arm", AnimatedProperty::RotationZ).AddKey(0.0f, 0.0f).AddKey(2.0f, 90.0f);
    wave.Track("Glow", AnimatedProperty::ColorA).AddKey(0.0f, 0.0f).AddKey(1.0f, 1.0f);
    // Active is keyed as a number, 0 for off and 1 for on. Both Glow tracks have their last key by
    // 1 s and must hold that value for the rest of the state.
    wave.Track("Glow", AnimatedProperty::Active).AddKey(0.0f, 0.0f).AddKey(0.5f, 1.0f);
    c->AddTransition("Idle", "Wave").When("Wave");
    // Exit time counts in state lengths, not seconds: 1.0 is the end of the 2 s state, so the
    // figure is still in Wave after 1.5 s.
    c->AddTransition("Wave", "Idle").ExitTime(1.0f);
    return c;
}

GameObject& MakeFigureObject(Engine& engine) {
    GameObject& root = engine.CreateObject("Zoraya_mot_03");
    engine.CreateObject("Arm", &root);
    // Face and Glow carry the component their tracks write to, a sprite name and a colour; Arm
    // needs only its transform.
    engine.CreateObject("Face", &root).AddComponent<SpriteProbe>();
    engine.CreateObject("Glow", &root).AddComponent<Graphic>();
    root.AddComponent<Animator>(MakeFigure());
    return root;
}

class AnimatorTest : public ::testing::Test {
protected:
    // Declared first because the services take a reference to it. Members are destroyed in reverse
    // order, so the services go before the engine.
    Engine engine{1};
    AnimationServices animation{engine};

    // Hides the free function of the same name inside the fixture's tests, so a test that passes
    // its own engine has to write platform:: in front.
    GameObject& MakeFigureObject() { return platform::MakeFigureObject(engine); }
    void Run(double seconds, double fps) {
        // Rounded rather than truncated, so a product that lands a hair below a whole number does
        // not lose a frame. 2.6 s at 60 fps gives 156 frames.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
};

TEST_F(AnimatorTest, TracksFollowGameTimeAtAnyFrameRate) {
    struct Seen {
        float armX, armRot, glowAlpha, normalized;
        bool glowActive;
        std::string face;
    };
    std::vector<Seen> seen;
    // Each rate gets its own engine, so each run starts at time zero. The two stretches are 40 and
    // 45 frames at 30 fps, 80 and 90 at 60, 192 and 216 at 144.
    for (double fps : {30.0, 60.0, 144.0}) {
        Engine e(1);
        AnimationServices services(e);
        GameObject& root = e.CreateObject("Figure");
        GameObject& arm = e.CreateObject("Arm", &root);
        GameObject& face = e.CreateObject("Face", &root);
        auto& sprite = face.AddComponent<SpriteProbe>();
        GameObject& glow = e.CreateObject("Glow", &root);
        auto& glowGraphic = glow.AddComponent<Graphic>();
        auto& animator = root.AddComponent<Animator>(MakeFigure());
        // Whole frames at all three rates: 4/3 s, then 1.5 s more.
        for (int i = 0; i < static_cast<int>(std::lround(4.0 / 3.0 * fps)); ++i) e.Advance(1.0 / fps);
        // Set between frames, so Wave counts from the current game time of 4/3 s.
        animator.SetTrigger("Wave");
        for (int i = 0; i < static_cast<int>(std::lround(1.5 * fps)); ++i) e.Advance(1.0 / fps);
        // Wave has played 1.5 s of 2.
        seen.push_back({arm.transform().localPosition.x, arm.transform().localRotation.z, glowGraphic.color.a,
                        animator.GetCurrentAnimatorStateInfo(0).normalizedTime, glow.activeSelf(), sprite.sprite});
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsTag("Motion"));
    }
    for (const auto& s : seen) {
        EXPECT_NEAR(s.normalized, 0.75f, 1e-4);
        EXPECT_NEAR(s.armRot, 67.5f, 1e-3);
        EXPECT_EQ(s.glowAlpha, 1.0f);
        EXPECT_TRUE(s.glowActive);
        // Idle's values stay as Idle left them at 4/3 s (x = 4/3, face_0).
        EXPECT_NEAR(s.armX, 4.0f / 3.0f, 1e-3);
        EXPECT_EQ(s.face, "face_0");
    }
}

TEST_F(AnimatorTest, ParameterSetInARoutineTakesEffectAtItsDeadline) {
    // A routine waits 0.3 s and fires the trigger; at 7 fps the frame comes
    // 0.043 s later, but the state counts from 0.3 s all the same.
    struct Driver : Cloneable<Driver> {
        // Has to be set before the routine resumes from its wait, since Go() uses it unchecked.
        Animator* animator = nullptr;
        Routine Go() {
            co_await WaitForSeconds(0.3);
            animator->SetTrigger("Wave");
        }
    };
    for (double fps : {7.0, 60.0}) {
        Engine e(1);
        AnimationServices services(e);
        GameObject& root = platform::MakeFigureObject(e);
        auto& animator = *root.GetComponent<Animator>();
        auto& driver = root.AddComponent<Driver>();
        driver.animator = &animator;
        driver.StartRoutine(driver.Go(), "wave later");
        for (int i = 0; i < static_cast<int>(std::lround(1.0 * fps)); ++i) e.Advance(1.0 / fps);
        const auto info = animator.GetCurrentAnimatorStateInfo(0);
        EXPECT_TRUE(info.IsName("Wave"));
        // At 1.0 s Wave has run 0.7 s of its 2 s, so 0.35 at both rates. Counting from the frame
        // that resumed the routine would give less at 7 fps.
        EXPECT_NEAR(info.normalizedTime, 0.7 / 2.0, 1e-4) << fps << " fps";
    }
}

TEST_F(AnimatorTest, EventsReachTheCallbackAndReceiversOncePerLoop) {
    GameObject& root = MakeFigureObject();
    auto& receiver = root.AddComponent<EventProbe>();
    auto& animator = *root.GetComponent<Animator>();
    int calls = 0;
    // The callback and the receiver component are two routes for the same event, and both must see
    // it once per loop.
    animator.onEvent = [&](const AnimationEvent& e) {
        EXPECT_EQ(e.name, "Blink");
        ++calls;
    };
    Run(2.6, 60);  // passes 0.5, 1.5, 2.5
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(receiver.names, (std::vector<std::string>{"Blink:eyes", "Blink:eyes", "Blink:eyes"}));
}

TEST_F(AnimatorTest, DeactivatingResetsSoTheAnimationPlaysAgainFromItsStart) {
    GameObject& root = MakeFigureObject();
    auto& animator = *root.GetComponent<Animator>();
    // A value other than 0, so the check after reactivation can tell that parameters are reset
    // along with the state.
    animator.SetInteger("Pattern", 4);
    animator.SetTrigger("Wave");
    Run(0.5, 60);
    ASSERT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Wave"));
    root.SetActive(false);
    Run(0.5, 60);  // inactive: nothing plays
    root.SetActive(true);
    // Read before any further Advance: the reset has to show as soon as the object is active
    // again.
    EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    EXPECT_EQ(animator.GetInteger("Pattern"), 0);
    Run(0.25, 60);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-4);
}

TEST_F(AnimatorTest, ReplacingTheControllerStartsOverAndTheSameOneChangesNothing) {
    GameObject& root = MakeFigureObject();
    auto& animator = *root.GetComponent<Animator>();
    const auto figure = animator.runtimeAnimatorController();
    Run(0.5, 60);
    // Handing over the controller already in use must not restart it: 0.5 s into the 1 s Idle
    // stays 0.5.
    animator.SetRuntimeAnimatorController(figure);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);

    auto darts = std::make_shared<AnimatorController>("Darts");
    darts->AddInt("ThrowPat");
    // The figure's own Idle state is tagged LotTiming, so a match on the tag Idle proves that the
    // new controller is in charge.
    darts->AddState("Stand", 3.0f).Tag("Idle");
    animator.SetRuntimeAnimatorController(darts);
    auto info = animator.GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsTag("Idle"));
    EXPECT_EQ(info.normalizedTime, 0.0f);
    Run(1.5, 60);
    EXPECT_NEAR(animator.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4);
    animator.SetInteger("ThrowPat", 2);
    EXPECT_EQ(animator.GetInteger("ThrowPat"), 2);
}

TEST_F(AnimatorTest, CrossFadeBlendsFromWhereTheObjectWas) {
    auto c = std::make_shared<AnimatorController>("Fade");
    c->AddTrigger("Go");
    // An empty path means the animator's own object. Rest animates only x and Big only y, so Rest
    // offers no y to blend from and the fade has to start at the object's own y of 1.
    c->AddState("Rest", 1.0f).Track("", AnimatedProperty::LocalScaleX).AddKey(0.0f, 1.0f);
    c->AddState("Big", 1.0f).Track("", AnimatedProperty::LocalScaleY).AddKey(0.0f, 3.0f);
    c->AddTransition("Rest", "Big").When("Go").Duration(0.5f);
    GameObject& obj = engine.CreateObject("Logo");
    obj.transform().localScale = {1.0f, 1.0f, 1.0f};
    auto& animator = obj.AddComponent<Animator>(c);
    engine.Advance(0.1);
    animator.SetTrigger("Go");
    engine.Advance(0.25);
    EXPECT_TRUE(animator.IsInTransition(0));
    EXPECT_NEAR(obj.transform().localScale.y, 2.0f, 1e-4);  // halfway from 1 to 3
    engine.Advance(0.25);
    EXPECT_FALSE(animator.IsInTransition(0));
    EXPECT_NEAR(obj.transform().localScale.y, 3.0f, 1e-4);
}

TEST_F(AnimatorTest, MisuseIsReportedOnceAndMissingTargetsAreSkipped) {
    ScopedLogCapture log;
    GameObject& root = engine.CreateObject("Lonely");  // none of the figure's children exist
    auto& animator = root.AddComponent<Animator>(MakeFigure());
    animator.SetTrigger("Dance1");
    animator.SetTrigger("Dance1");
    animator.SetTrigger("Pattern");
    animator.Play("Nowhere", 0, 0.0f);
    Run(0.5, 60);
    EXPECT_EQ(log.Count("has no parameter 'Dance1'"), 1);
    EXPECT_EQ(log.Count("'Pattern' of controller 'Figure' is not a trigger"), 1);
    EXPECT_EQ(log.Count("has no state 'Nowhere'"), 1);
    // The run lasts 30 frames and Idle animates Arm throughout, yet the missing object is logged
    // once.
    EXPECT_EQ(log.Count("no object at 'Arm'"), 1);

    // A target destroyed while animated is left alone.
    GameObject& figure = MakeFigureObject();
    engine.Destroy(*figure.Find("Arm"));
    Run(0.5, 60);

    Engine bare(1);
    GameObject& obj = bare.CreateObject("NoServices");
    // Without AnimationServices on the engine, adding an Animator throws at once.
    EXPECT_THROW(obj.AddComponent<Animator>(MakeFigure()), std::logic_error);
}

TEST_F(AnimatorTest, InstantiatedCopiesAnimateTheirOwnChildren) {
    GameObject& original = MakeFigureObject();
    GameObject& copy = engine.Instantiate(original);
    auto& copyAnimator = *copy.GetComponent<Animator>();
    // The controller is shared by pointer, while the parameters and the current state belong to
    // each Animator, so the trigger on the copy must not reach the original.
    EXPECT_EQ(copyAnimator.runtimeAnimatorController(), original.GetComponent<Animator>()->runtimeAnimatorController());
    copyAnimator.SetTrigger("Wave");
    Run(1.0, 60);
    EXPECT_NEAR(copy.Find("Arm")->transform().localRotation.z, 45.0f, 1e-3);
    EXPECT_EQ(original.Find("Arm")->transform().localRotation.z, 0.0f);
    EXPECT_TRUE(original.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, LiveDumpListsAnimatorStates) {
    MakeFigureObject();
    Run(0.25, 60);
    const std::string dump = engine.DumpLive();
    // Idle lasts 1 s, so 0.25 s reads the same in seconds and in state lengths.
    EXPECT_NE(dump.find("animator Zoraya_mot_03: Base Layer: Idle t=0.250"), std::string::npos) << dump;
}

}  // namespace
}  // namespace platform
