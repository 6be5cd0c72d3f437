#pragma once
// A named sound source of the game scene as the controller drives it: play,
// stop, loop, volume and whether it is playing. It keeps playing time in game
// time from its clip length, so the logic that waits for a sound (the long
// tease loop after its start sound) behaves the same with or without a sound
// device. The scene binds each source to the sound of the same name.
#include <string>

#include "platform/Cloneable.h"
#include "platform/Component.h"

class GameAudioSource : public platform::Cloneable<GameAudioSource> {
public:
    std::string clipName;
    double clipLength = 0.5;  // seconds
    bool loop = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool isPlaying() const;
    // How many times Play was called (the scene's sound check and tests).
    int playCount() const { return playCount_; }

    void OnDisable() override { playing_ = false; }

private:
    double Now() const;
    bool playing_ = false;
    double start_ = 0.0;
    int playCount_ = 0;
};
