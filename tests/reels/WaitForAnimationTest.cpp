#include "reels/WaitForAnimation.h"

#include "platform/anim/AnimationServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace platform;

// A window whose open animation is scaled by the float "Speed"; -1 plays it
// backwards to close it.
RuntimeAnimatorController MakeWindow() {
    auto c = std::make_shared<AnimatorController>("Window");
    c->AddFloat("Speed", 1.0f).AddTrigger("Hide");
    c->AddState("Open", 0.5f).SpeedParameter("Speed");
    c->AddState("Hidden", 1.0f);
    c->AddTransition("Open", "Hidden").When("Hide");
    return c;
}

struct Closer : Cloneable<Closer> {
    Animator* animator = nullptr;
    float finish = 0.0f;
    double endedAt = -1.0;
    Routine Close() {
        co_await WaitForAnimation(*animator, 0, finish);
        endedAt = engine().time().time();
    }
};

class WaitForAnimationTest : public ::testing::Test {
protected:
    Engine engine{1};
    AnimationServices animation{engine};
    GameObject& window = engine.CreateObject("TermsWindow");
    Animator& animator = window.AddComponent<Animator>(MakeWindow());
    Closer& closer = window.AddComponent<Closer>();

    void Frames(int n, double fps = 60.0) {
        for (int i = 0; i < n; ++i) engine.Advance(1.0 / fps);
    }
};

TEST_F(WaitForAnimationTest, BackwardsAnimationEndsTheWaitAtItsStart) {
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        Engine e(1);
        AnimationServices services(e);
        GameObject& w = e.CreateObject("Ver1030UserCautionWindow");
        auto& a = w.AddComponent<Animator>(MakeWindow());
        auto& c = w.AddComponent<Closer>();
        for (int i = 0; i < static_cast<int>(fps); ++i) e.Advance(1.0 / fps);  // open, 1 s: normalized 2
        // The close routine: reverse from the end of the open animation.
        a.SetFloat("Speed", -1.0f);
        const auto open = a.GetCurrentAnimatorStateInfo(0);
        ASSERT_GE(open.normalizedTime, 1.0f);
        a.Play(open.fullPathHash, 0, 1.0f);
        c.animator = &a;
        const double start = e.time().time();
        c.StartRoutine(c.Close(), "close window");
        while (c.endedAt < 0.0 && e.time().time() < start + 2.0) e.Advance(1.0 / fps);
        ASSERT_GE(c.endedAt, 0.0) << "the wait never ended";
        // 0.5 s back to the start, seen within a frame or two (the animator
        // ticks after the routine pass that tests the wait).
        EXPECT_GE(c.endedAt - start, 0.5 - 1e-9);
        EXPECT_LE(c.endedAt - start, 0.5 + 2.0 / fps + 1e-9);
        EXPECT_LE(a.GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    }
}

TEST_F(WaitForAnimationTest, ForwardAnimationKeepsWaitingUntilTheStateChanges) {
    closer.animator = &animator;
    Frames(10);
    closer.StartRoutine(closer.Close(), "close");
    Frames(300);  // plays forwards: its time only grows
    EXPECT_LT(closer.endedAt, 0.0);
    animator.SetTrigger("Hide");
    Frames(3);
    EXPECT_GE(closer.endedAt, 0.0);
}

TEST_F(WaitForAnimationTest, FinishTimeAboveZeroAndDestroyedAnimatorEndTheWait) {
    animator.SetFloat("Speed", -1.0f);
    animator.Play("Open", 0, 1.0f);
    WaitForAnimation halfway(animator, 0, 0.5f);
    EXPECT_TRUE(halfway.keepWaiting());
    Frames(16);  // just over 0.25 s back: normalized below 0.5
    EXPECT_FALSE(halfway.keepWaiting());

    GameObject& other = engine.CreateObject("Other");
    auto& gone = other.AddComponent<Animator>(MakeWindow());
    WaitForAnimation orphan(gone, 0, 0.0f);
    Frames(1);
    EXPECT_TRUE(orphan.keepWaiting());
    engine.Destroy(other);
    Frames(1);
    EXPECT_FALSE(orphan.keepWaiting());
}

}  // namespace
