// Milliseconds to draw one frame of every screen a player sees, offscreen at
// 1136 x 640 in a window's own pixel format (XRGB8888, what an X window's
// surface is), by the software backend as the window draws:
//   BM_Screen/<state>          the scene renderer and the backend (static
//                              layer, exact-size rasters, culling...)
//   BM_ScreenBaseline/<state>  the same frame's draws (textures, sizes, blend
//                              modes, turns, modulation, clips) made with bare
//                              SDL calls, one after the other
// so the ratio of the two is what the game adds to (or saves on) what SDL
// itself costs for those pictures. The game logic of each frame runs outside
// the timing (counter logic_ms). Run on two cores:
//   taskset -c 0,1 build/bench/dartsbar_bench --benchmark_filter='BM_Screen' --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controller/SlotMachine.h"
#include "effects/BonusChainPlayer.h"
#include "effects/DartsThrowFlight.h"
#include "persistence/SaveManager.h"
#include "platform/core/AssetLocator.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "reels/TotalScoreDigit.h"
#include "rules/DARTS_BORD_ARRY.h"
#include "rules/DrawStatistics.h"
#include "rules/Lot.h"
#include "scenes/AdsGameRun.h"
#include "support/FeatureSceneRun.h"
#include "support/WonDartsMode.h"

#ifndef DARTSBAR_BENCH_ASSETS
#define DARTSBAR_BENCH_ASSETS ""
#endif

namespace {

using namespace platform;

// One screen held at a moment: its engine, what brings it back to that
// moment when the frames have moved it on, and the game time per frame.
struct Screen {
    virtual ~Screen() = default;
    virtual Engine& engine() = 0;
    std::function<void()> keep = [] {};
    double dt = 1.0 / 60;
};

template <class Run>
struct HeldScreen : Screen {
    std::unique_ptr<MemoryKeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    std::unique_ptr<Run> run;
    Engine& engine() override { return run->engine; }
};

using SceneScreen = HeldScreen<FeatureSceneRun>;

std::unique_ptr<SceneScreen> OpenScene(const char* scene, GameLaunchOptions launch = {}, std::uint64_t engineSeed = 3,
                                       std::uint64_t seed = 20261223,
                                       std::unique_ptr<MemoryKeyValueStore> store = nullptr) {
    auto s = std::make_unique<SceneScreen>();
    if (store) s->store = std::move(store);
    s->run = std::make_unique<FeatureSceneRun>(FeatureSceneRun::Options{
        .scene = scene, .store = s->store.get(), .engineSeed = engineSeed, .seed = seed, .launch = launch});
    return s;
}

SlotMachine* Slot(FeatureSceneRun& run) { return run.Get<SlotMachine>("SlotMachine"); }

GameLaunchOptions Stops(std::array<int, 5> stops, int autoSpin = 0) {
    GameLaunchOptions o;
    o.forceStops = stops;
    if (autoSpin) o.autoSpin = autoSpin;
    return o;
}

// Scatters on reels 1, 3 and 5 at every paid spin, in an unattended auto
// spin run: it plays the selection's taps itself, then the series.
constexpr std::array<int, 5> kScatters{7, 0, 7, 0, 7};

std::unique_ptr<Screen> Title() {
    auto s = OpenScene("title");
    s->run->Run(2.5);
    return s;
}

std::unique_ptr<Screen> Option() {
    auto s = OpenScene("option");
    s->run->Run(1.5);
    return s;
}

std::unique_ptr<Screen> GameAtRest() {
    auto s = OpenScene("game");
    s->run->Run(3.0);
    return s;
}

std::unique_ptr<Screen> ReelsTurning() {
    auto s = OpenScene("game");
    FeatureSceneRun& run = *s->run;
    run.Run(1.0);
    s->keep = [&run] {
        SlotMachine* slot = Slot(run);
        while (!(slot->Phase() == SpinPhase::Turning)) {
            if (InputOpen(slot->Phase())) slot->Spin();
            run.Step();
        }
    };
    s->keep();
    run.Run(0.4);
    return s;
}

std::unique_ptr<Screen> BigWin() {
    // Three winning lines on every spin: a big win with its logo.
    auto s = OpenScene("game", Stops({54, 51, 5, 4, 50}), 9);
    FeatureSceneRun& run = *s->run;
    run.Run(1.0);
    s->keep = [&run] {
        SlotMachine* slot = Slot(run);
        auto* score = run.Get<TotalScoreDigit>("TotalScore");
        while (!(InputOpen(slot->Phase()) && score->AnimetionStart)) {
            if (slot->autoPlay.autoSpinGameNum == 0) {
                slot->lottery->money = 1000;
                slot->autoPlay.autoSpinGameNum = 1000000;
                if (InputOpen(slot->Phase())) slot->Spin();
            }
            run.Step();
        }
    };
    s->keep();
    run.Run(1.0);  // the count runs, the logo is up
    return s;
}

// The free spin states of an unattended run with scatters every paid spin.
std::unique_ptr<SceneScreen> FreeSpinRun() {
    auto s = OpenScene("game", Stops(kScatters, 1000), 4, 4);
    return s;
}

std::unique_ptr<Screen> FreeSpinSelection() {
    auto s = FreeSpinRun();
    FeatureSceneRun& run = *s->run;
    run.RunUntil([&] { return run.Shown("FreeSpinShaker") && run.Shown("FreeSpinShakerLogo/Body"); }, 30);
    run.Run(1.5);  // the light has faded in
    return s;
}

std::unique_ptr<Screen> FreeSpinSeriesTurning() {
    auto s = FreeSpinRun();
    FeatureSceneRun& run = *s->run;
    s->keep = [&run] {
        SlotMachine* slot = Slot(run);
        run.RunUntil([&] { return slot->isFreeSpinDuring && slot->Phase() == SpinPhase::Turning; }, 60);
    };
    s->keep();
    run.Run(0.3);
    return s;
}

std::unique_ptr<Screen> FreeSpinResult() {
    auto s = FreeSpinRun();
    FeatureSceneRun& run = *s->run;
    run.RunUntil([&] { return run.Shown("FreeSpinResultIn") || run.Shown("FreeSpinResultEnd"); }, 120);
    run.Run(1.0);
    return s;
}

constexpr std::array<int, 3> kTon{static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3),
                                  static_cast<int>(DARTS_BORD_ARRY::BULL),
                                  static_cast<int>(DARTS_BORD_ARRY::SCORE_19_T_LINE3)};

