#include "effects/AoriReelEffectBrunch.h"

#include "NoticeTestScene.h"

namespace {

class AoriReelEffectBrunchTest : public NoticeTestScene {
protected:
    AoriReelEffectBrunch* player = nullptr;
    void SetUp() override {
        auto& o = engine.CreateObject("AoriReelEffectController");
        for (int r = 1; r <= 5; ++r) Sprite("WakuWhite" + std::to_string(r), &o);
        player = &o.AddComponent<AoriReelEffectBrunch>();
        player->slotMachine = &host;
    }
};

// At 64 frames per second every period is a whole number of frames, so the
// frame of a teased reel must flip exactly every period: 24, 16, 8, 4 frames.
TEST_F(AoriReelEffectBrunchTest, TeasedFramesBlinkOncePerPeriodOfTheirLevel) {
    const int periodFrames[4] = {24, 16, 8, 4};
    for (int level = 0; level < 4; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        host.teased = {false, true, false, true, false};
        host.level = level;
        player->WaitTime = 0;
        engine.Advance(1.0 / 64);  // take the level; the count starts here
        player->WaitTime = 0;
        auto look = [&](int reel) {
            return std::pair{player->WakuWhite[static_cast<std::size_t>(reel)]->activeSelf(),
                             player->WakuWhilteImage[static_cast<std::size_t>(reel)]->color.a};
        };
        auto was = look(1);
        std::vector<int> flips;
        for (int f = 1; f <= periodFrames[level] * 4; ++f) {
            engine.Advance(1.0 / 64);
            if (look(1) != was) flips.push_back(f);
            was = look(1);
            EXPECT_EQ(look(1), look(3)) << "teased reels blink in one phase";
            EXPECT_FALSE(player->WakuWhite[0]->activeSelf());
        }
        const int p = periodFrames[level];
        EXPECT_EQ(flips, (std::vector<int>{p, 2 * p, 3 * p, 4 * p}));
        // A reel no longer teased is hidden at the next blink, alpha back to 1.
        host.teased = {};
        Frames(0.4, 64);
        EXPECT_FALSE(player->WakuWhite[1]->activeSelf());
        EXPECT_EQ(player->WakuWhilteImage[1]->color.a, 1.0f);
    }
}

// Reduce flashing: at every level and at double speed a frame flips at most
// six times a second of real time (three flashes); without it the extreme
// level flips sixteen times.
TEST_F(AoriReelEffectBrunchTest, FlashReductionKeepsEveryLevelUnderThreeFlashesASecond) {
    host.teased = {true, true, true, true, true};
    for (bool reduce : {false, true}) {
        for (double timeScale : {1.0, 2.0}) {
            for (int level = 0; level < 4; ++level) {
                SCOPED_TRACE(testing::Message() << "reduce " << reduce << " x" << timeScale << " level " << level);
                player->reduceFlashing = reduce;
                engine.time().SetTimeScale(static_cast<float>(timeScale));
                host.level = level;
                engine.Advance(1.0 / 64);
                int flips = 0;
                float was = player->WakuWhilteImage[2]->color.a;
                for (int f = 0; f < 64; ++f) {  // one second of real time
                    engine.Advance(1.0 / 64);
                    flips += player->WakuWhilteImage[2]->color.a != was;
                    was = player->WakuWhilteImage[2]->color.a;
                }
                if (reduce) EXPECT_LE(flips, 6);
                if (!reduce && level == 3 && timeScale == 1.0) EXPECT_EQ(flips, 16);
            }
        }
    }
    engine.time().SetTimeScale(1.0f);
}

TEST_F(AoriReelEffectBrunchTest, SetAoriLvHoldsUntilTheControllerChangesLevel) {
    engine.Advance(1.0 / 60);
    player->SetAoriLv(3);
    Frames(0.1);
    EXPECT_EQ(player->ReelAoriLevel, 3);
    host.level = 1;
    Frames(0.05);
    EXPECT_EQ(player->ReelAoriLevel, 1);
}

}  // namespace
