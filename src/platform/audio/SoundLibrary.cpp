#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"

namespace platform {
namespace {

bool Has(std::string_view name, std::string_view word) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::string a(name), b(word);
    std::transform(a.begin(), a.end(), a.begin(), lower);
    std::transform(b.begin(), b.end(), b.begin(), lower);
    return a.find(b) != std::string::npos;
}

// A stable small number from the name, so different stand-ins differ in pitch.
int Variant(std::string_view name, int count) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return static_cast<int>(h % static_cast<std::uint32_t>(count));
}

// A lazy bar groove, eight bars at 100 beats a minute: a ii-V-I-vi walk
// twice, soft chords on every beat, bass on one and three, a hat on the
// off-beats and a plucked line on top. Loops seamlessly. `v` picks the key.
constexpr double kGrooveBeat = 0.6;  // seconds: 100 beats a minute
constexpr int kGrooveBeats = 32;

SoundSynth::Samples Groove(int v) {
    using namespace SoundSynth;
    SoundSynth::Samples s;
    constexpr double beat = kGrooveBeat;
    const int key = -9 + v * 2;  // the root, from C4 up by whole tones
    const int progression[4][3] = {{2, 5, 9}, {7, 11, 14}, {0, 4, 7}, {9, 12, 16}};
    const int lead[16] = {14, 12, 9, 7, 11, 14, 17, 14, 12, 16, 19, 16, 12, 9, 7, 4};
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = progression[bar % 4];
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            for (int k = 0; k < 3; ++k) MixInto(s, Tone(NoteHz(key + chord[k]), beat * 0.9, 0.06f, Wave::Triangle), t);
            if (b % 2 == 0) MixInto(s, Tone(NoteHz(key + chord[0] - 24), beat * 1.8, 0.22f, Wave::Sine), t);
            MixInto(s, NoiseBurst(0.05, 0.08f, 11u + static_cast<std::uint32_t>(bar * 4 + b)), t + beat / 2);
        }
        for (int n = 0; n < 2; ++n) {
            MixInto(s, Chime(NoteHz(key + lead[(bar * 2 + n) % 16]), beat * 1.6, 0.12f), (bar * 4 + n * 2) * beat);
        }
    }
    s.resize(static_cast<std::size_t>(kGrooveBeats * beat * AudioClip::kDefaultFrequency), 0.0f);
    return s;
}

}  // namespace

void SoundLibrary::Add(AudioClipPtr clip) {
    if (!clip) return;
    clips_[clip->name()] = std::move(clip);
}

AudioClipPtr SoundLibrary::Find(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr SoundLibrary::Get(std::string_view name) {
    if (auto clip = Find(name)) return clip;
    auto clip = Synthesize(name);
    Log::Debug("SoundLibrary: no sound named '" + std::string(name) + "'; using a synthesized stand-in");
    clips_[std::string(name)] = clip;
    return clip;
}

AudioClipPtr SoundLibrary::Synthesize(std::string_view name) {
    using namespace SoundSynth;
    const int v = Variant(name, 5);
    const double root = NoteHz(-9 + v * 2);  // C4 and up in whole tones
    Samples s;
    if (Has(name, "bgm") || Has(name, "music")) {
        // Music is long to make; it is made when first played.
        return AudioClip::Lazy(std::string(name), kGrooveBeats * kGrooveBeat, [v] { return Groove(v); });
    }
    if (Has(name, "stop")) {
        s = NoiseBurst(0.08, 0.5f, 7u + static_cast<std::uint32_t>(v));
        MixInto(s, Tone(root / 2, 0.12, 0.4f, Wave::Square), 0.0);
    } else if (Has(name, "start")) {
        s = Sweep(root / 2, root * 2, 0.3, 0.45f);
    } else if (Has(name, "loop") || Has(name, "count")) {
        for (int i = 0; i < 8; ++i) MixInto(s, Tone(root * 2, 0.03, 0.35f, Wave::Square), i * 0.0625);
        s.resize(static_cast<std::size_t>(0.5 * AudioClip::kDefaultFrequency), 0.0f);
    } else if (Has(name, "voice")) {
        s = Melody({root, root * 1.25, root * 1.5, root * 1.25, root * 2.0}, 0.28, 0.4f);
    } else if (Has(name, "coin") || Has(name, "medal")) {
        s = Chime(root * 4, 0.25, 0.4f);
        MixInto(s, Chime(root * 5, 0.35, 0.4f), 0.08);
    } else {
        s = Chime(root * 2, 0.6, 0.45f);
    }
    return std::make_shared<AudioClip>(std::string(name), std::move(s));
}

const std::vector<std::string>& SoundLibrary::StandardNames() {
    static const std::vector<std::string> names = {
        "NormalGameBGM", "FreeSpinBGM",  "TitleBGM",      "TitleBGMLoop",   "StartSound", "StopSound",
        "WildStopSound", "FreeSpinSound_1st", "FreeSpinSound_2nd", "FreeSpinSound_3rd", "CountLoop", "CountShort",
        "MedalGet",      "WildExpand2",  "WildExpand3",   "ZorayaVoice",    "ButtonClick", "ChimeWin"};
    return names;
}

void SoundLibrary::PrepareAll() {
    for (const auto& [name, clip] : clips_) clip->samples();
}

void SoundLibrary::AddGameSounds() {
    using namespace SoundSynth;
    for (const std::string& name : StandardNames()) {
        if (!Find(name)) Add(Synthesize(name));
    }
    // A few get hand-made shapes rather than the generic stand-in.
    Samples click = Tone(NoteHz(15), 0.05, 0.35f, Wave::Square);
    Add(std::make_shared<AudioClip>("ButtonClick", std::move(click)));
    Samples win;
    for (int i = 0; i < 4; ++i) MixInto(win, Chime(NoteHz(3 + i * 4), 0.5, 0.35f), i * 0.09);
    Add(std::make_shared<AudioClip>("ChimeWin", std::move(win)));
}

}  // namespace platform
