// MachineSounds: the sound source table, the music, the long tease sounds
// and the stop sound rules of the reels.
#include "controller/MachineSounds.h"

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"
#include "rules/SYMBOL_TYPE.h"

// The machine's sound sources, one row each: where the source sits in the
// scene, the sound it plays (its name in the sound table) and the member
// that holds it. The scene builder makes the sources from it and start-up
// finds them with it.
const std::vector<MachineSounds::SoundSource>& MachineSounds::SoundSources() {
    // Built on the first call and kept for the whole run. Each lambda captures nothing, so it fits
    // the plain function pointer in the row, and it returns a reference to the pointer member, so
    // one row serves for both reading and assigning it. Path and clip are separate on purpose: two
    // rows play "SlowStopSound" from different places, and the scene's "FreeSpinGameBGM" plays the
    // clip "FreeSpinBGM".
    static const std::vector<SoundSource> sources{
        {"InGameSounds/StartSound", "StartSound", [](MachineSounds& m) -> GameAudioSource*& { return m.startAudioSource; }},
        {"InGameSounds/StopSound", "StopSound", [](MachineSounds& m) -> GameAudioSource*& { return m.stopAudioSource; }},
        {"InGameSounds/NormalGameBGM", "NormalGameBGM", [](MachineSounds& m) -> GameAudioSource*& { return m.NormalGameBGM; }},
        {"InGameSounds/FreeSpinGameBGM", "FreeSpinBGM", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSpinBGM; }},
        {"InGameSounds/WildStopSound", "WildStopSound", [](MachineSounds& m) -> GameAudioSource*& { return m.StopWildZgrAudioSource; }},
        {"InGameSounds/FreeSpinSound_1st", "FreeSpinSound_1st", [](MachineSounds& m) -> GameAudioSource*& { return m.StopFreeSpinAudioSource[0]; }},
        {"InGameSounds/FreeSpinSound_2nd", "FreeSpinSound_2nd", [](MachineSounds& m) -> GameAudioSource*& { return m.StopFreeSpinAudioSource[1]; }},
        {"InGameSounds/FreeSpinSound_3rd", "FreeSpinSound_3rd", [](MachineSounds& m) -> GameAudioSource*& { return m.StopFreeSpinAudioSource[2]; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowStartSound(1)", "SlowStartSound(1)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowStartSound_1; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowStartSound(2)", "SlowStartSound(2)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowStartSound_2; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowStartSound(3)", "SlowStartSound(3)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowStartSound_3; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowLoopSound(1)", "SlowLoopSound(1)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowLoopSound_1; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowLoopSound(2)", "SlowLoopSound(2)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowLoopSound_2; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowLoopSound(3)", "SlowLoopSound(3)", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowLoopSound_3; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/Slow/SlowStopSound", "SlowStopSound", [](MachineSounds& m) -> GameAudioSource*& { return m.FreeSlowStopSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/HeartEffectYokokuSound", "HeartEffectYokokuSound", [](MachineSounds& m) -> GameAudioSource*& { return m.HeartEffectSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/ReverseStop/ReverseStopStartSound", "ReverseStopStartSound", [](MachineSounds& m) -> GameAudioSource*& { return m.ReverseStartSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/ReverseStop/ReverseStopLoopSound", "ReverseStopLoopSound", [](MachineSounds& m) -> GameAudioSource*& { return m.ReverseLoopSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/ReverseStop/ReverseStopAlertSound", "ReverseStopAlertSound", [](MachineSounds& m) -> GameAudioSource*& { return m.ReverseAlertSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/DartsYokoku/CutInSound", "CutInSound", [](MachineSounds& m) -> GameAudioSource*& { return m.DartsYokokuCutInSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/DartsYokoku/ThrowSound", "ThrowSound", [](MachineSounds& m) -> GameAudioSource*& { return m.DartsYokokuThrowSound; }},
        {"InGameSounds/TypeReelAoriSounds/FreeSpin/DartsYokoku/HitWildSound", "HitWildSound", [](MachineSounds& m) -> GameAudioSource*& { return m.DartsYokokuHitWildSound; }},
        {"InGameSounds/TypeReelAoriSounds/NormalRotate/LongAoriSound", "LongAoriSound", [](MachineSounds& m) -> GameAudioSource*& { return m.AoriSound; }},
        {"InGameSounds/TypeReelAoriSounds/NormalRotate/Slow/4thReelAoriSound", "4thReelAoriSound", [](MachineSounds& m) -> GameAudioSource*& { return m.Normal4thSlowAoriSound; }},
        {"InGameSounds/TypeReelAoriSounds/NormalRotate/Slow/5thReelAoriSound", "5thReelAoriSound", [](MachineSounds& m) -> GameAudioSource*& { return m.Normal5thSlowAoriSound; }},
        {"InGameSounds/TypeReelAoriSounds/NormalRotate/Slow/SlowStopSound", "SlowStopSound", [](MachineSounds& m) -> GameAudioSource*& { return m.NormalSlowStopSound; }},
    };
    return sources;
}

// Derived from the table once, so entry i belongs to row i of SoundSources() and a new row there
// needs no second edit here.
const std::vector<std::string>& MachineSounds::SoundSourcePaths() {
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> out;
        for (const SoundSource& s : SoundSources()) out.emplace_back(s.path);
        return out;
    }();
    return paths;
}

// Overwrites each member the table names, with null where the scene has no such object, so no
// pointer from an earlier scene survives a second call. Play and StopSound skip null, which lets
// the sound rules run with sources absent.
void MachineSounds::FindSources(platform::Engine& engine) {
    for (const SoundSource& s : SoundSources()) {
        platform::GameObject* o = engine.FindNamed(s.path);
        s.member(*this) = o ? o->GetComponent<GameAudioSource>() : nullptr;
    }
}

// Resets just what counts per spin. The reel flags re-arm themselves in ReelStopSoundPlayer, and
// the two long tease flags are cleared by StopLongTeaseSounds.
void MachineSounds::OnSpinStart() {
    FreeSpinStopCount = 0;
    PlayedHeartEfSound = false;
}

// Acts on a change of state and not on each call: the two Play...BGM flags remember which music
// was last chosen, so repeated calls with the same state do nothing. A state other than FREE or
// NORMAL leaves the music as it is.
void MachineSounds::MusicStep(int spinState) {
    if (!PlayFreeBGM && spinState == static_cast<int>(SPIN_STATE::FREE)) {
        StopSound(NormalGameBGM);
        // Already playing since the award (the selection screen): it runs on.
        if (!(FreeSpinBGM && FreeSpinBGM->isPlaying())) Play(FreeSpinBGM);
        // The flags are set as a pair, so that the opposite state is seen as a change the next
        // time it comes.
        PlayFreeBGM = true;
        PlayNormalBGM = false;
    } else if (!PlayNormalBGM && spinState == static_cast<int>(SPIN_STATE::NORMAL)) {
        // The clip is set before Play, so a new name in nomalBgmAudioClip is heard the next time
        // the normal music starts, not while it is already running.
        if (NormalGameBGM) NormalGameBGM->SetClip(nomalBgmAudioClip);
        StopSound(FreeSpinBGM);
        Play(NormalGameBGM);
        PlayNormalBGM = true;
        PlayFreeBGM = false;
    }
}

void MachineSounds::StartFreeSpinMusic() {
    StopSound(NormalGameBGM);
    StopSound(FreeSpinBGM);
    // The series' music starts with the award and runs on into its spins
    // (the free spin state finds it playing), so the shaker is not chosen
    // in silence.
    Play(FreeSpinBGM);
    // These values look swapped but steer MusicStep. PlayNormalBGM = true keeps it from starting
    // the normal music over this one while the state is still NORMAL; PlayFreeBGM = false lets its
    // FREE branch run once, find the music playing and just record it.
    PlayFreeBGM = false;
    PlayNormalBGM = true;
}

// The flag is set even when the source is absent. OnSpinStart clears it, which allows one sound
// per spin.
void MachineSounds::PlayHeartEfSoundOnce() {
    if (PlayedHeartEfSound) return;
    PlayedHeartEfSound = true;
    Play(HeartEffectSound);
}

// Runs in two stages over repeated calls. The first call that sees a tease starts the pattern's
// opening sound and sets StartLongAori; later calls wait for the condition of a second sound and
// set StartLongAoriLoopSound. After that nothing more starts until StopLongTeaseSounds clears both
// flags.
void MachineSounds::LongTeaseSounds() {
    const SlotMachine& m = *machine_;
    // A reverse stop counts as a tease from the start; the other patterns wait until the row 0
    // cell of some reel reports startAori.
    bool tease = IsPattern(m.rotation.aoriPattern, ReelAoriPattern::RVERSE_STOP);
    for (int r = 0; r < kReels; ++r) tease = tease || m.CellAt(r, 0)->startAori;
    if (!tease) return;
    if (!StartLongAori) {
        switch (m.rotation.aoriPattern) {
            case ToInt(ReelAoriPattern::WILD_SLOW):
            case ToInt(ReelAoriPattern::FREEDOME_AORI):
                // Lowers the music under the tease; StopLongTeaseSounds doubles it again, for
                // example 0.8 to 0.4 and back to 0.8. StartLongAori keeps this to one halving per
                // tease, as a second would give 0.2 and the doubling would no longer restore it.
                if (NormalGameBGM) NormalGameBGM->SetVolume(NormalGameBGM->volume() * 0.5f);
                for (auto* s : FreeSlowSounds()) Play(s);
                break;
            case ToInt(ReelAoriPattern::PAT_5):
            case ToInt(ReelAoriPattern::PAT_HASAMI_3):
            case ToInt(ReelAoriPattern::PAT_HIGH_4_AORI):
            case ToInt(ReelAoriPattern::PAT_HIGH_4_5_AORI):
            case ToInt(ReelAoriPattern::PAT_KAKUTEI_FREESPIN): Play(AoriSound); break;
            case ToInt(ReelAoriPattern::RVERSE_STOP): Play(ReverseStartSound); break;
            case ToInt(ReelAoriPattern::PAT_SLOW_4_AORI):
            case ToInt(ReelAoriPattern::PAT_SLOW_4_5_AORI): Play(Normal4thSlowAoriSound); break;
            default: break;
        }
        // Set for patterns without an opening sound too, so the switch is passed once per tease.
        StartLongAori = true;
        return;
    }
    if (StartLongAoriLoopSound) return;
    // The fifth reel (index 4) begins its own tease: the fourth reel's sound gives way to the
    // fifth's.
    if (IsPattern(m.rotation.aoriPattern, ReelAoriPattern::PAT_SLOW_4_5_AORI) && m.CellAt(4, 0)->startAori) {
        StopSound(Normal4thSlowAoriSound);
        Play(Normal5thSlowAoriSound);
        StartLongAoriLoopSound = true;
    } else if (IsPattern(m.rotation.aoriPattern, ReelAoriPattern::RVERSE_STOP) && !(ReverseStartSound && ReverseStartSound->isPlaying())) {
        // Reached once the start sound has run out, or on the call after the first stage if that
        // source is absent. The loop and the alert then sound together.
        Play(ReverseLoopSound);
        Play(ReverseAlertSound);
        StartLongAoriLoopSound = true;
    } else if (IsPattern(m.rotation.aoriPattern, ReelAoriPattern::PAT_HIGH_4_5_AORI) && m.CellAt(4, 0)->startAori && !m.isPushSkipButton) {
        // Plays the same sound again for the fifth reel's part. While the skip button counts as
        // pushed the flag stays unset, so the test is repeated on the next call.
        Play(AoriSound);
        StartLongAoriLoopSound = true;
    }
}

// Chooses what to stop from the current aoriPattern, so it has to run before the next spin's
// pattern is chosen; otherwise the sounds of the old tease would go on. Sounds of both stages are
// stopped, whichever was reached.
void MachineSounds::StopLongTeaseSounds() {
    const SlotMachine& m = *machine_;
    switch (m.rotation.aoriPattern) {
        case ToInt(ReelAoriPattern::WILD_SLOW):
        case ToInt(ReelAoriPattern::FREEDOME_AORI):
            for (auto* s : FreeSlowSounds()) StopSound(s);
            if (NormalGameBGM) NormalGameBGM->SetVolume(NormalGameBGM->volume() * 2.0f);
            break;
        case ToInt(ReelAoriPattern::RVERSE_STOP):
            StopSound(ReverseStartSound);
            StopSound(ReverseLoopSound);
            StopSound(ReverseAlertSound);
            break;
        case ToInt(ReelAoriPattern::PAT_5):
        case ToInt(ReelAoriPattern::PAT_HASAMI_3):
        case ToInt(ReelAoriPattern::PAT_HIGH_4_AORI):
        case ToInt(ReelAoriPattern::PAT_HIGH_4_5_AORI):
        case ToInt(ReelAoriPattern::PAT_KAKUTEI_FREESPIN): StopSound(AoriSound); break;
        case ToInt(ReelAoriPattern::PAT_SLOW_4_AORI):
        case ToInt(ReelAoriPattern::PAT_SLOW_4_5_AORI):
            StopSound(Normal4thSlowAoriSound);
            StopSound(Normal5thSlowAoriSound);
            break;
        default: break;
    }
    // Cleared for every pattern, also those without a case above, so the next tease begins at the
    // first stage.
    StartLongAori = false;
    StartLongAoriLoopSound = false;
}

// The limit is inclusive: with n = 4 and counts 2, 0, 4, 1, 3 the third one returns true.
bool MachineSounds::AnyWinCountAtLeast(int n) const {
    const Lottery* lottery = machine_->lottery;
    for (int c : {lottery->WinCount_BULL, lottery->WinCount_COCKTAIL, lottery->WinCount_DARTS,
                  lottery->WinCount_DARTS_BOARD, lottery->WinCount_SHIRT}) {
        if (c >= n) return true;
    }
    return false;
}

// Meant to be called repeatedly for each reel. The row 0 cell's startBackSpin is the signal: its
// first true call plays a sound, further true calls return early, and a false one re-arms the
// reel. The rules run from special to general, and the first that applies ends the call.
void MachineSounds::ReelStopSoundPlayer(int reel) {
    const SlotMachine& m = *machine_;
    const auto ru = static_cast<std::size_t>(reel);
    if (!m.CellAt(reel, 0)->startBackSpin) {
        running_ReelStopSounds[ru] = false;
        return;
    }
    if (running_ReelStopSounds[ru]) return;
    // Set before the sound is chosen, so a reel that stays silent is marked as well. The scatter
    // rule below reads these marks from the other reels.
    running_ReelStopSounds[ru] = true;
    const bool dartsNotice = IsDartsNotice(m.rotation.aoriPattern);
    // A reverse stop ends on the slow stop sound.
    if (IsPattern(m.rotation.aoriPattern, ReelAoriPattern::RVERSE_STOP)) {
        Play(NormalSlowStopSound);
        return;
    }
    // The slow stop sound for a big run on the fourth or fifth reel.
    if (IsLateReelTease(m.rotation.aoriPattern)) {
        // A run too short for this sound falls through to the ordinary rules below.
        if (reel == 4 && AnyWinCountAtLeast(5)) {
            Play(NormalSlowStopSound);
            return;
        }
        if (reel == 3) {
            // The long tease sound ends as the fourth reel stops, whether or not the run reaches
            // four.
            StopSound(AoriSound);
            if (AnyWinCountAtLeast(4)) {
                Play(NormalSlowStopSound);
                return;
            }
        }
    }
    bool held = false;
    bool wild = false;
    bool scatter = false;
    // One matching cell among the three rows is enough. The arrays are indexed row first, then
    // reel.
    for (std::size_t row = 0; row < 3; ++row) {
        held = held || (*m.lottery->OldWildZgrHoldState)[row][ru] == static_cast<int>(WILD_STATE::HOLD);
        wild = wild || m.lottery->winJudgeZgr[row][ru] == ToInt(SYMBOL_TYPE::WILD);
        scatter = scatter || m.lottery->winJudgeZgr[row][ru] == ToInt(SYMBOL_TYPE::FREE_SPIN);
    }
    // A held reel is silent; a wild and a slow wild tease have their own stop sounds.
    if (held) return;
    if (wild) {
        // Under a darts notice the wild stop sound is left out, and the return keeps the plain
        // stop sound from taking its place.
        if (!dartsNotice) Play(StopWildZgrAudioSource);
        return;
    }
    // The first reel is excepted and goes on to the scatter and plain rules.
    if (IsWildSlowTease(m.rotation.aoriPattern) && reel != 0) {
        Play(FreeSlowStopSound);
        return;
    }
    // Scatter sounds rise only for scatters on reels 1, 3 and 5 in order.
    if (scatter) {
        // Counts the marked reels among 1, 3 and 5, whatever symbols they show. Scatters on all
        // three, stopping in that order, give 0, 1, 2 and play sounds 1, 2, 3. With scatters on
        // reels 1 and 5 alone, reel 5 finds two marked reels but a stop count of 1, so it plays
        // the plain stop sound: the chain is broken.
        int sounded = 0;
        for (std::size_t r : {0u, 2u, 4u}) {
            // The reel's own mark is already set, so it has to be left out.
            if (r != ru && running_ReelStopSounds[r]) ++sounded;
        }
        if (sounded == 0) {
            // With MultiStopSound off, a darts notice replaces the rising sound by the plain one,
            // but the stop still counts.
            if (!MultiStopSound && dartsNotice) {
                Play(stopAudioSource);
            } else {
                Play(StopFreeSpinAudioSource[FreeSpinStopCount < 2 ? FreeSpinStopCount : 2]);
            }
            ++FreeSpinStopCount;
        } else if (FreeSpinStopCount == 1) {
            if (sounded == 1) {
                Play(StopFreeSpinAudioSource[1]);
                ++FreeSpinStopCount;
            } else {
                Play(stopAudioSource);
            }
        } else if (FreeSpinStopCount == 2) {
            if (sounded == 2) Play(StopFreeSpinAudioSource[2]);
        } else if (FreeSpinStopCount == 0) {
            Play(stopAudioSource);
        }
        // Keeps the count in 0..2, the valid indexes of the three scatter sounds.
        if (FreeSpinStopCount > 2) FreeSpinStopCount = 2;
        return;
    }
    Play(stopAudioSource);
}
