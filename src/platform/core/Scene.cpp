/*
 * Creates a scene's objects and keeps them alive through the owning pointers in roots_ and
 * templates_. The lookups walk roots_ alone, so they do not return a template.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

namespace platform {

Scene::Scene(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

// Defined here because destroying the objects needs GameObject's full type.
Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*engine_, std::move(name)));
    GameObject& ref = *object;
    ref.scene_ = this;
    roots_.push_back(std::move(object));
    // Runs last, once the object has its scene and its place in roots_.
    ref.RefreshActive();
    return ref;
}

GameObject& Scene::CreateTemplate(std::string name) {
    std::unique_ptr<GameObject> object(new GameObject(*engine_, std::move(name)));
    GameObject& ref = *object;
    ref.scene_ = this;
    ref.template_ = true;
    templates_.push_back(std::move(object));
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    for (const auto& r : roots_) out.push_back(r.get());
    return out;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (const auto& r : roots_) {
        if (r->name() == name) return r.get();
    }
    return nullptr;
}

}  // namespace platform
