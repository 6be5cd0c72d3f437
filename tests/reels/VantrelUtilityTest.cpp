/*
 * Checks when a delayed callback fires: on a later engine step, in scaled game time, and once.
 * Start hands the DelayAction routine to a Host component, so the callback lives only as long as
 * that component stays active and alive.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "reels/VantrelUtility.h"

using namespace platform;

namespace {

struct Host : Component {};

class DelayActionTest : public ::testing::Test {
protected:
    Engine engine{1};
    GameObject& object = engine.CreateObject("SlotMachine");
    Host& host = object.AddComponent<Host>();
    int calls = 0;
    void Start(float delay) { host.StartRoutine(Vantrel::Utility::DelayAction(delay, [this] { ++calls; }), "delay"); }
};

TEST_F(DelayActionTest, ZeroCallsBackAtTheNextRoutinePassNotAtOnce) {
    Start(0.0f);
    EXPECT_EQ(calls, 0);
    engine.Advance(1.0 / 60);
    EXPECT_EQ(calls, 1);
    engine.Advance(1.0 / 60);
    EXPECT_EQ(calls, 1) << "once only";
}

TEST_F(DelayActionTest, OneSecondAtDoubleSpeedTakesHalfARealSecond) {
    engine.time().SetTimeScale(2);
    Start(1.0f);
    for (int i = 0; i < 29; ++i) engine.Advance(1.0 / 60);  // 0.483 s real
    EXPECT_EQ(calls, 0);
    engine.Advance(1.0 / 60);  // 0.5 s real = 1 s game
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayActionTest, NoCallbackWhenDeactivatedOrDestroyedFirst) {
    Start(0.5f);
    engine.Advance(0.25);
    // Deactivation ends the routine for good: reactivating does not resume it, although the clock
    // then reaches 0.75 s, past the 0.5 s deadline.
    object.SetActive(false);
    object.SetActive(true);
    engine.Advance(0.5);
    EXPECT_EQ(calls, 0);

    Start(0.5f);
    engine.Destroy(host);  // goes at the end of this frame, before the deadline
    engine.Advance(1.0 / 60);
    engine.Advance(0.6);
    EXPECT_EQ(calls, 0);
}

}  // namespace
