#pragma once
// The sounds of the game by name.
//
// Contract:
//  - Add registers (or replaces) a clip under its name; Find returns it or
//    null.
//  - Get never fails: a name nobody registered gets a synthesized stand-in
//    whose kind follows the name ("BGM"/"Music" a music loop of several
//    seconds, "Stop" a short click, "Start" a rising glide, "Loop"/"Count" a
//    ticking loop, "Voice" a longer phrase, "Coin"/"Medal" a jingle, anything
//    else a chime), registered so later calls return the same clip, and noted
//    once in the debug log. So every sound a scene names exists and has a
//    sensible length.
//  - AddGameSounds() synthesizes the standard set up front (the names in
//    StandardNames()), so start-up pays for synthesis once, not mid-spin.
//    Music stand-ins are lazy clips: their length is known at once, their
//    samples are made on first use (or by PrepareAll).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform {

class SoundLibrary {
public:
    void Add(AudioClipPtr clip);
    AudioClipPtr Find(std::string_view name) const;
    AudioClipPtr Get(std::string_view name);
    std::size_t size() const { return clips_.size(); }

    void AddGameSounds();
    // Makes the samples of every lazy clip now (music), so the first play
    // of a long sound does not stall a frame. Only worth it with a device.
    void PrepareAll();
    static const std::vector<std::string>& StandardNames();

    // The stand-in Get would make for `name` (not registered).
    static AudioClipPtr Synthesize(std::string_view name);

private:
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
};

}  // namespace platform
