#pragma once
// Ticks every enabled Animator once per frame at the engine's Animators stage
// (after tweens), in the order they were enabled. Animators enabled during
// the pass tick from the next frame; ones disabled or destroyed during it
// are skipped at once and swept afterwards.
#include "platform/core/EngineSystem.h"

#include <vector>

namespace platform {

class Animator;

class AnimatorSystem : public EngineSystem {
public:
    void Add(Animator& animator);
    void Remove(Animator& animator);
    std::size_t count() const;

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    void DumpLive(std::vector<std::string>& lines) const override;

private:
    std::vector<Animator*> animators_;  // null = removed during a pass
    bool ticking_ = false;
};

}  // namespace platform
