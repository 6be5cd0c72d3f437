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
    if (!in.AnyKeyDown()) return;
    auto* nav = engine().FindObjectOfType<platform::FocusNavigator>();
    if (nav && nav->ringShown()) return;
    for (const Shortcut& s : shortcuts) {
        if (!in.KeyDown(s.key)) continue;
        for (const auto& handle : s.buttons) {
            platform::Button* b = handle.Get();
            if (b && Reachable(*b)) {
                b->Press();
                break;
            }
        }
    }
}
