#pragma once
// One scene: its root objects in order, plus templates kept for Instantiate.
// Scenes are made by the SceneManager from registered builders; a builder
// receives the new, not yet loaded Scene and fills it. Components added while
// a scene is being built wake (Awake, OnEnable) when the scene is activated.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class GameObject;

class Scene {
public:
    Scene(Engine& engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded_; }
    Engine& engine() const { return *engine_; }

    // A new root object at the end of the root list.
    GameObject& CreateObject(std::string name);
    // A template object owned by the scene: never active, never awake; the
    // source for Engine::Instantiate. Lives and dies with the scene.
    GameObject& CreateTemplate(std::string name);

    std::vector<GameObject*> RootObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    // The first root object with this name (inactive ones included).
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Engine;

    Engine* engine_;
    std::string name_;
    bool loaded_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<std::unique_ptr<GameObject>> templates_;
};

}  // namespace platform
