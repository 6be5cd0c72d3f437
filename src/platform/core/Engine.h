#pragma once
// The explicit engine context: time, input, scenes, routines, the frame loop,
// object creation and destruction, and a typed service registry. Components
// reach it through Component::engine(); nothing else is global.
//
// Frame order of Advance(realSeconds):
//   1. clock: frameCount + 1, game time += real × timeScale
//   2. background scene loads requested earlier are built (progress 0.9)
//   3. Input-stage systems, then the injected input becomes this frame's
//   4. fixed steps (each 0.02 s of game time, as many as are due, capped):
//      pending Starts, then FixedUpdate
//   5. pending Starts, then Update
//   6. timed routines (deadlines, next frame, conditions)
//   7. Tweens-stage systems, 8. Animators-stage systems
//   9. LateUpdate
//  10. end-of-frame routine waits
//  11. deferred and due delayed destroys
//  12. scene replacement (LoadScene, activated background loads)
//  13. Render-stage systems, 14. Audio-stage systems
//  15. OnApplicationQuit, once, if Quit() was requested
//
// The process-wide pointer Engine::Current() is the one deliberate global:
// SingletonComponent<T>::Instance is static by its nature and must reach an
// engine without a context. It is set by each Engine's constructor (the
// newest engine is current); when the current engine is destroyed the newest
// remaining one becomes current. Tests that keep several engines switch it
// with ScopedCurrentEngine.
//
// Misuse (missing services, routines on inactive objects, unknown scenes,
// destroying templates...) throws std::logic_error naming the fix.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/services/Random.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/core/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/core/TypeName.h"

namespace platform {

class CloneMap;

class Engine {
public:
    // `randomSeed` seeds the engine's shared generator (0: from entropy).
    explicit Engine(std::uint64_t randomSeed = 0);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    static void SetCurrent(Engine* engine);

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Input& input() { return input_; }
    SceneManager& scenes() { return *scenes_; }
    const SceneManager& scenes() const { return *scenes_; }
    RoutineScheduler& routines() { return *routines_; }
    // The shared uniform generator of small inline lotteries.
    RandomGenerator& random() { return random_; }

    // --- services ----------------------------------------------------------
    // Registers `service` as the T of this engine (replacing any earlier one).
    // The engine does not own it; it must outlive its use.
    template <class T>
    void Provide(T& service) {
        services_[std::type_index(typeid(T))] = &service;
    }
    template <class T>
    void Withdraw() {
        services_.erase(std::type_index(typeid(T)));
    }
    template <class T>
    T* Find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& Get() const {
        if (T* s = Find<T>()) return *s;
        throw std::logic_error(MissingServiceMessage(TypeNameOf<T>()));
    }

    // --- systems ------------------------------------------------------------
    void AddSystem(FrameStage stage, EngineSystem& system);
    void RemoveSystem(EngineSystem& system);

    // --- frame --------------------------------------------------------------
    void Advance(double realSeconds);

    // --- objects ------------------------------------------------------------
    // A new object under `parent`, or a root of the target scene (the active
    // one, or the one being built).
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // Deep copy of `original` (children, components, local transform, active
    // flags; the name is kept) under `parent` or as a root of the target
    // scene. Throws if a component is not clonable.
    GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr);
    template <class T>
    T& Instantiate(const T& originalComponent, GameObject* parent = nullptr) {
        const GameObject& src = originalComponent.gameObject();
        GameObject& copy = Instantiate(src, parent);
        auto mine = src.template GetComponents<T>();
        auto theirs = copy.template GetComponents<T>();
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (mine[i] == &originalComponent) return *theirs[i];
        }
        return *theirs.front();
    }
    // Destroyed at the end of this frame, or `delaySeconds` of game time from
    // now. Destroying twice keeps the earlier moment.
    void Destroy(GameObject& object, double delaySeconds = 0.0);
    void Destroy(Component& component, double delaySeconds = 0.0);
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Moves the root of `object` to the persistent scene.
    void DontDestroyOnLoad(GameObject& object);
    GameObject* FindObject(std::string_view path, bool includeInactive = false) const {
        return scenes_->FindObject(path, includeInactive);
    }
    // An object a component needs; a miss is logged once (SceneManager::FindNamed).
    GameObject* FindNamed(std::string_view path) const { return scenes_->FindNamed(path); }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        return scenes_->template FindObjectsOfType<T>(includeInactive);
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        return scenes_->template FindObjectOfType<T>(includeInactive);
    }

    // --- quitting -----------------------------------------------------------
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool applicationQuitNotified() const { return quitNotified_; }
    // Runs OnApplicationQuit (if not yet) and destroys every scene with its
    // OnDisable / OnDestroy calls. Call it while the provided services still
    // live; the destructor alone tears down without calling components.
    void Shutdown();

    // --- diagnostics --------------------------------------------------------
    // Text listing the live routines and whatever systems and hooks add.
    std::string DumpLive() const;
    using DumpHook = std::function<void(std::vector<std::string>&)>;
    int AddDumpHook(DumpHook hook);
    void RemoveDumpHook(int id);

    std::size_t registeredComponentCount() const;

private:
    friend class Component;
    friend class GameObject;
    friend class SceneManager;
    friend class RoutineScheduler;

    static std::string MissingServiceMessage(const std::string& typeName);

    // Component registry.
    void Register(Component& c);
    void Unregister(Component& c);
    void PromotePending();
    void RunStarts();
    template <class Hook>
    void RunPass(Hook hook, bool startsFirst);
    void CompactLists();

    void Wake(Component& c);
    std::unique_ptr<GameObject> CloneTree(const GameObject& src, Scene* scene, bool asTemplate, CloneMap& map,
                                          std::vector<Component*>& cloned);
    void CallOnDestroy(GameObject& object);
    void Kill(Component& component);
    void KillTree(GameObject& object);
    void SweepDestroys();
    void NotifyQuit();
    void TickStage(FrameStage stage, double scaledDt, double unscaledDt);

    struct SystemEntry {
        FrameStage stage;
        EngineSystem* system;
    };
    struct DestroyEntry {
        ObjectHandle<GameObject> object;
        ComponentHandle<Component> component;
        double deadline;
    };

    Time time_;
    Input input_;
    RandomGenerator random_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unordered_map<std::type_index, void*> services_;
    std::vector<SystemEntry> systems_;
    std::vector<std::pair<int, DumpHook>> dumpHooks_;
    int nextDumpHook_ = 1;

    std::vector<Component*> components_;  // update order; null = removed
    std::vector<Component*> pending_;     // woken since the last pass
    std::vector<ComponentHandle<Component>> toStart_;
    std::size_t removedSlots_ = 0;
    std::vector<DestroyEntry> destroys_;
    bool quitRequested_ = false;
    bool quitNotified_ = false;
    bool shutDown_ = false;
    bool tearingDown_ = false;
    bool advancing_ = false;
    int destroying_ = 0;  // depth of DestroyImmediate calls in progress
};

// Makes `engine` current for a scope and restores the previous one.
class ScopedCurrentEngine {
public:
    explicit ScopedCurrentEngine(Engine* engine) : previous_(Engine::Current()) { Engine::SetCurrent(engine); }
    ~ScopedCurrentEngine() { Engine::SetCurrent(previous_); }
    ScopedCurrentEngine(const ScopedCurrentEngine&) = delete;
    ScopedCurrentEngine& operator=(const ScopedCurrentEngine&) = delete;

private:
    Engine* previous_;
};

}  // namespace platform
