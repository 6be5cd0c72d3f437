// Cost of one frame of the animator system: 100 figures, each with a
// looping state animating position, rotation and colour of five children.
// Run: build/bench/dartsbar_bench --benchmark_filter=Animator
#include "platform/anim/AnimationServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace platform;

// Builds the whole scene before the timed loop, so only Advance is measured. All figures share one
// controller, while each root gets its own Animator.
void BM_AnimatorFrame(benchmark::State& state) {
    const int figures = static_cast<int>(state.range(0));
    auto controller = std::make_shared<AnimatorController>("Bench");
    controller->AddTrigger("Go");
    auto idle = controller->AddState("Idle", 1.0f).Loop().Event(0.5f, "Half");
    for (int c = 0; c < 5; ++c) {
        // These paths must equal the names of the children created below, "Part0" to "Part4", for
        // the tracks to find them. Three tracks on five parts make 15 per figure, or 1500 at 100
        // figures.
        const std::string path = "Part" + std::to_string(c);
        idle.Track(path, AnimatedProperty::LocalPositionX).AddKey(0.0f, 0.0f).AddKey(0.5f, 1.0f).AddKey(1.0f, 0.0f);
        idle.Track(path, AnimatedProperty::RotationZ).AddKey(0.0f, 0.0f).AddKey(1.0f, 360.0f);
        idle.Track(path, AnimatedProperty::ColorA).AddKey(0.0f, 1.0f).AddKey(1.0f, 0.0f);
    }
    Engine engine(1);
    AnimationServices animation(engine);
    for (int f = 0; f < figures; ++f) {
        GameObject& root = engine.CreateObject("Figure" + std::to_string(f));
        for (int c = 0; c < 5; ++c) engine.CreateObject("Part" + std::to_string(c), &root).AddComponent<Graphic>();
        root.AddComponent<Animator>(controller);
    }
    // One untimed frame first, to keep first-frame work out of the measurement.
    engine.Advance(1.0 / 60);
    for (auto _ : state) engine.Advance(1.0 / 60);
    // Reported so the count can be checked against the number of figures requested.
    state.counters["animators"] = static_cast<double>(animation.animators().count());
}
BENCHMARK(BM_AnimatorFrame)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
