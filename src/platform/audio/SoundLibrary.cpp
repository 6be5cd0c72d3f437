/*
 * Ties sound names to files through a fixed table and fills a map of clips from it, making up a
 * synthetic sound wherever a file can't be used. AddGameSounds walks the table, takes file lengths
 * through a process-wide cache and turns to Synthesize on failure; Get turns to it for names the
 * map lacks. Synthesize picks a recipe from words in the name and a pitch from its hash.
 * PrepareInBackground gives a worker thread its own list of clips, and that thread must be joined
 * before another starts or the library goes. The map has no lock, so calls that change it must not
 * overlap with others.
 */
#include "platform/audio/SoundLibrary.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <mutex>
#include <unordered_map>

#include "platform/core/Log.h"
#include "platform/audio/SoundSynth.h"

namespace platform {
namespace {

// Whether `name` holds `word` anywhere, ignoring case: "NormalGameBGM" holds "bgm".
bool Has(std::string_view name, std::string_view word) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can have outside ASCII.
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
    // The remainder is taken on the unsigned value, so it can't be negative: a count of 5 gives 0
    // to 4. `count` must be above zero.
    return static_cast<int>(h % static_cast<std::uint32_t>(count));
}

// A lazy bar groove, eight bars at 100 beats a minute: a ii-V-I-vi walk
// twice, soft chords on every beat, bass on one and three, a hat on the
// off-beats and a plucked line on top. Loops seamlessly. `v` picks the key.
constexpr double kGrooveBeat = 0.6;  // seconds: 100 beats a minute
// Eight bars of four beats. Groove's loops and the length Synthesize announces for the clip both
// rest on this: 32 × 0.6 = 19.2 seconds.
constexpr int kGrooveBeats = 32;

SoundSynth::Samples Groove(int v) {
    using namespace SoundSynth;
    SoundSynth::Samples s;
    constexpr double beat = kGrooveBeat;
    const int key = -9 + v * 2;  // the root, from C4 up by whole tones
    const int progression[4][3] = {{2, 5, 9}, {7, 11, 14}, {0, 4, 7}, {9, 12, 16}};
    const int lead[16] = {14, 12, 9, 7, 11, 14, 17, 14, 12, 16, 19, 16, 12, 9, 7, 4};
    for (int bar = 0; bar < 8; ++bar) {
        // Four chords over eight bars, so bar 5 takes row 1 again. The numbers are semitones above
        // the key.
        const int* chord = progression[bar % 4];
        for (int b = 0; b < 4; ++b) {
            const double t = (bar * 4 + b) * beat;
            // Each chord lasts 0.54 of the beat's 0.6 seconds, which leaves a small gap before the
            // next one.
            for (int k = 0; k < 3; ++k) MixInto(s, Tone(NoteHz(key + chord[k]), beat * 0.9, 0.06f, Wave::Triangle), t);
            // 24 semitones down puts the bass two octaves under the chord's root; at 1.08 seconds
            // it ends before the next bass note, 1.2 seconds on.
            if (b % 2 == 0) MixInto(s, Tone(NoteHz(key + chord[0] - 24), beat * 1.8, 0.22f, Wave::Sine), t);
            // The seed runs from 11 to 42, one per beat, so no two hats ask for the same noise.
            MixInto(s, NoiseBurst(0.05, 0.08f, 11u + static_cast<std::uint32_t>(bar * 4 + b)), t + beat / 2);
        }
        // Two lead notes a bar, on beats one and three, so eight bars use the 16 notes once each.
        // Bar 3 with n = 1 takes lead[7] at (12 + 2) × 0.6 = 8.4 seconds.
        for (int n = 0; n < 2; ++n) {
            MixInto(s, Chime(NoteHz(key + lead[(bar * 2 + n) % 16]), beat * 1.6, 0.12f), (bar * 4 + n * 2) * beat);
        }
    }
    // The last chord ends at 18.6 + 0.54 = 19.14 seconds. Padding with silence to the full 19.2
    // keeps the first beat in time when the loop comes round.
    s.resize(static_cast<std::size_t>(kGrooveBeats * beat * AudioClip::kDefaultFrequency), 0.0f);
    return s;
}

}  // namespace

// ---- the sound table ---------------------------------------------------------------

