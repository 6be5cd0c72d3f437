#pragma once
// Small sound synthesizer: the game's sounds are made at start-up from tones,
// chimes, noise bursts and short note sequences instead of shipped files.
//
// Contract: every function returns mono float samples in [-1, 1] at
// `frequency` samples per second, with a short fade at both ends so no sound
// clicks when it starts or stops. Results depend only on the arguments.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace platform::SoundSynth {

using Samples = std::vector<float>;

enum class Wave { Sine, Square, Triangle, Saw };

// A steady tone with attack and release envelopes.
Samples Tone(double hz, double seconds, float volume = 0.5f, Wave wave = Wave::Sine,
             int frequency = AudioClip::kDefaultFrequency);
// A bell: a few inharmonic partials that die away exponentially.
Samples Chime(double hz, double seconds, float volume = 0.5f, int frequency = AudioClip::kDefaultFrequency);
// A pitch glide from `fromHz` to `toHz`.
Samples Sweep(double fromHz, double toHz, double seconds, float volume = 0.5f, Wave wave = Wave::Triangle,
              int frequency = AudioClip::kDefaultFrequency);
// White noise with a fast decay (clicks, hits, shakers); `seed` picks the noise.
Samples NoiseBurst(double seconds, float volume = 0.5f, std::uint32_t seed = 1,
                   int frequency = AudioClip::kDefaultFrequency);
// Notes (Hz, 0 for a rest) played one after another, each `noteSeconds` long,
// as plucked tones over a soft bass of the first note an octave down: loops
// of background music.
Samples Melody(const std::vector<double>& notesHz, double noteSeconds, float volume = 0.35f,
               int frequency = AudioClip::kDefaultFrequency);

// `b` added onto `a` starting `offsetSeconds` in, extending `a` as needed;
// the sum is clamped to [-1, 1].
void MixInto(Samples& a, const Samples& b, double offsetSeconds, int frequency = AudioClip::kDefaultFrequency);

// Equal-tempered pitch of a semitone offset from A4 (440 Hz).
double NoteHz(int semitonesFromA4);

}  // namespace platform::SoundSynth
