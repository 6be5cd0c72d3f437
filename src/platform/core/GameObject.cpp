/*
 * Keeps the object tree consistent while objects are reordered, reparented, looked up, switched on
 * or off and given components. OwnerList picks the list that owns an object from parent_,
 * template_ and scene_, and sibling moves and detaching work through it. SetActive and SetParent
 * both end in RefreshActive, which carries an activity change down the subtree and wakes or
 * disables components on the way. Hooks run there can call back into the same object, so flags are
 * updated before the hooks run.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)), transform_(*this), token_(std::make_shared<LifetimeToken>()) {}

GameObject::~GameObject() {
    // Children and components go first (members), each marking its own token.
    components_.clear();
    children_.clear();
    // Cleared last, so isDestroyed() still reads false on this object while its components and
    // children are being torn down.
    token_->alive = false;
}

std::string GameObject::Path() const {
    std::string path = name_;
    for (const GameObject* p = parent_; p; p = p->parent_) path = p->name_ + "/" + path;
    return path;
}

GameObject* GameObject::GetChild(std::size_t index) const {
    if (index >= children_.size()) {
        throw std::out_of_range("GameObject::GetChild(" + std::to_string(index) + ") on '" + Path() + "' with " +
                                std::to_string(children_.size()) + " children; check childCount() first");
    }
    return children_[index].get();
}

std::vector<GameObject*> GameObject::Children() const {
    std::vector<GameObject*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

std::vector<Component*> GameObject::Components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

// parent_ decides first; only a root looks at template_ and scene_, so a root must have its scene_
// set before any call that ends up here.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    if (parent_) return parent_->children_;
    return template_ ? scene_->templates_ : scene_->roots_;
}

std::size_t GameObject::GetSiblingIndex() const {
    auto& list = const_cast<GameObject*>(this)->OwnerList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return i;
    }
    return 0;
}

// The index is the final position, counted after the object has been taken out. With [A, B, C],
// moving A to 2 first leaves [B, C], then inserts at 2 and gives [B, C, A]. Larger values are
// clamped to the last place.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& list = OwnerList();
    const std::size_t from = GetSiblingIndex();
    index = std::min(index, list.size() - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> self = std::move(list[from]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(from));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(OwnerList().size() - 1); }

// Hands ownership to the caller, who must store the result or the object dies with it. parent_ and
// scene_ are left as they were.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = OwnerList();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            std::unique_ptr<GameObject> self = std::move(*it);
            list.erase(it);
            return self;
        }
    }
    throw std::logic_error("GameObject '" + Path() + "' is not in its owner's list (engine bug)");
}

// Starts at the parent, so an object does not count as its own child; SetParent tests that case
// separately.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_) {
        if (p == &ancestor) return true;
    }
    return false;
}

// Descendants need the new scene too: OwnerList uses their own scene_ if one of them later becomes
// a root.
void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

void GameObject::SetParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (isDestroyed()) throw std::logic_error("SetParent on a destroyed object");
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        throw std::logic_error("SetParent: '" + (newParent ? newParent->Path() : std::string()) +
                               "' is '" + Path() + "' itself or one of its descendants; a hierarchy cannot loop");
    }
    if (newParent && newParent->isDestroyed()) throw std::logic_error("SetParent: the new parent was destroyed");
    if (newParent && newParent->template_ != template_) {
        throw std::logic_error("SetParent: cannot mix templates and scene objects ('" + Path() + "' under '" +
                               newParent->Path() + "'); copy the template with Engine::Instantiate instead");
    }
    // World values are read while the old parent is still linked, since the relinking below
    // changes what they are derived from.
    const Vec3 worldPos = transform_.position();
    const Vec3 worldRot = transform_.rotation();
    const Vec3 worldScale = transform_.lossyScale();

    // Must run before parent_ changes, because the owning list is found through it. The checks
    // above throw before anything has moved.
    std::unique_ptr<GameObject> self = DetachFromOwner();
    if (newParent) {
        parent_ = newParent;
        newParent->children_.push_back(std::move(self));
        SetSceneRecursive(newParent->scene_);
    } else {
        parent_ = nullptr;
        (template_ ? scene_->templates_ : scene_->roots_).push_back(std::move(self));
    }
    if (keepWorld) {
        transform_.SetPosition(worldPos);
        transform_.SetRotation(worldRot);
        transform_.SetLossyScale(worldScale);
    }
    // Runs after the transform is restored, so hooks woken by the move see the final placement.
    RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name) return c.get();
    }
    return nullptr;
}

// Consumes one segment per turn: "A/B" looks up A, leaves "B", then looks up B under A. Empty
// segments are skipped, so "/A//B" finds the same object. A missing segment ends the walk with
// null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* at = this;
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        if (!segment.empty()) at = at->FindChild(segment);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(at);
}

// Under an inactive parent only activeSelf_ changes; the effect comes when the parent is activated
// and its refresh reaches this object.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    if (isDestroyed() || destroyMarked_) {
        throw std::logic_error("AddComponent on '" + Path() + "', which is being destroyed");
    }
    Component& ref = *component;
    ref.gameObject_ = this;
    components_.push_back(std::move(component));
    // On an inactive object the component is not woken here; RefreshActive does it when the object
    // becomes active.
    if (activeInHierarchy_) engine_->Wake(ref);
}

void GameObject::RemoveComponent(Component& component) {
    for (auto it = components_.begin(); it != components_.end(); ++it) {
        if (it->get() == &component) {
            // Moved out before the erase, so the component is destroyed only once the list no
            // longer contains it.
            std::unique_ptr<Component> owned = std::move(*it);
            components_.erase(it);
            return;
        }
    }
}

void GameObject::RefreshActive() {
    const bool now = !template_ && !destroyMarked_ && token_->alive && activeSelf_ &&
                     (parent_ ? parent_->activeInHierarchy_ : scene_ && scene_->loaded_);
    // An unchanged result ends the walk here, as the children depend on this object only through
    // this flag.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;

    // User hooks may add, remove or destroy things: walk snapshots of handles.
    std::vector<ComponentHandle<Component>> comps;
    comps.reserve(components_.size());
    for (auto& c : components_) comps.emplace_back(c.get());
    for (auto& h : comps) {
        Component* c = h.Get();
        if (!c) continue;
        if (now) {
            if (!activeInHierarchy_) break;  // a hook deactivated us again
            engine_->Wake(*c);
        } else {
            if (c->enabledNotified_) {
                // Cleared before the call, so a nested deactivation from inside OnDisable does not
                // notify the component twice.
                c->enabledNotified_ = false;
                c->OnDisable();
            }
            if (c->routineCount_ > 0) engine_->routines().StopAll(*c);
        }
    }
    // The nested call that deactivated this object has already refreshed the children.
    if (now && !activeInHierarchy_) return;

    std::vector<ObjectHandle<GameObject>> kids;
    kids.reserve(children_.size());
    for (auto& k : children_) kids.emplace_back(k.get());
    for (auto& h : kids) {
        if (GameObject* k = h.Get()) k->RefreshActive();
    }
}

}  // namespace platform