const std::vector<SoundLibrary::Entry>& SoundLibrary::Table() {
    // name, file, music, ducks the music, what it is
    static const std::vector<Entry> table = {
        // music: streamed, in the music group
        {"TitleBGM", "music/title_intro.ogg", true, false, "title: the piano's opening, then the band (ballad in D flat)"},
        {"TitleBGMLoop", "music/title_loop.ogg", true, false, "title and options: the ballad's loop"},
        {"NormalGameBGM", "music/base_game.ogg", true, false, "the machine: medium swing in F, 48 bars, vibes, piano and tenor"},
        {"FreeSpinBGM", "music/free_spins.ogg", true, false, "free spins: up-tempo minor burner in G, brass shots"},
        {"DartsModeBGM", "music/darts_mode.ogg", true, false, "darts mode: organ shuffle in A minor"},
        {"BonusGameBGM", "music/bonus_game.ogg", true, false, "bonus panels: bright vibraphone swing in E flat"},
        {"AdVideoBGM", "music/ad_video.ogg", true, false, "rewarded video: bossa nova in C, flute and guitar"},
        // the reels
        {"StartSound", "sounds/reel_start.ogg", false, false, "reels let go: latch clack and motor"},
        {"StopSound", "sounds/reel_stop.ogg", false, false, "a reel stops: padded wooden thunk"},
        {"WildStopSound", "sounds/reel_stop_wild.ogg", false, false, "a wild lands: thunk under a vibraphone stab"},
        {"FreeSpinSound_1st", "sounds/reel_stop_scatter_1.ogg", false, false, "first scatter lands: two bells"},
        {"FreeSpinSound_2nd", "sounds/reel_stop_scatter_2.ogg", false, false, "second scatter: three bells and a harp run"},
        {"FreeSpinSound_3rd", "sounds/reel_stop_scatter_3.ogg", false, true, "third scatter: bells, harp and choir"},
        {"SlowStartSound(1)", "sounds/tease_start_1.ogg", false, false, "slow reel tease begins: a cymbal swelling"},
        {"SlowStartSound(2)", "sounds/tease_start_2.ogg", false, false, "slow reel tease begins, higher"},
        {"SlowStartSound(3)", "sounds/tease_start_3.ogg", false, false, "slow reel tease begins, highest"},
        {"SlowLoopSound(1)", "sounds/tease_loop_1.ogg", false, false, "slow reel tease: endlessly rising tone, pulsing (loop)"},
        {"SlowLoopSound(2)", "sounds/tease_loop_2.ogg", false, false, "slow reel tease: faster pulse, brighter (loop)"},
        {"SlowLoopSound(3)", "sounds/tease_loop_3.ogg", false, false, "slow reel tease: fastest pulse (loop)"},
        {"SlowStopSound", "sounds/tease_resolve.ogg", false, false, "the tease ends: timpani, orchestra hit, crash"},
        {"HeartEffectYokokuSound", "sounds/heart_notice.ogg", false, false, "heart notice: heartbeat and celesta sparkle"},
        {"ReverseStopStartSound", "sounds/rewind_start.ogg", false, false, "a reel is pulled back: tape rewinding"},
        {"ReverseStopLoopSound", "sounds/rewind_loop.ogg", false, false, "reel turning back: rising warble over ticks (loop)"},
        {"ReverseStopAlertSound", "sounds/rewind_alert.ogg", false, false, "rewind alert: muted trumpet calls, brass chord"},
        {"CutInSound", "sounds/cut_in.ogg", false, true, "cut-in stinger: snare pickup, orchestra hit, brass, crash"},
        {"ThrowSound", "sounds/dart_throw.ogg", false, false, "the hostess throws: a whoosh"},
        {"HitWildSound", "sounds/dart_hit_wild.ogg", false, false, "her dart makes a wild: thock and glockenspiel"},
        {"LongAoriSound", "sounds/long_tease.ogg", false, true, "long tease: tremolo strings and timpani roll into a hit"},
        {"4thReelAoriSound", "sounds/reel_tease_4.ogg", false, false, "reel 4 keeps turning: rising strings, heartbeat timpani"},
        {"5thReelAoriSound", "sounds/reel_tease_5.ogg", false, false, "reel 5 keeps turning: the same a minor third up"},
        // effects over the reels
        {"WildExpand2", "sounds/wild_expand_2.ogg", false, false, "a wild stretches: harp run and vibraphone"},
        {"WildExpand3", "sounds/wild_expand_3.ogg", false, false, "a wild stretches over three: longer run and choir"},
        {"BlueWakuEffectSound", "sounds/frame_blue.ogg", false, false, "blue frame: soft vibraphone shimmer"},
        {"GreenWakuEffectSound", "sounds/frame_green.ogg", false, false, "green frame: bright marimba run"},
        {"RedWakuEffectSound", "sounds/frame_red.ogg", false, true, "red frame: brass swelling over tremolo strings"},
        // wins
        {"BigWinChime", "sounds/fanfare_big.ogg", false, true, "big win fanfare: brass pickup and chord"},
        {"MegaWinChime", "sounds/fanfare_mega.ogg", false, true, "mega win fanfare: longer, strings and timpani roll"},
        {"GigaWinChime", "sounds/fanfare_giga.ogg", false, true, "giga win fanfare: second hit a fourth up, glockenspiel"},
        {"SuperGigaWinChime", "sounds/fanfare_super_giga.ogg", false, true, "super giga fanfare: three hits, piano glissando"},
        {"BigWinDecisionCoin", "sounds/medals_big.ogg", false, false, "big win settles: a shower of 16 medals"},
        {"MegaWinDecisionCoin", "sounds/medals_mega.ogg", false, false, "mega win settles: 32 medals"},
        {"GigaWinDecisionCoin", "sounds/medals_giga.ogg", false, false, "giga win settles: 64 medals"},
        {"SuperGigaWinDecisionCoin", "sounds/medals_super_giga.ogg", false, false, "super giga settles: 120 medals"},
        {"CountShort", "sounds/count_short.ogg", false, false, "under a small win's count: a glitter of small bells"},
        {"CountLoop", "sounds/count_loop.ogg", false, false, "under a count: a glitter of small bells (loop)"},
        {"CountTick", "sounds/count_tick.ogg", false, false, "a tick of the count, paced by its speed"},
        {"FreeSpinResultVoice", "sounds/hostess_result.ogg", false, false, "the hostess hums over the series total"},
        {"ZorayaVoice", "sounds/hostess_free_spins.ogg", false, false, "the hostess hums as the free spins begin"},
        {"MedalGet", "sounds/medal_get.ogg", false, false, "medals received: two coins"},
        {"ChimeWin", "sounds/chime_win.ogg", false, false, "a line win: vibraphone arpeggio"},
        // darts and the glass game
        {"DartsThrow", "sounds/dart_throw.ogg", false, false, "a dart flies: whoosh"},
        {"DartsHit", "sounds/dart_hit.ogg", false, false, "the dart sinks into the board: thock and wire ring"},
        {"DartsMiss", "sounds/dart_miss.ogg", false, false, "the dart hits the wall and drops"},
        {"DartsJoy", "sounds/darts_joy.ogg", false, false, "a good throw: the bar cheers, brass chord"},
        {"DartsMortify", "sounds/darts_mortify.ogg", false, false, "a poor throw: the trombone's wah-wah"},
        {"CardWin", "sounds/card_win.ogg", false, true, "the right glass: glockenspiel run and brass"},
        {"CardMiss", "sounds/card_miss.ogg", false, false, "the wrong glass: falling marimba"},
        {"GlassReveal", "sounds/glass_reveal.ogg", false, false, "a glass turned over: clink and celesta"},
        {"GlassPick", "sounds/glass_pick.ogg", false, false, "a glass picked: clink"},
        // the bonus panels
        {"BonusTick", "sounds/bonus_tick.ogg", false, false, "the panel light moves: wood tick"},
        {"BonusPanelStop", "sounds/bonus_panel_stop.ogg", false, false, "a panel locks: thunk and tubular bell"},
        {"BonusNext", "sounds/bonus_next.ogg", false, false, "the chain moves a step: vibraphone climbing"},
        {"BonusAward", "sounds/bonus_award.ogg", false, true, "a bonus paid: brass, glockenspiel, medals"},
        {"JackpotWin", "sounds/jackpot.ogg", false, true, "jackpot: the lamps' bells, the band's chord, medals"},
        {"BonusMiss", "sounds/bonus_miss.ogg", false, false, "the chain ends: two falling marimba notes"},
        // the screens around the game
        {"ButtonClick", "sounds/button.ogg", false, false, "a button: soft wooden tick"},
        {"PopupOpen", "sounds/popup_open.ogg", false, false, "a panel opens: rising swish and ping"},
        {"PopupClose", "sounds/popup_close.ogg", false, false, "a panel closes: falling swish"},
        {"TimeBonusGet", "sounds/time_bonus.ogg", false, false, "the time bonus: bar bell and medals"},
        {"VideoReward", "sounds/video_reward.ogg", false, true, "the video's reward: trumpet ta-da and medals"},
    };
    // Built on the first call and not changed after, so references and pointers to its rows stay
    // good while the program runs.
    return table;
}

