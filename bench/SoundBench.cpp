// What the game's sound costs: registering the sound table (file headers
// read), decoding every effect once, starting a music track (its file
// opened), and mixing a block on the sound thread.
#include <benchmark/benchmark.h>

#include "platform/audio/SoundLibrary.h"
#include "platform/core/AssetLocator.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "support/ScopedEnv.h"

namespace {

platform::AssetLocator Assets() { return platform::AssetLocator(DARTSBAR_BENCH_ASSETS); }

// A scene load's share: every row, lengths from the files (remembered after
// the first time in a process).
void BM_SoundTableRegister(benchmark::State& state) {
    const auto assets = Assets();
    for (auto _ : state) {
        platform::SoundLibrary lib;
        lib.AddGameSounds(assets);
        benchmark::DoNotOptimize(lib.size());
    }
}
BENCHMARK(BM_SoundTableRegister)->Unit(benchmark::kMillisecond);

// The loader thread's whole job: every effect decoded to 16-bit stereo.
void BM_SoundDecodeAllEffects(benchmark::State& state) {
    const auto assets = Assets();
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::SoundLibrary lib;
        lib.AddGameSounds(assets);
        lib.PrepareInBackground();
        lib.WaitPrepared();
        bytes = 0;
        for (const auto& e : platform::SoundLibrary::Table()) {
            if (auto c = lib.Find(e.name); c && !c->streamed()) bytes += c->pcm().size() * 2;
        }
    }
    state.counters["held_MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_SoundDecodeAllEffects)->Unit(benchmark::kMillisecond);

// A scene's music starting: the file opened on the game's thread, then
// stopped (the dummy driver's sound thread mixes meanwhile).
void BM_SoundMusicStart(benchmark::State& state) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::sdl::SdlLibraries libs(0);
    auto device = platform::sdl::SdlAudioDevice::OpenOrSilent(libs);
    platform::SoundLibrary lib;
    lib.AddGameSounds(Assets());
    auto music = lib.Find("NormalGameBGM");
    for (auto _ : state) {
        const auto voice = device->Play(music, 1.0f, true);
        device->Stop(voice);
    }
}
BENCHMARK(BM_SoundMusicStart)->Unit(benchmark::kMicrosecond);

// One 1024-frame block of the sound thread with the base game's music and
// three effect loops playing.
void BM_SoundMixBlock(benchmark::State& state) {
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    platform::sdl::SdlLibraries libs(0);
    auto opened = platform::sdl::SdlAudioDevice::OpenOrSilent(libs);
    auto* device = dynamic_cast<platform::sdl::SdlAudioDevice*>(opened.get());
    if (!device) {
        state.SkipWithError("no sound device");
        return;
    }
    Mix_HookMusic(nullptr, nullptr);  // this loop mixes, not the driver's thread
    platform::SoundLibrary lib;
    lib.AddGameSounds(Assets());
    device->Play(lib.Find("NormalGameBGM"), 1.0f, true);
    for (const char* name : {"CountLoop", "SlowLoopSound(1)", "ReverseStopLoopSound"}) device->Play(lib.Find(name), 1.0f, true);
    std::vector<Sint16> out(2048);
    for (auto _ : state) device->Mix(out.data(), 1024);
}
BENCHMARK(BM_SoundMixBlock)->Unit(benchmark::kMicrosecond);

}  // namespace
