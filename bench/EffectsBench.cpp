// What the wild display, the notice players and the hostess cost per
// rendered frame (headless, no drawing): the built content with the hostess
// in her idle motions, wilds expanded on every reel and the tease frames
// blinking, against the same engine without that content.
#include <benchmark/benchmark.h>

#include <vector>

#include "effects/NoticeEffectLink.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "platform/ui/SpriteRenderer.h"
#include "reels/Tile.h"
#include "reels/WildBrunch.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"
#include "scenes/EffectsContent.h"
#include "support/StillReelsLink.h"

namespace {

void BM_EffectsFrame(benchmark::State& state) {
    const bool content = state.range(0) != 0;
    ScopedSaveStore save;
    platform::Engine engine{7};
    platform::AnimationServices animation{engine};
    Lottery lottery{7, engine.random()};
    platform::GameObject& arena = engine.CreateObject("SlotMachine");
    platform::GameObject& screen = engine.CreateObject("Screen");
    // Stopped reels, reported turning, every one teased at the top level.
    auto& host = arena.AddComponent<StillReelsLink>();
    host.lottery = &lottery;
    host.allRotating = true;
    host.teaseEveryReel = true;
    host.aoriLevel = 3;
    platform::GameObject& cells = engine.CreateObject("Cells");
    for (int i = 0; i < 35; ++i) {
        auto& cell = engine.CreateObject("Tile", &cells);
        engine.CreateObject("Shape", &cell).AddComponent<platform::SpriteRenderer>();
        engine.CreateObject("Anime", &cell);
        host.items.push_back(&cell.AddComponent<Tile>());
        host.items.back()->idx = i % 7;
    }
    if (content) {
        BuildWildDisplay(engine, arena);
        BuildNoticeEffects(engine, arena, screen);
        BuildHostess(engine, screen);
        engine.Advance(1.0 / 60);
        auto* wild = engine.FindObject("wildExpantionController")->GetComponent<WildBrunch>();
        wild->WildExpantion.fill(2);
        wild->wild_pos.fill(1);
        lottery.wakuEfYokokuResult = 3;
        lottery.heartEffectYokokuResult = 1;
    }
    for (auto _ : state) engine.Advance(1.0 / 60);
    state.SetLabel(content ? "wild display, notices and hostess" : "engine alone");
}
BENCHMARK(BM_EffectsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
