/*
 * Plays a time-sorted list of key presses into the engine's input, each held from one Update to
 * the next.
 */
#include "ScriptedKeys.h"

#include <algorithm>

#include "platform/core/Engine.h"

void ScriptedKeys::Start() {
    // Stable, so presses given for the same second keep their order; Update looks only at the
    // front one.
    std::stable_sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });
}

void ScriptedKeys::Update() {
    platform::Input& input = engine().input();
    for (const Press& p : held_) {
        input.InjectKey(p.key, false);
        if (p.shift) input.InjectKey(platform::Key::Shift, false);
    }
    held_.clear();
    const double now = engine().time().time();
    // One press per frame, so two presses of one key are two presses.
    if (next_ < presses.size() && presses[next_].at <= now + 1e-9) {
        const Press& p = presses[next_++];
        if (p.shift) input.InjectKey(platform::Key::Shift, true);
        input.InjectKey(p.key, true);
        held_.push_back(p);
    }
}
