/*
 * Checks that a cut-in shows the picture its pattern selects, plays it once and leaves the screen
 * empty. The tests set the pattern and the flag on the lottery, then watch the two sprites; at the
 * end of the animation the player clears the flag itself.
 */
#include "effects/CutInBrunch.h"

#include "NoticeTestScene.h"

namespace {

class CutInBrunchTest : public NoticeTestScene {
protected:
    platform::GameObject* face = nullptr;
    platform::GameObject* pose = nullptr;
    void SetUp() override {
        auto& root = engine.CreateObject("CutInZgr_ef");
        face = &Sprite("cutin_face_gold_20f_", &root);
        // The clips differ in length, 0.5 s against 0.8 s, so the measured time also shows which
        // one was played.
        face->AddComponent<platform::Animator>(OnceController("face", 0.5f));
        pose = &Sprite("cutin_pose_20f_", &root);
        pose->AddComponent<platform::Animator>(OnceController("pose", 0.8f));
        engine.CreateObject("CutInBrunch").AddComponent<CutInBrunch>().slotMachine = &host;
        // Runs one frame with no cut-in requested, so the player is already going when a test sets
        // its flag.
        engine.Advance(1.0 / 60);
    }
};

// Pattern 1 plays the pose picture, 2 the face picture; each plays through
// once, then the flag is cleared and the picture is gone the frame after.
TEST_F(CutInBrunchTest, PictureByPatternPlaysThroughOnce) {
    struct Case {
        int pattern;
        bool poseShown;
        double length;
    };
    for (Case c : {Case{1, true, 0.8}, Case{2, false, 0.5}}) {
        SCOPED_TRACE(testing::Message() << "pattern " << c.pattern);
        lottery.CutInPattern = c.pattern;
        lottery.CutInExpantion = true;
        engine.Advance(1.0 / 60);
        const double shownAt = engine.time().time();
        EXPECT_EQ(pose->activeSelf(), c.poseShown);
        EXPECT_EQ(face->activeSelf(), !c.poseShown);
        while (lottery.CutInExpantion && engine.time().time() < shownAt + 2) engine.Advance(1.0 / 60);
        // Three frames, 0.05 s, of tolerance is well under the 0.3 s between the two clips.
        EXPECT_NEAR(engine.time().time() - shownAt, c.length, 3.0 / 60) << "played through once";
        EXPECT_TRUE(pose->activeSelf() || face->activeSelf()) << "still on in the frame that ends it";
        engine.Advance(1.0 / 60);
        EXPECT_FALSE(pose->activeSelf());
        EXPECT_FALSE(face->activeSelf());
        // The pattern goes back to 0 for a few frames so that the next case starts from rest.
        lottery.CutInPattern = 0;
        Frames(0.05);
    }
}

TEST_F(CutInBrunchTest, ANewSpinClearingThePatternLeavesNothingOnScreen) {
    lottery.CutInPattern = 2;
    lottery.CutInExpantion = true;
    // Stops well inside the 0.5 s face clip, so the picture can only vanish because the fields are
    // cleared.
    Frames(0.2);
    ASSERT_TRUE(face->activeSelf());
    lottery.CutInPattern = 0;
    lottery.CutInExpantion = false;
    Frames(1.0 / 60);
    EXPECT_FALSE(face->activeSelf());
}

}  // namespace