std::unique_ptr<Screen> DartsInFlight() {
    auto store = std::make_unique<MemoryKeyValueStore>();
    SaveWonDartsMode(*store, kTon);
    auto s = OpenScene("Darts_mode_game", {}, 3, 20261223, std::move(store));
    FeatureSceneRun& run = *s->run;
    auto* flight = run.Get<DartsThrowFlight>("Zoraya_mot_03");
    run.Run(0.5);
    run.Press("ThrowDarts1");
    run.RunUntil([&] { return flight->Flying(); }, 3);
    run.Run(0.05);
    s->dt = 1.0 / 1200;  // the dart crosses the screen in a fraction of a second: drawn in slow motion
    return s;
}

std::unique_ptr<Screen> GlassGame() {
    auto store = std::make_unique<MemoryKeyValueStore>();
    SaveWonDartsMode(*store, kTon);
    SaveManager::AttachStore(store.get());
    SaveManager::SaveDartsModeStage(SaveManager::DARTS_MODE_STAGE_GLASS_GAME);
    SaveManager::AttachStore(nullptr);
    auto s = OpenScene("Darts_mode_game", {}, 3, 20261223, std::move(store));
    FeatureSceneRun& run = *s->run;
    run.Run(0.5);
    run.Press("ChangeClearGameButton");
    run.Run(0.8);
    return s;
}

std::unique_ptr<Screen> BonusChain() {
    const auto seed = draw_statistics::SeedWithSharedDraws({{1, 277}, {1, 416}, {1, 625}});
    std::uint64_t lotSeed = 1;
    while (TBX310_LotData::Lot(lotSeed).LotData(TBX310_LotData::LOT_TABLE_LIST::L_D_33_1, 0) != 2) ++lotSeed;
    auto store = std::make_unique<MemoryKeyValueStore>();
    SaveManager::AttachStore(store.get());
    SaveManager::SaveDartsScoreResult(3);
    SaveManager::AttachStore(nullptr);
    auto s = OpenScene("bonus", {}, seed.value_or(3), lotSeed, std::move(store));
    FeatureSceneRun& run = *s->run;
    auto* player = run.Get<BonusChainPlayer>("GameObject");
    run.RunUntil([&] { return player->ShownBoard() == 2 && player->LitPanel() > 5; }, 20);
    s->dt = 1.0 / 240;
    return s;
}

std::unique_ptr<Screen> GameRecall() {
    // A few spins played, then the recall's first page.
    auto s = OpenScene("game", Stops({54, 51, 5, 4, 50}, 8), 9);
    FeatureSceneRun& run = *s->run;
    SlotMachine* slot = Slot(run);
    run.RunUntil([&] { return slot->autoPlay.autoSpinGameNum == 0 && slot->Phase() == SpinPhase::Idle; }, 120);
    run.Run(1.0);
    run.Press("HistoryButton");
    run.Run(0.5);
    return s;
}

struct AdsScreen : Screen {
    std::unique_ptr<AdsGameRun> run;
    Engine& engine() override { return run->engine(); }
};

std::unique_ptr<Screen> RewardedVideo() {
    auto s = std::make_unique<AdsScreen>();
    s->run = std::make_unique<AdsGameRun>(AdsGameRun::Options{.ads = {.loadSeconds = 0.5, .seed = 7}});
    AdsGameRun& g = *s->run;
    g.Run(1.0);
    g.Press("AdvertisementButton");
    g.Press("adPopupBg/adButton");
    g.Run(7.5);
    return s;
}

