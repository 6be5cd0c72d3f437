/*
 * Checks that consecutive timed waits in a routine continue from their exact deadlines and not
 * from the frame that noticed them.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace platform;

namespace {

struct Host : Component {};

Routine Chain(int n, double step, double& endedAt, Engine& e) {
    for (int i = 0; i < n; ++i) co_await WaitForSeconds(step);
    endedAt = e.routines().Now();
}

}  // namespace

TEST(RoutineSmoke, ChainEndsOnDeadline) {
    Engine engine(1);
    Host& host = engine.CreateObject("host").AddComponent<Host>();
    double endedAt = -1;
    host.StartRoutine(Chain(32, 0.04, endedAt, engine), "chain");
    for (int i = 0; i < 120; ++i) engine.Advance(1.0 / 60);
    // 32 waits of 0.04 s end at 1.28 s. Rounding each up to whole 1/60 s frames would take 0.05 s
    // per wait and end at 1.6 s.
    EXPECT_NEAR(endedAt, 1.28, 1e-9);
}
