#pragma once
// The option screen's page of keys and safety settings: every key the game
// reads (the development builds' F1 too), REDUCE FLASHING, REALITY CHECK and
// CLOSE back to the option page.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

// Built hidden under `ui`, at the option page's place; `optionPage` is shown
// again by CLOSE.
platform::GameObject& BuildOptionKeysPage(platform::Engine& e, platform::GameObject& ui, platform::GameObject& optionPage);
