/*
 * Checks that the throw picture needs three things at once: a darts result, the host's cut-in flag
 * and all reels turning. The player clears the host's flag when the clip is through, and a flag
 * cleared from outside takes the picture away early.
 */
#include "effects/DartsYokokuBrunch.h"

#include "NoticeTestScene.h"

namespace {

class DartsYokokuBrunchTest : public NoticeTestScene {
protected:
    platform::GameObject* cutIn = nullptr;
    void SetUp() override {
        auto& root = engine.CreateObject("CutInZgr_ef");
        cutIn = &Sprite("CutIn_Throw", &root);
        cutIn->AddComponent<platform::Animator>(OnceController("throw", 1.0f));
        engine.CreateObject("DartsYokoku").AddComponent<DartsYokokuBrunch>().slotMachine = &host;
        engine.Advance(1.0 / 60);
    }
};

TEST_F(DartsYokokuBrunchTest, ThrowPlaysOnceWhileAllReelsSpinThenReportsTheEnd) {
    lottery.DartsYokokuResult = 9;
    host.dartsCutIn = true;
    Frames(0.2);
    EXPECT_FALSE(cutIn->activeSelf()) << "not before all reels spin";
    host.allRotating = true;
    // Still inside the 1 s clip; the 0.15 s that follow bring the total to 1.05 s, just past its
    // end.
    Frames(0.9);
    EXPECT_TRUE(cutIn->activeSelf());
    EXPECT_TRUE(host.dartsCutIn);
    Frames(0.15);
    EXPECT_FALSE(host.dartsCutIn);
    Frames(1.0 / 60);
    EXPECT_FALSE(cutIn->activeSelf());
}

TEST_F(DartsYokokuBrunchTest, NothingWithoutADartsNoticeAndNothingLeftAfterASkip) {
    // No darts result is set yet, so the flag and the turning reels alone must show nothing.
    host.dartsCutIn = true;
    host.allRotating = true;
    Frames(0.3);
    EXPECT_FALSE(cutIn->activeSelf());
    lottery.DartsYokokuResult = 1;
    Frames(0.3);
    ASSERT_TRUE(cutIn->activeSelf());
    // A skip clears the flag while the reels go on stopping.
    host.dartsCutIn = false;
    host.allRotating = false;
    Frames(1.0 / 60);
    EXPECT_FALSE(cutIn->activeSelf());
}

}  // namespace
