/*
 * Plays the frame effect in its three colours, with real sprites and silent sounds, and checks
 * what is visible, what is heard and how the fade ends. The lottery result picks the colour, and
 * the host's quit flag starts the fade. Both are inputs the player reads while frames pass, so a
 * change shows up only after the engine has advanced.
 */
#include "effects/WakuEfYokokuBrunch.h"

#include "NoticeTestScene.h"
#include "platform/audio/AudioSource.h"

namespace {

class WakuEfYokokuBrunchTest : public NoticeTestScene {
protected:
    WakuEfYokokuBrunch* player = nullptr;
    std::array<platform::AudioSource*, 3> sounds{};  // blue, green, red
    void SetUp() override {
        // Same order as the results: result 1 uses index 0, result 3 index 2.
        const char* names[3] = {"BlueWakuEffectSound", "GreenWakuEffectSound", "RedWakuEffectSound"};
        for (std::size_t i = 0; i < 3; ++i) {
            sounds[i] = &engine.CreateObject(names[i]).AddComponent<platform::AudioSource>();
            // At 3 s the clip outlasts the one second a case watches, so isPlaying cannot turn
            // false just because the sound ran out.
            sounds[i]->clip = platform::AudioClip::Silent(names[i], 3.0);
        }
        auto& o = engine.CreateObject("WakuEfYokoku");
        for (const char* colour : {"WakuBlue", "WakuGreen", "WakuRed"}) {
            for (int r = 1; r <= 5; ++r) Sprite(colour + std::to_string(r), &o);
        }
        // Added after the fifteen sprites: the test never fills the player's frame lists, so the
        // player has to gather them itself.
        player = &o.AddComponent<WakuEfYokokuBrunch>();
        player->slotMachine = &host;
        engine.Advance(1.0 / 60);
    }
    int Shown(const WakuEfYokokuBrunch::Frames& frames) const {
        int n = 0;
        for (auto* f : frames) n += f->activeSelf() ? 1 : 0;
        return n;
    }
};

TEST_F(WakuEfYokokuBrunchTest, EachColourShowsItsFiveFramesWithItsSoundOnce) {
    struct Case {
        int result;
        std::size_t sound;
    };
    for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}}) {
        SCOPED_TRACE(testing::Message() << "result " << c.result);
        lottery.wakuEfYokokuResult = c.result;
        engine.Advance(1.0 / 60);
        // Engine time minus playback position is the moment the sound began. It stays constant
        // while the sound plays on: begun at 2.0, it reads 3.0 - 1.0 = 2.0 a second later. A
        // restart at 2.5 would make it 2.5.
        const double startedAt = engine.time().time() - sounds[c.sound]->time();
        Frames(1.0);
        const auto* frames = c.result == 1 ? &player->WakuBlue : c.result == 2 ? &player->WakuGreen : &player->WakuRed;
        EXPECT_EQ(Shown(*frames), 5);
        EXPECT_TRUE(sounds[c.sound]->isPlaying());
        EXPECT_NEAR(engine.time().time() - sounds[c.sound]->time(), startedAt, 1e-9) << "sound restarted";
        for (std::size_t other = 0; other < 3; ++other) {
            if (other != c.sound) {
                EXPECT_FALSE(sounds[other]->isPlaying());
            }
        }
        // Fade out and hide before the next colour.
        host.quitWaku = true;
        // 30 frames, enough for the 18 fade steps and the two frames that end and hide it.
        Frames(0.5);
        host.quitWaku = false;
        // The clip is only about half played here; left running, it could still be heard in the
        // next colour's case, which expects the other sounds to be silent.
        for (auto* s : sounds) s->Stop();
        lottery.wakuEfYokokuResult = 0;
        engine.Advance(1.0 / 60);
    }
}

// 1 - 18 x 0.05 in single precision is just below 0.1: the next frame marks
// the fade as ended, the frame after that hides all fifteen frames.
TEST_F(WakuEfYokokuBrunchTest, FadeEndsOneFrameAfterTheEighteenthStepAndHidesTheNext) {
    lottery.wakuEfYokokuResult = 3;
    Frames(0.1);
    host.quitWaku = true;
    for (int step = 1; step <= 18; ++step) engine.Advance(1.0 / 60);
    EXPECT_LT(player->EffectAlphaValue, 0.1f);
    EXPECT_GT(player->EffectAlphaValue, 0.099f);
    EXPECT_FLOAT_EQ(player->WakuRedImage[4]->color.a, player->EffectAlphaValue);
    EXPECT_FALSE(player->EffectFadeEnd);
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(player->EffectFadeEnd);
    // The frame that marks the end still leaves the pictures on; hiding waits for the next one.
    EXPECT_EQ(Shown(player->WakuRed), 5);
    engine.Advance(1.0 / 60);
    EXPECT_EQ(Shown(player->WakuRed), 0);
    // The next spin shows the frames at full alpha again.
    host.quitWaku = false;
    // The result is still 3, so clearing the quit flag is enough to bring red back.
    engine.Advance(1.0 / 60);
    EXPECT_EQ(player->WakuRedImage[0]->color.a, 1.0f);
    EXPECT_EQ(Shown(player->WakuRed), 5);
}

}  // namespace
