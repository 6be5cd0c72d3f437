#pragma once
// The audio mixer: named groups of sources ("BGM" for music, "SE" for sound
// effects), each with a volume in decibels exposed as a float parameter
// ("BgmVolume", "SeVolume") that the volume settings write.
//
// Contract:
//  - SetFloat(name, dB) returns false and changes nothing for a name that is
//    not exposed or a value that is not a number; otherwise it stores the
//    value clamped to [kMinDecibels, kMaxDecibels], and GetFloat reads it back.
//  - GroupGain(group) is the linear amplitude of a group: 10^(dB/20), with
//    kMinDecibels and below meaning silence (0). A source in no group, or in
//    a group the mixer does not know, plays at gain 1.
//  - Every exposed parameter starts at 0 dB (full volume).
//  - Muted (the player's M key) silences every group without touching the
//    exposed volumes, so unmuting gives back exactly what the sliders say.
//  - The music duck is a gain stage of its own on the "BGM" group: the
//    sound system lowers it under the big moments and raises it after. It
//    multiplies the group's gain and never changes a source's volume, so
//    the game's own halving and doubling of a source stay exact.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioMixer {
public:
    static constexpr float kMinDecibels = -80.0f;
    static constexpr float kMaxDecibels = 20.0f;

    // The game's two groups with their exposed parameters.
    AudioMixer();

    // Declares a group and the parameter that sets its volume.
    void AddGroup(std::string group, std::string exposedParameter);

    bool SetFloat(std::string_view name, float decibels);
    bool GetFloat(std::string_view name, float& decibels) const;
    float GroupGain(std::string_view group) const;

    bool muted() const { return muted_; }
    void SetMuted(bool muted) { muted_ = muted; }
    static constexpr const char* kDuckedGroup = "BGM";
    static constexpr float kDuckDecibels = -9.0f;  // how far the music goes down
    float duckGain() const { return duck_; }
    // Moves the duck towards down (or back up) over `seconds` of real time.
    void StepDuck(bool down, double seconds);

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        std::string parameter;
        float decibels = 0.0f;
    };
    const Group* FindByParameter(std::string_view name) const;
    std::vector<Group> groups_;
    bool muted_ = false;
    float duck_ = 1.0f;
};

}  // namespace platform
