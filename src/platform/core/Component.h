#pragma once
// Base of every behaviour attached to a scene object.
//
// Life of a component (all calls on the main thread, in registration order):
//  - Awake: when it is added to an object that is active in a loaded scene,
//    else the first time that object becomes so. The component is registered
//    with the engine at that moment; registration order is call order.
//  - OnEnable / OnDisable: whenever it becomes / stops being active and
//    enabled (object activation or SetEnabled), Awake always coming first.
//  - Start: once, at the first fixed-step or frame pass after it was
//    registered in which it is active and enabled, before its first
//    FixedUpdate or Update. A component added during a pass starts on the
//    next pass.
//  - FixedUpdate (each fixed step), Update (each frame), LateUpdate (each
//    frame, after routines, tweens and animators): only while active and
//    enabled and started.
//  - OnDestroy: when it or its object is destroyed (if it was ever awake).
//    Removal during a pass is marked and swept after the pass.
//  - OnApplicationQuit: once, on every live awake component, at the end of
//    the frame in which Engine::Quit() was called (or at Engine::Shutdown).
//
// Routines started on a component end when it is destroyed and are stopped
// (discarded) when its object is deactivated; disabling the component alone
// leaves them running.
//
// Copying for Instantiate: a component is clonable when it overrides Clone()
// to return a copy of itself; derive from Cloneable<Self> (Cloneable.h) to get
// that for free from the copy constructor. The copy takes the fields only,
// never the engine state (object, awake/started, routines). A component whose
// fields hold handles to objects or components inside the copied tree
// overrides RemapReferences to point them at the copies.
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/LifetimeToken.h"
#include "platform/core/ObjectHandle.h"
#include "platform/time/Routine.h"

namespace platform {

class CloneMap;
class Engine;
class GameObject;
class Transform;

class Component {
public:
    Component();
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

    // The object this component is on. Throws if it is not attached (only
    // possible inside its own constructor): use Awake for set-up.
    GameObject& gameObject() const;
    Transform& transform() const;
    Engine& engine() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Awake, enabled, on an object active in a loaded scene, not destroyed.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return !token_->alive; }

    // Runs `routine` now up to its first wait, then in the routine passes.
    // Throws std::logic_error if the object is inactive (activate it first)
    // or the routine is empty.
    RoutineHandle StartRoutine(Routine routine, std::string_view debugName = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    template <class T>
    T* GetComponent() const;

    // A copy of this component for Instantiate. The default throws, naming
    // the type and the fix (derive from Cloneable<T>).
    virtual std::unique_ptr<Component> Clone() const;
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // Readable type name for messages and dumps.
    std::string DebugTypeName() const;

    const std::shared_ptr<LifetimeToken>& lifetimeToken() const { return token_; }

protected:
    // Copies the fields a clone keeps (enabled); nothing of the engine state.
    Component(const Component& other);

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;

    GameObject* gameObject_ = nullptr;
    std::shared_ptr<LifetimeToken> token_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledNotified_ = false;  // OnEnable called and OnDisable not yet
    bool destroyMarked_ = false;
    bool quitNotified_ = false;
    int listIndex_ = -1;     // slot in the engine's update list
    int pendingIndex_ = -1;  // slot in the engine's list of components to register
    int routineCount_ = 0;   // routines the scheduler runs for this component
};

}  // namespace platform
