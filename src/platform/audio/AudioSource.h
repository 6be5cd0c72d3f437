#pragma once
// A sound source on a scene object: plays its clip once or looped, at its
// volume, through its mixer group ("BGM" music, "SE" effects).
//
// Contract:
//  - isPlaying() is true from Play() until the clip has played through
//    (never ends while looping) or Stop() is called. When the audio device
//    plays the sound, the device says when it ends; when it does not
//    (headless, no sound card, clip without samples) the source counts the
//    clip's length in game time, so logic that waits for a sound behaves the
//    same everywhere.
//  - PlayOneShot plays a clip over whatever plays, without replacing the
//    clip; it counts towards isPlaying while it lasts.
//  - Deactivating or disabling the source stops it; so does destroying it.
//  - Sources reach the device, mixer and sound library through the engine's
//    AudioSystem service; without one they are silent and keep game time.
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class AudioSource : public Cloneable<AudioSource> {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.0f;
    bool mute = false;
    bool playOnAwake = false;  // plays by itself when the source starts
    std::string outputGroup = "SE";

    void Play();
    void Stop();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1.0f);
    // Starts the clip on the sample after `before` ends (an intro into its
    // loop) where the device can queue it; true when queued. Otherwise
    // nothing happens and the caller plays it once `before` has ended.
    bool PlayAfter(const AudioSource& before);
    // Whether a clip that turns the music down plays here now.
    bool DucksMusicNow() const;
    bool isPlaying() const;
    // Seconds into the clip (game time without a device).
    double time() const;

    // Linear gain the device should use now (volume × group gain, 0 muted).
    float CurrentGain() const;
    // Keeps device voices at the current gain (the AudioSystem calls it).
    void RefreshGain();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Copies keep the settings, never what is playing.
    AudioSource() = default;
    AudioSource(const AudioSource& other);

private:
    struct Voice {
        VoiceId id = kNoVoice;
        double start = 0;   // game time
        double length = 0;  // seconds of game time; < 0 loops
        float scale = 1.0f;
        bool ducks = false;
    };
    class AudioSystem* System() const;
    bool VoiceActive(const Voice& v, double now) const;
    double Now() const;

    Voice main_;
    bool playing_ = false;
    std::vector<Voice> oneShots_;
};

}  // namespace platform
