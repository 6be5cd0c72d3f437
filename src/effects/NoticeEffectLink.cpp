/*
 * Finds the NoticeEffectLink that the effect players follow: one function returns null when the
 * object or its component is missing, the other throws.
 */
#include "effects/NoticeEffectLink.h"

#include <stdexcept>
#include <string>

#include "platform/core/Engine.h"

NoticeEffectLink* FindNoticeEffectLink(const platform::Engine& engine, std::string_view objectName) {
    platform::GameObject* o = engine.FindNamed(objectName);
    return o ? o->GetComponent<NoticeEffectLink>() : nullptr;
}

// For players that cannot work without a controller: failing in their Start spares them a null
// check in each Update.
NoticeEffectLink& RequireNoticeEffectLink(const platform::Engine& engine, std::string_view who) {
    if (NoticeEffectLink* host = FindNoticeEffectLink(engine)) return *host;
    throw std::logic_error(std::string(who) +
                           ": no controller to follow; the scene object \"SlotMachine\" needs a component "
                           "implementing NoticeEffectLink (the SlotMachine controller implements it)");
}
