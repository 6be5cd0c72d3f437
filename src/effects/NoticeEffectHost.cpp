/*
 * Looks up the NoticeEffectHost component on a named scene object, in a lenient form that returns
 * null and a strict form that throws.
 */
#include "effects/NoticeEffectHost.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"

NoticeEffectHost* FindNoticeEffectHost(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* o = engine.FindNamed(objectName);
    return o ? o->GetComponent<NoticeEffectHost>() : nullptr;
}

// Searches under the default object name; a missing object and a missing component end in the same
// exception, with `who` at its head.
NoticeEffectHost& RequireNoticeEffectHost(const platform::Engine& engine, std::string_view who) {
    if (NoticeEffectHost* host = FindNoticeEffectHost(engine)) return *host;
    throw std::logic_error(std::string(who) +
                           ": no controller to follow; the scene object \"SlotMachine\" needs a component "
                           "implementing NoticeEffectHost (add SlotMachineFxLink next to SlotMachine)");
}
