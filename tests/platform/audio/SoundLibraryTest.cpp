/*
 * Checks the sound library, lazily made clips and the synthesizer functions that produce samples.
 * The library answers a name with a registered clip if it has one, and otherwise makes a clip and
 * keeps it for later calls. The synthesizer tests look at the raw samples: their count, their
 * range and how they are mixed together.
 */
#include "platform/audio/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"

namespace platform {
namespace {

// True for an empty vector as well, so callers also check the length or the peak.
bool InRange(const std::vector<float>& s) {
    return std::all_of(s.begin(), s.end(), [](float v) { return std::isfinite(v) && v >= -1.0f && v <= 1.0f; });
}

TEST(SoundLibraryTest, StandInsFollowTheirNameAndAreReusedOnceMade) {
    ScopedLogCapture log;
    SoundLibrary lib;
    struct Case {
        const char* name;
        double minSeconds;
        double maxSeconds;
    };
    const Case cases[] = {
        {"NormalGameBGM", 10.0, 30.0}, {"StopSound", 0.05, 0.2}, {"StartSound", 0.2, 0.5},
        {"payNumEffLoop", 0.3, 1.0},  {"ZorayaVoice", 1.0, 2.5}, {"SomethingElse", 0.3, 1.0},
    };
    for (const Case& c : cases) {
        AudioClipPtr clip = lib.Get(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_GE(clip->length(), c.minSeconds) << c.name;
        EXPECT_LE(clip->length(), c.maxSeconds) << c.name;
        EXPECT_TRUE(InRange(clip->samples())) << c.name;
        EXPECT_EQ(lib.Get(c.name), clip) << "second Get must return the same clip";
    }
    // Twelve Get calls on six names leave six log entries, so the second call for a name makes
    // nothing new.
    EXPECT_EQ(log.Count("synthesized stand-in"), 6);
}

TEST(SoundLibraryTest, RegisteredClipsWinAndStandardSetHasEveryName) {
    SoundLibrary lib;
    auto mine = AudioClip::Silent("StopSound", 0.4);
    // Must come before AddGameSounds, since the point is that a clip already registered survives
    // it.
    lib.Add(mine);
    lib.AddGameSounds();
    EXPECT_EQ(lib.Get("StopSound"), mine);  // AddGameSounds keeps what was there
    for (const auto& name : SoundLibrary::StandardNames()) {
        auto clip = lib.Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.0) << name;
    }
}

TEST(SoundLibraryTest, MusicKnowsItsLengthBeforeItsSamplesAreMade) {
    int made = 0;
    // The callback counts its own runs through made, which shows that asking for the length does
    // not trigger it and that later reads reuse the first result.
    auto clip = AudioClip::Lazy("bgm", 2.0, [&made] {
        ++made;
        return std::vector<float>(100, 0.5f);  // short: padded to the length
    });
    EXPECT_DOUBLE_EQ(clip->length(), 2.0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(clip->samples().size(), 2u * AudioClip::kDefaultFrequency);
    // Index 99 is the last sample the callback supplied, so padding goes after the data and does
    // not replace it.
    EXPECT_EQ(clip->samples()[99], 0.5f);
    EXPECT_DOUBLE_EQ(clip->length(), 2.0);
    EXPECT_EQ(made, 1);
}

TEST(SoundSynthTest, ShapesHaveTheirLengthStayInRangeAndStartAndEndQuiet) {
    using namespace SoundSynth;
    // The melody has four entries of 0.2 s each, giving 0.8 s. The 0 entry takes up its full share
    // of that time.
    const std::vector<std::pair<Samples, double>> sounds = {
        {Tone(440, 0.5, 1.0f, Wave::Square), 0.5}, {Chime(880, 0.3, 1.0f), 0.3},
        {Sweep(200, 800, 0.25, 1.0f), 0.25},       {NoiseBurst(0.1, 1.0f, 3), 0.1},
        {Melody({262, 0, 330, 392}, 0.2), 0.8},
    };
    for (const auto& [s, seconds] : sounds) {
        EXPECT_NEAR(static_cast<double>(s.size()) / AudioClip::kDefaultFrequency, seconds, 1e-3);
        EXPECT_TRUE(InRange(s));
        // A first or last sample far from zero would be heard as a click.
        EXPECT_LT(std::abs(s.front()), 0.01f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
        EXPECT_GT(*std::max_element(s.begin(), s.end()), 0.05f) << "not silent";
    }
    EXPECT_TRUE(Tone(440, 0.0).empty());
    EXPECT_NEAR(NoteHz(12), 880.0, 1e-9);
}

TEST(SoundSynthTest, MixIntoExtendsAndClamps) {
    using namespace SoundSynth;
    Samples a(10, 0.8f);
    const Samples b(10, 0.8f);
    // The offset is five samples, so b covers indexes 5 to 14 and a grows from 10 to 15. Where
    // both overlap, 0.8 + 0.8 = 1.6 is clamped to 1. Index 14 holds b alone.
    MixInto(a, b, 5.0 / AudioClip::kDefaultFrequency);
    ASSERT_EQ(a.size(), 15u);
    EXPECT_FLOAT_EQ(a[0], 0.8f);
    EXPECT_FLOAT_EQ(a[7], 1.0f);
    EXPECT_FLOAT_EQ(a[14], 0.8f);
}

}  // namespace
}  // namespace platform
