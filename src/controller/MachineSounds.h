#pragma once
// MachineSounds: the sounds of the slot machine controller. It holds the
// scene's sound sources (one table row each: where the source sits, the
// sound it plays, the member that holds it), the music of the normal game
// and the free spin series, the loop sounds of a long tease, and the stop
// sound rules of each reel (a held reel is silent, wilds and scatters have
// their own, rising scatter sounds on reels 1, 3 and 5). The controller
// tells it when a spin starts and steps it each fixed step.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "controller/GameAudioSource.h"

class SlotMachine;
namespace platform {
class Engine;
}

class MachineSounds {
public:
    static constexpr int kReels = 5;

    explicit MachineSounds(SlotMachine& machine) : machine_(&machine) {}
    // A copied controller binds its copy to itself (SlotMachine::Clone).
    void Bind(SlotMachine& machine) { machine_ = &machine; }

    // ---- the sources (absent ones are skipped) --------------------------------
    GameAudioSource* startAudioSource = nullptr;
    GameAudioSource* stopAudioSource = nullptr;
    GameAudioSource* NormalGameBGM = nullptr;
    GameAudioSource* FreeSpinBGM = nullptr;
    GameAudioSource* StopWildZgrAudioSource = nullptr;
    std::array<GameAudioSource*, 3> StopFreeSpinAudioSource{};
    GameAudioSource* FreeSlowStartSound_1 = nullptr;
    GameAudioSource* FreeSlowStartSound_2 = nullptr;
    GameAudioSource* FreeSlowStartSound_3 = nullptr;
    GameAudioSource* FreeSlowLoopSound_1 = nullptr;
    GameAudioSource* FreeSlowLoopSound_2 = nullptr;
    GameAudioSource* FreeSlowLoopSound_3 = nullptr;
    GameAudioSource* FreeSlowStopSound = nullptr;
    // The slow free spin tease's start and loop layers, started and stopped together.
    std::array<GameAudioSource*, 6> FreeSlowSounds() const {
        return {FreeSlowStartSound_1, FreeSlowStartSound_2, FreeSlowStartSound_3,
                FreeSlowLoopSound_1, FreeSlowLoopSound_2, FreeSlowLoopSound_3};
    }
    GameAudioSource* HeartEffectSound = nullptr;
    GameAudioSource* ReverseStartSound = nullptr;
    GameAudioSource* ReverseLoopSound = nullptr;
    GameAudioSource* ReverseAlertSound = nullptr;
    GameAudioSource* DartsYokokuCutInSound = nullptr;
    GameAudioSource* DartsYokokuThrowSound = nullptr;
    GameAudioSource* DartsYokokuHitWildSound = nullptr;
    GameAudioSource* AoriSound = nullptr;
    GameAudioSource* Normal4thSlowAoriSound = nullptr;
    GameAudioSource* Normal5thSlowAoriSound = nullptr;
    GameAudioSource* NormalSlowStopSound = nullptr;

    // The sources above, one row each (MachineSounds.cpp).
    struct SoundSource {
        std::string_view path;  // in the scene, under "InGameSounds"
        std::string_view clip;  // the sound it plays, by its name in the sound table
        GameAudioSource*& (*member)(MachineSounds&);
    };
    static const std::vector<SoundSource>& SoundSources();
    // Every source's scene path, in the table's order.
    static const std::vector<std::string>& SoundSourcePaths();

    // ---- state ---------------------------------------------------------------------
    // The reel's stop sound has played since it began its stopping move.
    std::array<bool, kReels> running_ReelStopSounds{};
    // Scatter stop sounds played in this spin (0..2: the next one rises).
    unsigned FreeSpinStopCount = 0;
    bool MultiStopSound = true;
    bool StartLongAori = false;
    bool StartLongAoriLoopSound = false;
    bool PlayNormalBGM = false;
    bool PlayFreeBGM = false;
    bool PlayedHeartEfSound = false;
    std::string nomalBgmAudioClip = "NormalGameBGM";

    // ---- operations ------------------------------------------------------------------
    static void Play(GameAudioSource* s) {
        if (s) s->Play();
    }
    static void StopSound(GameAudioSource* s) {
        if (s) s->Stop();
    }
    // Finds every source of the table in the scene.
    void FindSources(platform::Engine& engine);
    // A spin starts: its scatter sounds start low, the heart notice may sound once.
    void OnSpinStart();
    // The music of the machine's spin state (a SPIN_STATE: the normal game
    // or the free spin series).
    void MusicStep(int spinState);
    // The stop sound of `reel` once it has begun its stopping move.
    void ReelStopSoundPlayer(int reel);
    // While the reels turn: the start and loop sounds of a long tease.
    void LongTeaseSounds();
    // The reels have stopped: a long tease's sounds end.
    void StopLongTeaseSounds();
    // The selection screen of a free spin award: its music from now on.
    void StartFreeSpinMusic();
    void StopFreeSpinBGM() { StopSound(FreeSpinBGM); }
    void PlayHeartEfSoundOnce();

private:
    bool AnyWinCountAtLeast(int n) const;
    SlotMachine* machine_;
};
