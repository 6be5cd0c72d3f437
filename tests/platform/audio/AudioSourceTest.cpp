/*
 * Checks when an audio source counts as playing, at what gain its voice sounds, and when showing
 * or hiding a panel makes a sound. Each test builds its own engine and steps it by hand, mostly
 * through RunFor. Without a device the source has to follow game time; with FakeDevice attached,
 * the fake's set of live voices decides. Changes to a volume or the mixer are given at least one
 * frame before the fake's gains are read back by voice id.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundOnShow.h"
#include "platform/core/AssetLocator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <map>
#include <set>

namespace platform {
namespace {

// A device that plays everything and ends a voice when told, to check the
// source asks the device rather than the clock when the device plays.
class FakeDevice : public AudioDevice {
public:
    bool IsSilent() const override { return false; }
    VoiceId Play(const AudioClipPtr& clip, float gain, bool) override {
        // A null or empty clip gets no voice and leaves last alone, so last counts only voices
        // really started.
        if (!clip || clip->pcm().empty()) return kNoVoice;
        // The first voice gets id 1, since last starts at 0 and is raised before use; the tests
        // rely on this when they index gains with 1.
        gains[++last] = gain;
        live.insert(last);
        return last;
    }
    void Stop(VoiceId v) override { live.erase(v); }
    bool IsPlaying(VoiceId v) const override { return live.count(v) > 0; }
    void SetGain(VoiceId v, float g) override { gains[v] = g; }
    VoiceId last = 0;
    std::set<VoiceId> live;
    std::map<VoiceId, float> gains;
};

// Steps whole frames until the span is covered, so a span that ends between frames rounds up:
// 0.225 s takes 14 frames, or 0.2333 s. The 1e-9 keeps rounding error in the summed dt from adding
// a frame when the span is an exact number of them.
void RunFor(Engine& e, double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) e.Advance(dt);
}

TEST(AudioSourceTest, WithoutADeviceASoundPlaysForItsLengthInGameTime) {
    for (float scale : {1.0f, 2.0f}) {
        Engine engine(1);
        engine.time().SetTimeScale(scale);
        AudioSystem audio;  // no device: silent
        audio.Attach(engine);
        AudioSource& s = engine.CreateObject("StopSound").AddComponent<AudioSource>();
        s.clip = AudioClip::Silent("stop", 0.5);
        engine.Advance(1.0 / 60);
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        // At scale 2 this is 14 frames, 0.467 s of game time and just short of the clip's 0.5 s;
        // the 3 frames after it reach 0.567 s. Without the division the clip would already be over
        // here.
        RunFor(engine, 0.45 / scale);
        EXPECT_TRUE(s.isPlaying()) << "scale " << scale;
        RunFor(engine, 0.1 / scale);
        EXPECT_FALSE(s.isPlaying()) << "scale " << scale;
    }
}

TEST(AudioSourceTest, LoopsPlayUntilStoppedAndDeactivationStops) {
    Engine engine(1);
    AudioSource& s = engine.CreateObject("BGM").AddComponent<AudioSource>();  // no audio service at all
    s.clip = AudioClip::Silent("bgm", 1.0);
    s.loop = true;
    s.Play();
    RunFor(engine, 5.25);
    EXPECT_TRUE(s.isPlaying());
    // The tolerance is a little more than one 1/60 s frame.
    EXPECT_NEAR(s.time(), 0.25, 0.02);  // five whole loops and a quarter
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    // A looping clip does not run out, so only the deactivation can end it here.
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    s.Play();  // an inactive source plays nothing
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSourceTest, OneShotsCountTowardsPlayingWithoutReplacingTheClip) {
    Engine engine(1);
    AudioSource& s = engine.CreateObject("se").AddComponent<AudioSource>();
    auto main = AudioClip::Silent("main", 0.2);
    s.clip = main;
    s.PlayOneShot(AudioClip::Silent("long", 1.0));
    EXPECT_EQ(s.clip, main);
    // The 0.2 s main clip would be over by now, so only the 1 s one-shot can keep the source
    // playing; at 1.1 s that has ended too.
    RunFor(engine, 0.5);
    EXPECT_TRUE(s.isPlaying());
    RunFor(engine, 0.6);
    EXPECT_FALSE(s.isPlaying());
}

TEST(AudioSourceTest, DevicePlaysVoicesAtVolumeTimesGroupGainAndDecidesTheEnd) {
    Engine engine(1);
    FakeDevice device;
    AudioSystem audio(&device);
    audio.Attach(engine);
    AudioSource& bgm = engine.CreateObject("bgm").AddComponent<AudioSource>();
    bgm.outputGroup = "BGM";
    bgm.volume = 0.5f;
    bgm.clip = std::make_shared<AudioClip>("tone", std::vector<float>(4410, 0.1f));  // 0.1 s
    bgm.Play();
    ASSERT_EQ(device.last, 1);
    EXPECT_FLOAT_EQ(device.gains[1], 0.5f);

    // -20 dB is a factor of 10^(-20/20) = 0.1, which with the volume of 0.5 gives 0.05.
    audio.mixer().SetFloat("BgmVolume", -20.0f);
    engine.Advance(1.0 / 60);
    EXPECT_NEAR(device.gains[1], 0.05f, 1e-6) << "a mixer change reaches playing voices within a frame";
    audio.mixer().SetFloat("SeVolume", -80.0f);
    engine.Advance(1.0 / 60);
    EXPECT_NEAR(device.gains[1], 0.05f, 1e-6) << "other groups leave it alone";

    RunFor(engine, 1.0);
    EXPECT_TRUE(bgm.isPlaying()) << "the device still plays it, whatever the clock says";
    // Ends the voice on the device's side only; the source must notice when next asked, with no
    // frame in between.
    device.live.clear();
    EXPECT_FALSE(bgm.isPlaying());
}

// A big moment turns the music down through the mixer's duck, not the
// source's volume: the game's own halving and doubling of the music's
// volume stay exact around it, and the music comes back after.
TEST(AudioSourceTest, TheMusicDucksUnderABigMomentAndComesBackWithoutTouchingItsVolume) {
    const AssetLocator assets = AssetLocator::Find();
    std::string error;
    const auto file = assets.Resolve("sounds/cut_in.ogg");
    auto stinger = AudioClip::FromFile("CutInSound", file, OggVorbisLength(file, error), false, true);
    Engine engine(1);
    FakeDevice device;
    AudioSystem audio(&device);
    audio.Attach(engine);
    auto& music = engine.CreateObject("Music").AddComponent<AudioSource>();
    music.clip = std::make_shared<AudioClip>("bgm", std::vector<float>(44100, 0.1f));
    music.loop = true;
    music.outputGroup = "BGM";
    auto& effect = engine.CreateObject("Effect").AddComponent<AudioSource>();
    effect.clip = stinger;
    engine.Advance(1.0 / 60);
    music.Play();
    // Taken now, because the effect's Play moves last on to its own voice.
    const VoiceId m = device.last;
    RunFor(engine, 0.1);
    EXPECT_FLOAT_EQ(device.gains[m], 1.0f);
    effect.Play();
    music.volume *= 0.5f;  // the game halves the music for the moment
    RunFor(engine, 0.4);
    // Derived from the mixer's own constant, so the test still holds if the depth of the duck
    // changes.
    const float duck = AudioMixer::DecibelsToGain(AudioMixer::kDuckDecibels);
    EXPECT_NEAR(device.gains[m], 0.5f * duck, 1e-3) << "halved and ducked, each once";
    EXPECT_FLOAT_EQ(music.volume, 0.5f) << "the duck never writes the source's volume";
    // The effect was the last voice started, so last is the stinger; a voice started in between
    // would be stopped instead.
    device.Stop(device.last);  // the stinger ends
    RunFor(engine, 2.0);
    EXPECT_NEAR(device.gains[m], 0.5f, 1e-3) << "back up";
    music.volume *= 2.0f;
    RunFor(engine, 0.05);
    EXPECT_FLOAT_EQ(device.gains[m], 1.0f) << "and the doubling gives the full volume back exactly";
    // Locals are destroyed in reverse order, audio and device before the engine, so the engine is
    // shut down by hand while both still exist.
    engine.Shutdown();
    audio.Detach(engine);
}

// A popup sounds when it opens and closes, from its first showing on, but
// not while its scene is built and starts.
TEST(AudioSourceTest, APanelSoundsWhenShownAndHiddenButNotAsItsSceneStarts) {
    const AssetLocator assets = AssetLocator::Find();
    Engine engine(1);
    FakeDevice device;
    AudioSystem audio(&device);
    audio.sounds().AddGameSounds(assets);
    audio.Attach(engine);
    GameObject& shown = engine.CreateObject("ShownAtStart");
    SoundOnShow::AddTo(shown);
    GameObject& popup = engine.CreateObject("Popup");
    SoundOnShow::AddTo(popup);
    popup.SetActive(false);
    engine.Advance(1.0 / 60);
    engine.Advance(1.0 / 60);
    // Ids rise by one from 0, so last is also the number of sounds so far: 0 now, 1 after the
    // showing, 2 after the hiding.
    EXPECT_EQ(device.last, 0) << "silent at the start";
    engine.Advance(1.0 / 60);
    popup.SetActive(true);
    EXPECT_EQ(device.last, 1) << "the first showing sounds (its components wake only now)";
    popup.SetActive(false);
    EXPECT_EQ(device.last, 2);
    engine.Shutdown();
    audio.Detach(engine);
}

}  // namespace
}  // namespace platform
