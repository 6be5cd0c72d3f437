#pragma once
// A named scene object: a Transform, an ordered list of children and an
// ordered list of components.
//
// Ownership: a root object is owned by its Scene, a child by its parent, a
// component by its object (unique ownership). Everyone else holds
// ObjectHandle<GameObject> / ComponentHandle<T>, which read null once the
// target is destroyed. Create objects with Engine::CreateObject or
// Scene::CreateObject, copy them with Engine::Instantiate, and remove them
// with Engine::Destroy (end of frame, or after a delay) or DestroyImmediate.
//
// Templates: an object made with Scene::CreateTemplate (and its children) is
// never active and its components never wake; it exists to be instantiated.
//
// Activity: activeInHierarchy is activeSelf of this object and every
// ancestor, in a loaded scene. Deactivating an object disables its
// components (OnDisable) and stops their routines.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/LifetimeToken.h"
#include "platform/core/Transform.h"

namespace platform {

class Engine;
class Scene;

class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // "Root/Child/This", for messages and dumps.
    std::string Path() const;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // --- hierarchy -------------------------------------------------------
    GameObject* parent() const { return parent_; }
    std::size_t childCount() const { return children_.size(); }
    GameObject* GetChild(std::size_t index) const;
    // A snapshot of the children in order (safe to iterate while changing).
    std::vector<GameObject*> Children() const;
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // Moves this object under `parent` (nullptr: a root of its scene),
    // appended after the existing children. keepWorld keeps its world
    // position, rotation and scale; otherwise its local values are kept.
    // Throws std::logic_error when parent is this object or a descendant.
    void SetParent(GameObject* parent, bool keepWorld = true);

    // Relative path lookup "A/B/C" through direct children, inactive ones
    // included; names may contain spaces. Empty path: this object.
    GameObject* Find(std::string_view path) const;
    // The first direct child with this name.
    GameObject* FindChild(std::string_view name) const;
    bool IsChildOf(const GameObject& ancestor) const;

    // --- activity --------------------------------------------------------
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool isTemplate() const { return template_; }

    // --- components ------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent<T>: T must derive from platform::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // This object first, then descendants depth-first in child order.
    // Inactive objects are skipped unless includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            found = o.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        VisitSubtree(includeInactive, [&](const GameObject& o) {
            for (T* t : o.GetComponents<T>()) out.push_back(t);
            return true;
        });
        return out;
    }
    std::size_t componentCount() const { return components_.size(); }
    std::vector<Component*> Components() const;

    Scene* scene() const { return scene_; }
    Engine& engine() const { return *engine_; }
    const std::shared_ptr<LifetimeToken>& lifetimeToken() const { return token_; }
    bool isDestroyed() const { return !token_->alive; }

private:
    friend class Engine;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    GameObject(Engine& engine, std::string name);

    void Attach(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);
    // Recomputes activeInHierarchy for this subtree and runs the
    // wake / enable / disable transitions it implies.
    void RefreshActive();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& OwnerList();

    // Calls visit(object) depth-first; stops when it returns false.
    template <class F>
    bool VisitSubtree(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy_) return true;
        if (!visit(*this)) return false;
        for (const auto& child : children_) {
            if (!child->VisitSubtree(includeInactive, visit)) return false;
        }
        return true;
    }

    Engine* engine_;
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    std::string name_;
    Transform transform_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::shared_ptr<LifetimeToken> token_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool template_ = false;
    bool destroyMarked_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject().GetComponent<T>();
}

}  // namespace platform
