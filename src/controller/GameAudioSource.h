#pragma once
// A named sound source of the game scene as the controller drives it: play,
// stop, volume and whether it is playing. When the object also carries the
// engine's AudioSource, that source plays the sound and answers isPlaying;
// without one (bare test scenes) this keeps playing time itself in game time
// from clipLength, so logic that waits for a sound (the long tease loop after
// its start sound) behaves the same everywhere. It also counts the plays,
// which the scene's sound checks read.
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class GameAudioSource : public platform::Cloneable<GameAudioSource> {
public:
    std::string clipName;
    double clipLength = 0.5;  // seconds, used without an engine AudioSource
    bool loop = false;

    void Awake() override;
    // Plays the sound of this name from now on (the engine's sound library
    // supplies it when the object has an AudioSource).
    void SetClip(const std::string& name);
    void Play();
    void Stop();
    bool isPlaying() const;
    float volume() const;
    void SetVolume(float v);
    int playCount() const { return playCount_; }

    void OnDisable() override { playing_ = false; }

private:
    double Now() const;
    platform::ComponentHandle<platform::AudioSource> source_;
    float volume_ = 1.0f;
    bool playing_ = false;
    double start_ = 0.0;
    int playCount_ = 0;
};
