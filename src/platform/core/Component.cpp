/*
 * Ties a component to the engine through its object: accessors go by way of gameObject_, and
 * waking and routines are passed on to Engine and its scheduler. A shared token records whether
 * the component is alive and can outlast it. Before attachment SetEnabled only stores the flag and
 * stopping routines does nothing, while starting one throws.
 */
#include "platform/core/Component.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/TypeName.h"

namespace platform {

Component::Component() : token_(std::make_shared<LifetimeToken>()) {}

// The copy gets a token of its own, so its lifetime is separate from the original's; object and
// engine fields keep their defaults until it is attached.
Component::Component(const Component& other) : token_(std::make_shared<LifetimeToken>()), enabled_(other.enabled_) {}

Component::~Component() { token_->alive = false; }

GameObject& Component::gameObject() const {
    if (!gameObject_) {
        throw std::logic_error(DebugTypeName() +
                               ": not attached to an object yet; do set-up work in Awake, not in the constructor");
    }
    return *gameObject_;
}

Transform& Component::transform() const { return gameObject().transform(); }

Engine& Component::engine() const { return gameObject().engine(); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!gameObject_ || isDestroyed()) return;
    if (value) {
        if (gameObject_->activeInHierarchy()) engine().Wake(*this);
    } else if (enabledNotified_) {
        // Cleared before the hook, so an OnDisable that enables the component again gets its
        // OnEnable from Wake.
        enabledNotified_ = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return awake_ && enabled_ && gameObject_ && token_->alive && gameObject_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine, std::string_view debugName) {
    return engine().routines().Start(*this, std::move(routine), debugName);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (gameObject_) engine().routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (gameObject_ && routineCount_ > 0) engine().routines().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    return gameObject_ && engine().routines().IsRunning(handle);
}

std::unique_ptr<Component> Component::Clone() const {
    const std::string name = DebugTypeName();
    throw std::logic_error("Component " + name + " is not clonable, so objects carrying it cannot be instantiated: "
                           "derive it from platform::Cloneable<" + name + "> or override Clone()");
}

std::string Component::DebugTypeName() const { return DemangledName(typeid(*this)); }

}  // namespace platform
