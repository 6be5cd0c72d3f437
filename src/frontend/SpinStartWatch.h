#pragma once
// For the screens over the machine that close when a spin starts (the
// recall screen, the session card): the game scene's machine, and the first
// fixed step in which its reels turn. Reads no store.
namespace platform {
class Engine;
}
class SlotMachine;

class SpinStartWatch {
public:
    // The scene's machine ("SlotMachine"), or null without one.
    static SlotMachine* FindSlotMachine(const platform::Engine& engine);
    // True on the first call that sees the reels of `slot` turning.
    bool Started(const SlotMachine* slot);

private:
    bool wasRotating_ = false;
};
