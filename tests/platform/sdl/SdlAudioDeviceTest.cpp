/*
 * Exercises the audio device without real hardware, on SDL's dummy driver or on a driver name that
 * does not exist. The first tests go through the device interface and look at voice ids and log
 * lines. The later ones use HandMixedDevice, which calls Mix itself, so time moves only as frames
 * are asked for and the output can be examined sample by sample.
 */
#include "platform/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/core/AssetLocator.h"

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"
#include "support/ScopedEnv.h"

namespace platform::sdl {
namespace {

TEST(SdlAudioDeviceTest, NoSoundSystemMeansOneLogLineAndTheSilentDevice) {
    // SDL reads the driver name when audio is initialised, so the variable has to be set before
    // the device is opened.
    ScopedEnv driver("SDL_AUDIODRIVER", "no-such-driver");
    ScopedLogCapture log;
    SdlLibraries libs(0);
    auto device = SdlAudioDevice::OpenOrSilent(libs);
    ASSERT_TRUE(device);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(device->Play(std::make_shared<AudioClip>("x", SoundSynth::Tone(440, 0.1)), 1.0f, false), kNoVoice);
    EXPECT_EQ(log.Count("goes on silent"), 1);
    // The total is checked as well as the match, so neither the failed opening nor the Play call
    // may add a line of its own.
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
    // The first voice has been stopped, so its channel is free to be taken again. The id must
    // still differ, or a caller holding the old one would control the new sound.
    const VoiceId b = device->Play(loop, 0.5f, true);
    EXPECT_NE(b, a);
    EXPECT_FALSE(device->IsPlaying(a)) << "an old id must not see the new sound on its channel";
    EXPECT_TRUE(device->IsPlaying(b));
    // A silent clip gets no voice even on a working device, so kNoVoice does not by itself mean
    // that sound is unavailable.
    EXPECT_EQ(device->Play(AudioClip::Silent("quiet", 1.0), 1.0f, false), kNoVoice);
}

// The device's own mix, heard by hand: the dummy driver's sound thread is
// taken off it so every frame comes out of Mix here.
struct HandMixedDevice {
    HandMixedDevice() : driver("SDL_AUDIODRIVER", "dummy"), libs(0) {
        device = SdlAudioDevice::OpenOrSilent(libs);
        sdl = dynamic_cast<SdlAudioDevice*>(device.get());
        if (sdl) Mix_HookMusic(nullptr, nullptr);
    }
    // Mixes in blocks of at most 1024 frames, the last one shorter: 2500 frames are asked for as
    // 1024, 1024 and 452. Each frame is two samples, hence the doubled buffer size and offset.
    std::vector<Sint16> Hear(int frames) {
        std::vector<Sint16> out(static_cast<std::size_t>(frames) * 2);
        for (int at = 0; at < frames; at += 1024) sdl->Mix(out.data() + 2 * at, std::min(1024, frames - at));
        return out;
    }
    // Members are built in this order and destroyed in reverse, so the driver name is set before
    // the libraries start and the device is gone before they are.
    ScopedEnv driver;
    SdlLibraries libs;
    std::unique_ptr<AudioDevice> device;
    // A view into device, which owns the object. It stays null when the silent device was
    // returned, so tests assert it before calling Hear.
    SdlAudioDevice* sdl = nullptr;
};

TEST(SdlAudioDeviceTest, ManySoundsAtOnceNeverClipOrPassTheCeiling) {
    HandMixedDevice h;
    ASSERT_TRUE(h.sdl);
    // Twelve of these at full gain add up to 12 x 0.95 = 11.4 times full scale, far more than 16
    // bits can hold.
    auto loud = std::make_shared<AudioClip>("loud", std::vector<float>(44100, 0.95f));
    for (int i = 0; i < 12; ++i) ASSERT_NE(h.device->Play(loud, 1.0f, false), kNoVoice);
    const auto out = h.Hear(8192);
    int peak = 0;
    for (Sint16 v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // A ceiling of -1 dBFS is about 0.891 x 32767, or roughly 29200, and the extra 1 allows for
    // rounding.
    EXPECT_LE(peak, static_cast<int>(SdlAudioDevice::kCeiling * 32767.0f) + 1) << "at or under -1 dBFS";
    EXPECT_GT(peak, 25000) << "limited, not silenced";
}

// The title's opening queued before its loop: the loop's first sample
// follows the opening's last, with nothing between; pausing holds the
// place and goes on from it.
TEST(SdlAudioDeviceTest, AQueuedLoopStartsOnTheSampleAfterTheOpeningAndPauseHoldsThePlace) {
    HandMixedDevice h;
    ASSERT_TRUE(h.sdl);
    const AssetLocator assets = AssetLocator::Find();
    std::vector<std::int16_t> intro, loop;
    int rate = 0;
    std::string error;
    // The files are decoded here as the reference for the device's output. An exact match needs
    // both clips played at gain 1.0 and left untouched by the mix.
    ASSERT_TRUE(DecodeOggVorbis(assets.Resolve("music/title_intro.ogg"), intro, rate, error)) << error;
    ASSERT_TRUE(DecodeOggVorbis(assets.Resolve("music/title_loop.ogg"), loop, rate, error)) << error;
    const double introLength = OggVorbisLength(assets.Resolve("music/title_intro.ogg"), error);
    const double loopLength = OggVorbisLength(assets.Resolve("music/title_loop.ogg"), error);
    auto in = AudioClip::FromFile("TitleBGM", assets.Resolve("music/title_intro.ogg"), introLength, true, false);
    auto lp = AudioClip::FromFile("TitleBGMLoop", assets.Resolve("music/title_loop.ogg"), loopLength, true, false);
    const VoiceId a = h.device->Play(in, 1.0f, false);
    const VoiceId b = h.device->PlayAfter(a, lp, 1.0f, true);
    ASSERT_NE(b, kNoVoice);
    EXPECT_TRUE(h.device->IsPlaying(b)) << "queued counts as playing";
    const int introFrames = static_cast<int>(intro.size() / 2);

    auto first = h.Hear(4096);
    h.device->SetPaused(true);
    const auto silent = h.Hear(2048);
    EXPECT_TRUE(std::all_of(silent.begin(), silent.end(), [](Sint16 v) { return v == 0; }));
    h.device->SetPaused(false);
    // Hears the remainder of the opening plus 2048 frames of the loop. For an opening of 100000
    // frames that is 95904 + 2048 = 97952. Had the pause used up any frames, everything from here
    // on would be shifted against the files.
    auto rest = h.Hear(introFrames - 4096 + 2048);
    first.insert(first.end(), rest.begin(), rest.end());
    // The 4096 extra samples are the 2048 loop frames in stereo.
    ASSERT_EQ(first.size(), intro.size() + 4096);
    EXPECT_TRUE(std::equal(intro.begin(), intro.end(), first.begin())) << "the opening, paused and all, as its file";
    EXPECT_TRUE(std::equal(loop.begin(), loop.begin() + 4096, first.begin() + static_cast<std::ptrdiff_t>(intro.size())))
        << "the loop from its first sample, right after";
    EXPECT_FALSE(h.device->IsPlaying(a));
    EXPECT_TRUE(h.device->IsPlaying(b));

    // The loop's end runs into its start: over the join the output is the
    // file's last frames and then its first.
    const int loopFrames = static_cast<int>(loop.size() / 2);
    (void)h.Hear(loopFrames - 4096);  // 2048 frames in already: to 2048 before its end
    // Playback now stands 2048 frames before the loop's end, so these 8192 samples split evenly,
    // 4096 from each side of the join.
    const auto join = h.Hear(4096);
    // (2048 frames are 4096 samples of interleaved stereo.)
    EXPECT_TRUE(std::equal(loop.end() - 4096, loop.end(), join.begin())) << "the loop's last frames";
    EXPECT_TRUE(std::equal(loop.begin(), loop.begin() + 4096, join.begin() + 4096)) << "and at once its first";
}

}  // namespace
}  // namespace platform::sdl
