#pragma once
// Hooks for services that the engine ticks at fixed points of its frame
// (tweens, animators, drawing, sound, input backends). See Engine.h for the
// frame order.
#include <string>
#include <vector>

namespace platform {

class Engine;

enum class FrameStage { Input, Tweens, Animators, Render, Audio };

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // scaledDt is this frame's game time step (real × timeScale), unscaledDt
    // its real step.
    virtual void Tick(Engine& engine, double scaledDt, double unscaledDt) = 0;
    // Lines describing what this system has live (tweens, animator states),
    // for Engine::DumpLive. Optional.
    virtual void DumpLive(std::vector<std::string>& lines) const { (void)lines; }
};

}  // namespace platform