struct State {
    const char* name;
    std::unique_ptr<Screen> (*open)();
};
const State kStates[] = {
    {"title", Title},
    {"option", Option},
    {"game_at_rest", GameAtRest},
    {"reels_turning", ReelsTurning},
    {"big_win", BigWin},
    {"free_spin_selection", FreeSpinSelection},
    {"free_spin_series_turning", FreeSpinSeriesTurning},
    {"free_spin_series_result", FreeSpinResult},
    {"darts_in_flight", DartsInFlight},
    {"glass_game", GlassGame},
    {"bonus_chain", BonusChain},
    {"game_recall", GameRecall},
    {"rewarded_video", RewardedVideo},
};

// The drawing side: a window-format target and the window's backend.
struct Canvas {
    sdl::SdlLibraries libs{0};
    sdl::SdlOffscreenTarget target{static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight),
                                   SDL_PIXELFORMAT_RGB888};
    sdl::SdlRenderBackend backend{target.renderer(), AssetLocator::Find(DARTSBAR_BENCH_ASSETS),
                                  sdl::FontLocator::FindForLabels()};
    SceneRenderer renderer{backend};
    Canvas() {
        backend.SetOutputFormat(SDL_PIXELFORMAT_RGB888);
        backend.SetOutputSurface(target.surface());
    }
};

void Report(benchmark::State& state, const sdl::SdlRenderBackend& backend, double logicMs, long frames, long rasters) {
    state.counters["draws"] = backend.lastFrame().draws;
    state.counters["rasters"] = static_cast<double>(rasters);  // rasterized while the frames ran
    state.counters["from_layer"] = backend.lastFrame().fromLayer;
    state.counters["logic_ms"] = frames ? logicMs / frames : 0;
    const auto held = backend.Held();
    state.counters["held_MB"] = static_cast<double>(held.total()) / (1 << 20);
    state.counters["sprites_MB"] = static_cast<double>(held.sprites) / (1 << 20);
    state.counters["exact_MB"] = static_cast<double>(held.exactSize) / (1 << 20);
    state.counters["turned_MB"] = static_cast<double>(held.turned) / (1 << 20);
}

void BM_Screen(benchmark::State& state, const State* s) {
    Canvas canvas;
    std::unique_ptr<Screen> screen = s->open();
    canvas.renderer.Render(screen->engine());  // loads the art
    const long rastersBefore = canvas.backend.rasterized();
    double logicMs = 0;
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        screen->keep();
        const auto t0 = std::chrono::steady_clock::now();
        screen->engine().Advance(screen->dt);
        logicMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
        state.ResumeTiming();
        canvas.renderer.Render(screen->engine());
        SDL_RenderFlush(canvas.target.renderer());
    }
    Report(state, canvas.backend, logicMs, frames, canvas.backend.rasterized() - rastersBefore);
}

void BM_ScreenBaseline(benchmark::State& state, const State* s) {
    Canvas canvas;
    std::unique_ptr<Screen> screen = s->open();
    canvas.renderer.Render(screen->engine());
    screen->keep();
    screen->engine().Advance(screen->dt);
    // Every draw of one frame, as painted with nothing composed or culled.
    std::vector<sdl::SdlRenderBackend::BareDraw> draws;
    canvas.backend.SetComposeStaticLayer(false);
    canvas.backend.SetTrace(&draws);
    canvas.renderer.Render(screen->engine());
    canvas.backend.SetTrace(nullptr);
    SDL_Renderer* r = canvas.target.renderer();
    for (auto _ : state) {
        SDL_RenderSetClipRect(r, nullptr);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const auto& d : draws) {
            SDL_RenderSetClipRect(r, d.clipped ? &d.clip : nullptr);
            switch (d.kind) {
                case sdl::SdlRenderBackend::BareDraw::Kind::Copy:
                    SDL_SetTextureColorMod(d.texture, d.modulate.r, d.modulate.g, d.modulate.b);
                    SDL_SetTextureAlphaMod(d.texture, d.modulate.a);
                    SDL_SetTextureBlendMode(d.texture, d.blend);
                    SDL_RenderCopyExF(r, d.texture, d.wholeSource ? nullptr : &d.source, &d.target, d.angle, &d.centre,
                                      d.flip);
                    break;
                case sdl::SdlRenderBackend::BareDraw::Kind::Fill:
                    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
                    SDL_SetRenderDrawColor(r, d.modulate.r, d.modulate.g, d.modulate.b, d.modulate.a);
                    SDL_RenderFillRectF(r, &d.target);
                    break;
                case sdl::SdlRenderBackend::BareDraw::Kind::Triangles:
                    SDL_RenderGeometry(r, nullptr, d.vertices.data(), static_cast<int>(d.vertices.size()),
                                       d.indices.data(), static_cast<int>(d.indices.size()));
                    break;
            }
        }
        SDL_RenderFlush(r);
    }
    state.counters["draws"] = static_cast<double>(draws.size());
}

const bool kRegistered = [] {
    for (const State& s : kStates) {
        benchmark::RegisterBenchmark((std::string("BM_Screen/") + s.name).c_str(), BM_Screen, &s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(120);
        benchmark::RegisterBenchmark((std::string("BM_ScreenBaseline/") + s.name).c_str(), BM_ScreenBaseline, &s)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(60);
    }
    return true;
}();

}  // namespace
