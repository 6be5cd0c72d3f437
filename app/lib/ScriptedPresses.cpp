/*
 * Works through the presses with a single cursor: Start sorts them by time, which lets Update stop
 * at the first one not yet due.
 */
#include "ScriptedPresses.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

void ScriptedPresses::Start() {
    // Stable, so presses with equal times keep the order they were given in.
    std::stable_sort(presses.begin(), presses.end(), [](const Press& a, const Press& b) { return a.at < b.at; });
}

void ScriptedPresses::Update() {
    const double now = engine().time().time();
    // One frame makes all the presses that have come due since the last.
    while (next_ < presses.size() && presses[next_].at <= now + 1e-9) {
        const Press& p = presses[next_++];
        platform::GameObject* o = engine().FindObject(p.path);
        if (auto* b = o ? o->GetComponent<platform::Button>() : nullptr) {
            b->Press();
        } else if (auto* t = o ? o->GetComponent<platform::Toggle>() : nullptr) {
            t->SetIsOn(!t->isOn());
        } else {
            platform::Log::Warning("--press: no shown button or toggle at \"" + p.path + "\" at game time " +
                                   std::to_string(now));
        }
    }
}
