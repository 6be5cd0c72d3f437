/*
 * Opens the audio device under a driver chosen through the environment, once with a name SDL does
 * not know and once with its dummy driver, to check the silent fallback and the handling of voice
 * ids.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"
#include "support/ScopedEnv.h"

namespace platform::sdl {
namespace {

TEST(SdlAudioDeviceTest, NoSoundSystemMeansOneLogLineAndTheSilentDevice) {
    // Must be set before the libraries and the device, because SDL reads the variable when audio
    // starts.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ScopedLogCapture log;
    SdlLibraries libs(0);
    auto device = SdlAudioDevice::OpenOrSilent(libs);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(device->Play(std::make_shared<AudioClip>("x", SoundSynth::Tone(440, 0.1)), 1.0f, false), kNoVoice);
    EXPECT_EQ(log.Count("goes on silent"), 1);
    // Together with the count above, this shows that the fallback message is the only line logged.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(SdlAudioDeviceTest, DummyDriverPlaysStopsAndNeverReusesVoiceIds) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    SdlLibraries libs(0);
    auto device = SdlAudioDevice::OpenOrSilent(libs);
    ASSERT_FALSE(device->IsSilent());
    auto loop = std::make_shared<AudioClip>("loop", SoundSynth::Tone(220, 0.2));
    const VoiceId a = device->Play(loop, 0.5f, true);
    ASSERT_NE(a, kNoVoice);
    EXPECT_TRUE(device->IsPlaying(a));
    device->SetGain(a, 0.1f);
    device->Stop(a);
    EXPECT_FALSE(device->IsPlaying(a));
    // Plays the same clip again after the stop; the new sound must get a fresh id.
    const VoiceId b = device->Play(loop, 0.5f, true);
    EXPECT_NE(b, a);
    EXPECT_FALSE(device->IsPlaying(a)) << "an old id must not see the new sound on its channel";
    EXPECT_TRUE(device->IsPlaying(b));
    // A silent clip is given no voice, even on a working device.
    EXPECT_EQ(device->Play(AudioClip::Silent("quiet", 1.0), 1.0f, false), kNoVoice);
}

}  // namespace
}  // namespace platform::sdl
