/*
 * Checks how dB levels set on named mixer parameters turn into linear gains for the matching
 * groups. Each test writes with SetFloat, then reads the result back both as dB through GetFloat
 * and as a factor through GroupGain. Levels are clamped to the range -80 to 20 dB, and a refused
 * write leaves the earlier level in place.
 */
#include "platform/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

TEST(AudioMixerTest, ExposedParametersStoreDecibelsAndDriveGroupGain) {
    struct Case {
        const char* parameter;
        const char* group;
        float set;
        float read;
        float gain;
    };
    // Gain is 10^(dB/20): -20 gives 0.1, -6.0206 gives 0.5 and 20 gives 10. The floor departs from
    // the formula, as -80 maps to silence.
    const Case cases[] = {
        {"BgmVolume", "BGM", 0.0f, 0.0f, 1.0f},
        {"BgmVolume", "BGM", -20.0f, -20.0f, 0.1f},
        {"SeVolume", "SE", -6.0206f, -6.0206f, 0.5f},
        {"SeVolume", "SE", -80.0f, -80.0f, 0.0f},       // the floor is silence
        {"SeVolume", "SE", -200.0f, -80.0f, 0.0f},      // clamped to the floor
        {"BgmVolume", "BGM", 40.0f, 20.0f, 10.0f},      // clamped to the ceiling
    };
    for (const Case& c : cases) {
        // A new mixer for each row keeps one row's level from reaching the next.
        AudioMixer mixer;
        ASSERT_TRUE(mixer.SetFloat(c.parameter, c.set)) << c.parameter;
        float db = 123.0f;
        ASSERT_TRUE(mixer.GetFloat(c.parameter, db));
        EXPECT_NEAR(db, c.read, 1e-4) << c.parameter << " " << c.set;
        EXPECT_NEAR(mixer.GroupGain(c.group), c.gain, 1e-4) << c.parameter << " " << c.set;
    }
}

TEST(AudioMixerTest, GroupsAreIndependentAndStartAtFullVolume) {
    AudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.GroupGain("BGM"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("SE"), 1.0f);
    mixer.SetFloat("BgmVolume", -80.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("BGM"), 0.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain("SE"), 1.0f);
    EXPECT_FLOAT_EQ(mixer.GroupGain(""), 1.0f);  // a source in no group
}

TEST(AudioMixerTest, UnknownNamesAndNaNAreRefusedAndChangeNothing) {
    ScopedLogCapture log;
    AudioMixer mixer;
    mixer.SetFloat("SeVolume", -10.0f);
    EXPECT_FALSE(mixer.SetFloat("MasterVolume", -5.0f));
    // NaN fails every comparison, so a plain range clamp can't be relied on to stop it.
    EXPECT_FALSE(mixer.SetFloat("SeVolume", std::nanf("")));
    float db = 0.0f;
    EXPECT_FALSE(mixer.GetFloat("MasterVolume", db));
    ASSERT_TRUE(mixer.GetFloat("SeVolume", db));
    EXPECT_FLOAT_EQ(db, -10.0f);
    EXPECT_TRUE(log.Contains("MasterVolume"));
}

}  // namespace
}  // namespace platform
