/*
 * Renders each sound by evaluating a formula once per sample into a fresh buffer. SampleCount sets
 * the length, a loop fills the samples and Fade then tapers both ends. Tone, Sweep and Melody take
 * their waveform from Oscillator, while Chime sums its own sines and NoiseBurst runs a bit
 * generator. Melody also lays a Tone under its notes through MixInto before its own Fade. No state
 * outlives a call.
 */
#include "platform/audio/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::SoundSynth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFadeSeconds = 0.005;

std::size_t SampleCount(double seconds, int frequency) {
    // The negated test also catches NaN, so zero, negative and NaN lengths give 0 samples instead
    // of a huge unsigned count.
    if (!(seconds > 0.0)) return 0;
    return static_cast<std::size_t>(std::lround(seconds * frequency));
}

double Oscillator(Wave wave, double phase) {
    // Only the fraction counts, so callers may let phase grow freely; floor also brings negative
    // phases into range, -0.25 becoming 0.75.
    const double p = phase - std::floor(phase);  // 0..1
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Square: return p < 0.5 ? 0.6 : -0.6;  // squares sound louder; keep them level
        // Starts at its peak: p = 0 gives 1, p = 0.25 gives 0 and p = 0.5 gives -1.
        case Wave::Triangle: return 4.0 * std::abs(p - 0.5) - 1.0;
        case Wave::Saw: return 0.7 * (2.0 * p - 1.0);
    }
    return 0.0;
}

// Linear fades at both ends.
void Fade(Samples& s, int frequency) {
    // Half the buffer is the limit so the two ramps never overlap: at 48000 Hz a fade is 240
    // samples, but a 100-sample sound gets 50 at each end.
    const std::size_t n = std::min(s.size() / 2, SampleCount(kFadeSeconds, frequency));
    for (std::size_t i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(n);
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

}  // namespace

Samples Tone(double hz, double seconds, float volume, Wave wave, int frequency) {
    Samples s(SampleCount(seconds, frequency));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        s[i] = static_cast<float>(volume * Oscillator(wave, phase));
        // Phase counts cycles, not radians: 440 Hz at 44000 samples per second adds 0.01 per
        // sample.
        phase += hz / frequency;
    }
    Fade(s, frequency);
    return s;
}

Samples Chime(double hz, double seconds, float volume, int frequency) {
    static constexpr double kPartials[][2] = {{1.0, 1.0}, {2.76, 0.45}, {5.4, 0.22}, {8.93, 0.1}};
    Samples s(SampleCount(seconds, frequency));
    // Decay scales with length, so from 0.01 s up the first partial ends near exp(-2.5), about 8
    // percent; the minimum keeps the division finite.
    const double decay = 5.0 / std::max(seconds, 0.01);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / frequency;
        double v = 0.0;
        for (const auto& p : kPartials) v += p[1] * std::sin(kTwoPi * hz * p[0] * t) * std::exp(-decay * t * p[0] * 0.5);
        // 1.77 is the sum of the partial weights (1.0 + 0.45 + 0.22 + 0.1), so coinciding peaks
        // still stay within volume.
        s[i] = static_cast<float>(volume * v / 1.77);
    }
    Fade(s, frequency);
    return s;
}

Samples Sweep(double fromHz, double toHz, double seconds, float volume, Wave wave, int frequency) {
    Samples s(SampleCount(seconds, frequency));
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double k = s.size() > 1 ? static_cast<double>(i) / static_cast<double>(s.size() - 1) : 0.0;
        // Equal times give equal pitch ratios: from 200 to 800 Hz the midpoint is 400, not 500.
        const double hz = fromHz * std::pow(toHz / fromHz, k);
        s[i] = static_cast<float>(volume * Oscillator(wave, phase) * (1.0 - 0.5 * k));
        // Accumulated because the pitch changes; multiplying the current hz by elapsed time would
        // make the phase jump.
        phase += hz / frequency;
    }
    Fade(s, frequency);
    return s;
}

Samples NoiseBurst(double seconds, float volume, std::uint32_t seed, int frequency) {
    Samples s(SampleCount(seconds, frequency));
    // Xorshift never leaves zero, so seed 0 is replaced and sounds the same as seed 1.
    std::uint32_t x = seed ? seed : 1u;
    const double decay = 6.0 / std::max(seconds, 0.01);
    for (std::size_t i = 0; i < s.size(); ++i) {
        x ^= x << 13;  // xorshift32: cheap, repeatable noise
        x ^= x >> 17;
        x ^= x << 5;
        const double white = static_cast<double>(x) / 2147483648.0 - 1.0;
        const double t = static_cast<double>(i) / frequency;
        s[i] = static_cast<float>(volume * white * std::exp(-decay * t));
    }
    Fade(s, frequency);
    return s;
}

Samples Melody(const std::vector<double>& notesHz, double noteSeconds, float volume, int frequency) {
    Samples out(SampleCount(noteSeconds * static_cast<double>(notesHz.size()), frequency));
    const std::size_t step = SampleCount(noteSeconds, frequency);
    for (std::size_t n = 0; n < notesHz.size(); ++n) {
        if (notesHz[n] <= 0.0) continue;
        // Total length and step are rounded separately, so the last note may not fit: three notes
        // of 10.5 samples give 32 samples, but three steps of 11 need 33.
        for (std::size_t i = 0; i < step && n * step + i < out.size(); ++i) {
            const double t = static_cast<double>(i) / frequency;
            const double pluck = std::exp(-4.0 * t / noteSeconds);
            out[n * step + i] += static_cast<float>(volume * pluck * Oscillator(Wave::Triangle, notesHz[n] * t));
        }
    }
    if (!notesHz.empty() && notesHz.front() > 0.0) {
        const Samples bass = Tone(notesHz.front() / 2.0, noteSeconds * static_cast<double>(notesHz.size()),
                                  volume * 0.35f, Wave::Sine, frequency);
        MixInto(out, bass, 0.0, frequency);
    }
    Fade(out, frequency);
    return out;
}

void MixInto(Samples& a, const Samples& b, double offsetSeconds, int frequency) {
    const std::size_t offset = SampleCount(offsetSeconds, frequency);
    // Only ever grows `a`; a negative offset counts as 0 through SampleCount.
    if (a.size() < offset + b.size()) a.resize(offset + b.size(), 0.0f);
    for (std::size_t i = 0; i < b.size(); ++i) a[offset + i] = std::clamp(a[offset + i] + b[i], -1.0f, 1.0f);
}

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace platform::SoundSynth
