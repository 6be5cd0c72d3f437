/*
 * Steps one heart sprite through three mixes of reel and lottery state and checks that picture and
 * sound request follow the same condition.
 */
#include "effects/HeartEfYokokuBrunch.h"

#include "NoticeTestScene.h"

namespace {

TEST_F(NoticeTestScene, HeartShowsOnlyWhileAllReelsSpinOnAHeartSpin) {
    auto& o = engine.CreateObject("HeartEfYokoku");
    auto& heart = Sprite("HeartEffect", &o);
    o.AddComponent<HeartEfYokokuBrunch>().slotMachine = &host;
    struct Case {
        bool allRotating;
        int result;
        bool shown;
    };
    for (Case c : {Case{true, 1, true}, Case{false, 1, false}, Case{true, 0, false}}) {
        host.allRotating = c.allRotating;
        lottery.heartEffectYokokuResult = c.result;
        // Without this reset, the calls counted in the first row would spoil the two rows that
        // expect none.
        host.heartCalls = 0;
        Frames(0.1);
        EXPECT_EQ(heart.activeSelf(), c.shown);
        EXPECT_EQ(host.heartCalls > 0, c.shown) << "the sound is asked for only while shown";
    }
}

}  // namespace
