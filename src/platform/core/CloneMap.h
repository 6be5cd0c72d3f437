#pragma once
// During Instantiate: which copy belongs to which original, so a cloned
// component can re-point handles that referred into the copied tree.
// Handles to anything outside the copied tree are left as they are.
#include <unordered_map>

#include "platform/core/ObjectHandle.h"

namespace platform {

class Component;
class GameObject;

class CloneMap {
public:
    void Add(const GameObject* original, GameObject* copy) { objects_[original] = copy; }
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    GameObject* Copy(const GameObject* original) const {
        auto it = objects_.find(original);
        return it == objects_.end() ? nullptr : it->second;
    }
    Component* Copy(const Component* original) const {
        auto it = components_.find(original);
        return it == components_.end() ? nullptr : it->second;
    }

    // Re-points `handle` at the copy of its target when the target was copied.
    void Remap(ObjectHandle<GameObject>& handle) const {
        if (GameObject* c = Copy(handle.Get())) handle = ObjectHandle<GameObject>(c);
    }
    template <class T>
    void Remap(ObjectHandle<T>& handle) const {
        if (Component* c = Copy(static_cast<const Component*>(handle.Get()))) {
            handle = ObjectHandle<T>(static_cast<T*>(c));
        }
    }
    // For raw pointer fields (discouraged; prefer handles).
    template <class T>
    void Remap(T*& pointer) const {
        if constexpr (std::is_base_of_v<Component, T>) {
            if (Component* c = Copy(static_cast<const Component*>(pointer))) pointer = static_cast<T*>(c);
        } else {
            if (GameObject* c = Copy(pointer)) pointer = c;
        }
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace platform