// Exact, case-sensitive match by a walk through the table; null when no row has the name. The
// pointer is into the static table, so the caller must not free it.
const SoundLibrary::Entry* SoundLibrary::FindEntry(std::string_view name) {
    for (const Entry& e : Table()) {
        if (e.name == name) return &e;
    }
    return nullptr;
}

// Owned copies in table order. Names that share a file are listed separately, as "ThrowSound" and
// "DartsThrow" are.
std::vector<std::string> SoundLibrary::StandardNames() {
    std::vector<std::string> names;
    for (const Entry& e : Table()) names.emplace_back(e.name);
    return names;
}

// Destroying a std::thread that is still joinable ends the program, so the decoding is waited for
// first. This can block until the last clip is done.
SoundLibrary::~SoundLibrary() { WaitPrepared(); }

void SoundLibrary::Add(AudioClipPtr clip) {
    // A null clip is dropped here, so other code can use the map's clips without a null check.
    if (!clip) return;
    // std::move is only a cast; the pointer is emptied by the assignment itself, after
    // clip->name() has been read for the key.
    clips_[clip->name()] = std::move(clip);
}

AudioClipPtr SoundLibrary::Find(std::string_view name) const {
    // The map's std::less<> compares a string_view with its keys directly, so a lookup builds no
    // string. Case counts here, unlike in Has.
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

AudioClipPtr SoundLibrary::Get(std::string_view name) {
    if (auto clip = Find(name)) {
        // The level is tested first, so a name is marked as logged only when its line is really
        // written. insert().second is true only the first time a name goes in.
        if (Log::IsOn(LogLevel::Debug) && handedOut_.insert(std::string(name)).second) {
            char length[32];
            std::snprintf(length, sizeof length, "%.2f", clip->length());
            const auto& f = clip->file();
            // Only the last folder and the file name are shown, such as "music/base_game.ogg",
            // whatever the art folder's full path is.
            Log::Debug("SoundLibrary: '" + std::string(name) + "': " +
                       (f.empty() ? std::string("(made in the game)")
                                  : (f.parent_path().filename() / f.filename()).string()) +
                       " (" + length + " s" + (clip->streamed() ? ", streamed" : "") + ")");
        }
        return clip;
    }
    auto clip = Synthesize(name);
    // Reached once per name: the clip is stored below, so the next Get finds it and neither counts
    // nor warns again.
    ++standIns_;
    Log::Warning("SoundLibrary: no sound named '" + std::string(name) + "' in the sound table; using a synthesized stand-in");
    clips_[std::string(name)] = clip;
    return clip;
}

AudioClipPtr SoundLibrary::Synthesize(std::string_view name) {
    using namespace SoundSynth;
    // One of five variants, so the same name gets the same pitch on every run; two names may share
    // one.
    const int v = Variant(name, 5);
    const double root = NoteHz(-9 + v * 2);  // C4 and up in whole tones
    Samples s;
    // Tested before "loop", so "TitleBGMLoop" gets the groove and not the ticks. The maker
    // captures only the number v, because `name` is a view that may be gone by the time it runs.
    if (Has(name, "bgm") || Has(name, "music")) {
        // Music is long to make; it is made when first played.
        return AudioClip::Lazy(std::string(name), kGrooveBeats * kGrooveBeat, [v] { return Groove(v); });
    }
    // "Loop" before "Stop" and "Start": a "ReverseStopLoopSound" loops.
    if (Has(name, "loop") || Has(name, "count")) {
        // Eight ticks of 0.03 seconds, one every 0.0625; the last starts at 0.4375.
        for (int i = 0; i < 8; ++i) MixInto(s, Tone(root * 2, 0.03, 0.35f, Wave::Square), i * 0.0625);
        // Padded to 8 × 0.0625 = 0.5 seconds, so the gap where the loop joins is as long as the
        // gaps inside it.
        s.resize(static_cast<std::size_t>(0.5 * AudioClip::kDefaultFrequency), 0.0f);
    } else if (Has(name, "start")) {
        // Tested before "stop", so "ReverseStopStartSound" gets this glide. It climbs two octaves,
        // from about 131 to 523 Hz when v is 0.
        s = Sweep(root / 2, root * 2, 0.3, 0.45f);
    } else if (Has(name, "stop")) {
        s = NoiseBurst(0.08, 0.5f, 7u + static_cast<std::uint32_t>(v));
        // The tone outlasts the 0.08 second noise, so mixing it in stretches the sound to 0.12
        // seconds.
        MixInto(s, Tone(root / 2, 0.12, 0.4f, Wave::Square), 0.0);
    } else if (Has(name, "voice")) {
        // Root, third, fifth, third and octave: five notes of 0.28 seconds make 1.4 seconds.
        s = Melody({root, root * 1.25, root * 1.5, root * 1.25, root * 2.0}, 0.28, 0.4f);
    } else if (Has(name, "coin") || Has(name, "medal")) {
        s = Chime(root * 4, 0.25, 0.4f);
        // The second bell is a major third higher (5/4 of the first) and enters while the first
        // still rings; the whole lasts 0.08 + 0.35 = 0.43 seconds.
        MixInto(s, Chime(root * 5, 0.35, 0.4f), 0.08);
    } else {
        s = Chime(root * 2, 0.6, 0.45f);
    }
    return std::make_shared<AudioClip>(std::string(name), s);
}

namespace {
// File lengths read once per process: every test scene and every scene load
// registers the table again, and the files do not change while it runs.
double CachedLength(const std::filesystem::path& file, std::string& error) {
    static std::mutex mutex;
    static std::unordered_map<std::string, double> lengths;
    // Held while the file is read too, so two threads asking for the same file don't both read it.
    std::lock_guard lock(mutex);
    auto it = lengths.find(file.string());
    if (it != lengths.end()) return it->second;
    const double length = OggVorbisLength(file, error);
    // A negative length means failure and is not remembered, so a later call tries the file again
    // and can report its error afresh.
    if (length >= 0) lengths.emplace(file.string(), length);
    return length;
}
}  // namespace

void SoundLibrary::AddGameSounds(const AssetLocator& assets) {
    std::map<std::string_view, AudioClipPtr> byFile;  // two names for one file share its samples
    for (const Entry& e : Table()) {
        // A name already in the map keeps its clip, so a clip added beforehand wins over the table
        // and a second call changes nothing for it.
        if (Find(e.name)) continue;
        if (auto same = byFile.find(e.file); same != byFile.end()) {
            // Stored under this row's name directly: Add would use the clip's own name, which is
            // the first row's. "DartsThrow" thus points to the clip made for "ThrowSound".
            clips_[std::string(e.name)] = same->second;
            continue;
        }
        const std::filesystem::path file = assets.valid() ? assets.Resolve(e.file) : std::filesystem::path();
        std::string error = assets.valid() ? "" : "no art folder";
        AudioClipPtr clip;
        std::error_code ec;
        // With the error_code a path that can't be examined counts as missing and does not throw.
        if (!file.empty() && !std::filesystem::is_regular_file(file, ec)) {
            error = "is missing";
        } else if (!file.empty()) {
            const double length = CachedLength(file, error);
            if (length >= 0) clip = AudioClip::FromFile(std::string(e.name), file, length, e.music, e.ducksMusic);
            if (clip) byFile.emplace(e.file, clip);
        }
        if (!clip) {
            // Without a usable path the warning shows the table's file entry; otherwise it shows
            // the full path that was tried.
            Log::Warning("SoundLibrary: sound '" + std::string(e.name) + "': " +
                         (file.empty() ? std::string(e.file) : file.string()) + " " +
                         (error.empty() ? "is missing" : error) + "; using a synthesized stand-in");
            ++standIns_;
            clip = Synthesize(e.name);
        }
        Add(std::move(clip));
    }
}

void SoundLibrary::PrepareInBackground() {
    // Assigning to a std::thread that is still joinable ends the program, so an earlier run is
    // joined first.
    WaitPrepared();
    // The worker gets its own shared pointers and never touches clips_, so the map may change
    // while it runs and a replaced clip stays alive until the worker is done. Clips added later
    // are not in this list.
    std::vector<AudioClipPtr> clips;
    for (const auto& [name, clip] : clips_) {
        if (!clip->streamed()) clips.push_back(clip);
    }
    preparing_ = std::thread([clips = std::move(clips)] {
        for (const AudioClipPtr& c : clips) c->pcm();
    });
}

void SoundLibrary::WaitPrepared() {
    // Not joinable means never started or already joined, so repeated calls return at once.
    if (preparing_.joinable()) preparing_.join();
}

}  // namespace platform
