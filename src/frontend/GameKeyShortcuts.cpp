#include "frontend/GameKeyShortcuts.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/FocusNavigator.h"

void GameKeyShortcuts::Start() {
    if (auto* nav = engine().FindObjectOfType<platform::FocusNavigator>()) {
        nav->shortcutOwner = platform::ComponentHandle<platform::Component>(this);
        // A ring brought along from the title would take the keys from
        // the shortcuts; the game opens with them, Tab brings the ring.
        nav->HideRing();
    }
}

bool GameKeyShortcuts::PressTapScreen() {
    auto* events = engine().FindObjectOfType<platform::EventSystem>();
    if (!events) return false;
    for (const auto& r : events->ReachableControls()) {
        auto* b = dynamic_cast<platform::Button*>(r.control.Get());
        if (b && b->focusFirst && b->IsInteractable()) return b->Press();
    }
    return false;
}

bool GameKeyShortcuts::Reachable(const platform::Button& button) {
    if (!button.IsInteractable()) return false;
    auto* events = engine().FindObjectOfType<platform::EventSystem>();
    if (!events) return true;  // no pointer routing in this run: nothing covers anything
    for (const auto& r : events->ReachableControls()) {
        if (r.control.Get() == &button) return true;
    }
    return false;
}

void GameKeyShortcuts::Update() {
    const platform::Input& in = engine().input();
    if (!in.AnyKeyDown() || in.KeysClaimed()) return;
    auto* nav = engine().FindObjectOfType<platform::FocusNavigator>();
    if (nav && nav->ringShown()) return;
    for (const Shortcut& s : shortcuts) {
        if (!in.KeyDown(s.key)) continue;
        bool pressed = false;
        for (const auto& handle : s.buttons) {
            platform::Button* b = handle.Get();
            if (b && Reachable(*b)) {
                b->Press();
                pressed = true;
                break;
            }
        }
        // SPIN covered by a screen that waits for a tap (the free spin
        // award's "click to start"): the spin keys tap that screen.
        const bool spinKey = s.key == platform::Key::Space || s.key == platform::Key::Enter || s.key == platform::Key::PadA;
        if (!pressed && spinKey && PressTapScreen()) return;
    }
}
