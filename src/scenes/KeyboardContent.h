#pragma once
// The keyboard's part of each scene: which popups Escape closes (and with
// which of their buttons), where the focus ring starts, and the game
// screen's shortcuts. Called by the scene builders once the scene is built;
// it finds the controls by the names the builders gave them.
namespace platform {
class GameObject;
class Scene;
}  // namespace platform
class SlotMachine;

void AddGameKeys(platform::Scene& scene, SlotMachine& slot);
void AddTitleKeys(platform::Scene& scene);
void AddOptionKeys(platform::Scene& scene);
// Bonus and darts scenes: the ring starts on their first control; nothing
// there is a popup of its own.

// The reality check's panel on the game's system canvas, over every popup.
void BuildRealityCheck(platform::Scene& scene, platform::GameObject& popups, SlotMachine& slot);
