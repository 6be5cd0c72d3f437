// Cost of the win presentation's work per call: one count step of a
// nine-digit win (digit update and logo check), one pay line display of all
// 25 lines shown and removed, and the pay table rows built from the template.
// Run: build/bench/dartsbar_bench --benchmark_filter=Win
#include <benchmark/benchmark.h>

#include "platform/anim/AnimationServices.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "reels/PayLine.h"
#include "reels/PayTable.h"
#include "reels/TotalScoreDigit.h"
#include "rules/Lottery.h"
#include "scenes/WinPresentationContent.h"

namespace {

using namespace platform;

struct Stage {
    Engine engine{1};
    AnimationServices animation{engine};
    GameObject& canvas = engine.CreateObject("Canvas_Game_UI");
    Stage() {
        canvas.AddComponent<Canvas>();
        engine.Advance(1.0 / 60);
    }
};

void BM_WinCountStep(benchmark::State& state) {
    Stage stage;
    TotalScoreDigit& score = BuildTotalScore(stage.engine, stage.canvas);
    stage.engine.Advance(1.0 / 60);
    score.SetDigit(999999999);
    int count = 0;
    for (auto _ : state) {
        score.ShowLoopValue(count);
        count = (count + 9001) % 999999999;
    }
    state.counters["digits"] = score.digit;
}
BENCHMARK(BM_WinCountStep);

void BM_WinPayLinesAll25(benchmark::State& state) {
    Stage stage;
    PayLine& payLine = BuildPayLines(stage.engine, stage.canvas);
    Lottery lottery(1);
    for (int line = 0; line < 25; ++line) lottery.bingoList.push_back(line);
    payLine.lottery = &lottery;
    stage.engine.Advance(1.0 / 60);
    for (auto _ : state) {
        payLine.ShowPayLine();
        payLine.HidePayLine();
    }
}
BENCHMARK(BM_WinPayLinesAll25);

void BM_WinPayTableRows(benchmark::State& state) {
    Stage stage;
    GameObject& system = stage.engine.CreateObject("Canvas_System_UI");
    PayTableContent content = BuildPayTable(stage.engine, system);
    content.payTable->sprites.assign(11, "slot/sym_bull");
    for (auto _ : state) {
        content.payTable->DrawPayTable(*content.payItemTemplate);
        state.PauseTiming();
        for (GameObject* row : content.payTable->gameObject().Children()) stage.engine.DestroyImmediate(*row);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WinPayTableRows);

}  // namespace
