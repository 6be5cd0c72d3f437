#pragma once
// Scenes by name: registration of builders, replacing the active scene at
// once or in the background, and lookups across the loaded scenes.
//
// Contract:
//  - LoadScene(name) replaces the active scene at the end of the current
//    frame (after deferred destroys): the old scene's objects are destroyed
//    (OnDisable, OnDestroy), the builder fills the new scene, and its
//    components wake. Objects marked DontDestroyOnLoad live in a separate
//    persistent scene and survive.
//  - LoadSceneAsync(name): the builder runs at the start of the next frame
//    into a held-back scene (progress 0.9); the scene replaces the active one
//    at the end of the first frame in which allowSceneActivation is true.
//    Background loads complete one after another in request order.
//  - Loaded scenes are the active one and the persistent one. Unknown names
//    throw std::logic_error listing the registered scenes.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncSceneLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace platform {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    std::vector<std::string> SceneNames() const;

    void LoadScene(std::string_view name);
    std::shared_ptr<AsyncSceneLoad> LoadSceneAsync(std::string_view name);

    const std::string& ActiveSceneName() const;
    Scene& ActiveScene() { return *active_; }
    // Holds the objects marked DontDestroyOnLoad.
    Scene& PersistentScene() { return *persistent_; }
    // Where new root objects go: the scene being built during a build, else
    // the active scene.
    Scene& TargetScene();

    // Finds an object in the loaded scenes. "Name" finds the first active
    // object with that name anywhere; "A/B/C" finds C whose parent is B
    // whose parent is A; "/A/B" requires A to be a root. Active objects only
    // unless includeInactive. Active scene first, then the persistent one.
    GameObject* FindObject(std::string_view path, bool includeInactive = false) const;
    // The lookup of an object a component needs (active or not): a miss is
    // logged once per path and scene as "Scene object not found: <path>" and
    // kept in MissedLookups(), so a scene built without a named object says
    // so at its start instead of running with a silent null. Objects that are
    // optional by design are looked up with FindObject.
    GameObject* FindNamed(std::string_view path) const;
    // The paths FindNamed missed since the active scene was loaded.
    const std::vector<std::string>& MissedLookups() const { return missed_; }

    // Every T on objects of the loaded scenes, in scene and hierarchy order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const Scene* s : LoadedScenes()) {
            for (GameObject* root : s->RootObjects()) {
                for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
            }
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const Scene* s : LoadedScenes()) {
            for (GameObject* root : s->RootObjects()) {
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
            }
        }
        return nullptr;
    }

    std::vector<const Scene*> LoadedScenes() const;
    // Pending background loads, oldest first (for dumps and tests).
    std::size_t pendingLoadCount() const { return asyncLoads_.size(); }

private:
    friend class Engine;

    // Engine frame points.
    void BeginFrame(std::uint64_t frame);  // builds requested background loads
    void EndFrame();                        // activates due loads
    void UnloadAll();                       // engine shutdown

    const SceneBuilder& BuilderFor(std::string_view name) const;
    std::unique_ptr<Scene> Build(const std::string& name);
    void Activate(std::unique_ptr<Scene> scene);

    struct PendingAsync {
        std::shared_ptr<AsyncSceneLoad> op;
        std::uint64_t requestFrame = 0;
        std::unique_ptr<Scene> built;
    };

    Engine& engine_;
    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    Scene* building_ = nullptr;
    std::string pendingLoad_;
    bool hasPendingLoad_ = false;
    std::vector<PendingAsync> asyncLoads_;
    mutable std::vector<std::string> missed_;  // a lookup that misses is still a read
};

}  // namespace platform
