#pragma once
// What the desktop adds to every scene, kept across scene loads: the event
// system with keyboard and gamepad navigation (FocusNavigator), the focus
// ring on top of everything, and the question Escape asks when nothing is
// open to close ("Quit the game?" with QUIT and CANCEL). QUIT ends the game
// the way the window's close button does, so everything is saved as then.
namespace platform {
class Engine;
class FocusNavigator;
class GameObject;
}  // namespace platform

struct DesktopControls {
    platform::FocusNavigator* navigator = nullptr;
    platform::GameObject* quitQuestion = nullptr;  // "QuitQuestion", hidden until asked
};

DesktopControls BuildDesktopControls(platform::Engine& engine);

// The navigator of the running program, or null (a scene test without one).
platform::FocusNavigator* FindFocusNavigator(platform::Engine& engine);
