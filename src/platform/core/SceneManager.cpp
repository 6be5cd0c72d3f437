/*
 * Turns load requests into scene changes at fixed points of the frame and searches the two loaded
 * scenes by path. Requests are only recorded; BeginFrame builds the oldest background load and
 * EndFrame builds a direct load, and both kinds go live through Activate. building_ marks the
 * scene under construction, so TargetScene can send new roots there. active_ owns the current
 * scene, which Activate swaps before tearing down the old one.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// Empty parts are skipped, so "/A//B/" gives A and B. The parts are views into path and must not
// outlive its text.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) parts.push_back(part);
        if (slash == std::string_view::npos) break;
        path = path.substr(slash + 1);
    }
    return parts;
}

// Whether `o` is named parts.back() and its ancestors carry the earlier parts.
bool MatchesPath(const GameObject& o, const std::vector<std::string_view>& parts, bool anchored) {
    const GameObject* at = &o;
    // Walks from the last part up: for A/B/C it checks the object against C, its parent against B,
    // then the next against A.
    for (std::size_t i = parts.size(); i-- > 0;) {
        if (!at || at->name() != parts[i]) return false;
        if (i > 0) at = at->parent();
    }
    // Here at is the object that matched the first part, so an anchored path needs it to be a
    // root.
    return !anchored || at->parent() == nullptr;
}

GameObject* Search(GameObject& o, const std::vector<std::string_view>& parts, bool anchored, bool includeInactive) {
    // An inactive object hides its whole subtree.
    if (!includeInactive && !o.activeInHierarchy()) return nullptr;
    if (MatchesPath(o, parts, anchored)) return &o;
    // An anchored path cannot match in a tree whose root has another name.
    if (anchored && o.parent() == nullptr && o.name() != parts.front()) return nullptr;
    for (GameObject* child : o.Children()) {
        if (GameObject* found = Search(*child, parts, anchored, includeInactive)) return found;
    }
    return nullptr;
}

}  // namespace

SceneManager::SceneManager(Engine& engine)
    : engine_(engine),
      active_(std::make_unique<Scene>(engine, "")),
      persistent_(std::make_unique<Scene>(engine, "DontDestroyOnLoad")) {
    // Starting with an empty loaded scene lets active_ be used before the first load.
    active_->loaded_ = true;
    persistent_->loaded_ = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
    if (!builder) throw std::invalid_argument("RegisterScene(\"" + name + "\"): the builder is empty");
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

std::vector<std::string> SceneManager::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, builder] : builders_) names.push_back(name);
    return names;
}

const SceneBuilder& SceneManager::BuilderFor(std::string_view name) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        std::string known;
        for (const auto& [n, b] : builders_) known += (known.empty() ? "\"" : ", \"") + n + "\"";
        throw std::logic_error("no scene named \"" + std::string(name) + "\" is registered (known: " +
                               (known.empty() ? std::string("none") : known) +
                               "); register it with SceneManager::RegisterScene first");
    }
    return it->second;
}

void SceneManager::LoadScene(std::string_view name) {
    // Called only for its throw, so an unknown name fails at the request and not at the end of the
    // frame. A second request in the same frame overwrites the first.
    BuilderFor(name);
    pendingLoad_ = std::string(name);
    hasPendingLoad_ = true;
}

std::shared_ptr<AsyncSceneLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    BuilderFor(name);
    auto op = std::make_shared<AsyncSceneLoad>(std::string(name));
    asyncLoads_.push_back(PendingAsync{op, engine_.time().frameCount(), nullptr});
    return op;
}

const std::string& SceneManager::ActiveSceneName() const { return active_->name(); }

Scene& SceneManager::TargetScene() { return building_ ? *building_ : *active_; }

std::vector<const Scene*> SceneManager::LoadedScenes() const { return {active_.get(), persistent_.get()}; }

GameObject* SceneManager::FindObject(std::string_view path, bool includeInactive) const {
    const bool anchored = !path.empty() && path.front() == '/';
    const auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (const Scene* s : LoadedScenes()) {
        for (GameObject* root : s->RootObjects()) {
            if (GameObject* found = Search(*root, parts, anchored, includeInactive)) return found;
        }
    }
    return nullptr;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    const SceneBuilder builder = BuilderFor(name);  // a copy: builders may register scenes
    auto scene = std::make_unique<Scene>(engine_, name);
    // Saved and put back, also on a throw, so nested builds work and TargetScene does not return
    // the discarded scene after a failed one.
    Scene* previous = building_;
    building_ = scene.get();
    try {
        builder(*scene);
    } catch (...) {
        building_ = previous;
        throw;
    }
    building_ = previous;
    return scene;
}

GameObject* SceneManager::FindNamed(std::string_view path) const {
    GameObject* found = FindObject(path, true);
    if (!found && std::find(missed_.begin(), missed_.end(), path) == missed_.end()) {
        missed_.emplace_back(path);
        Log::Warning("Scene object not found: " + std::string(path));
    }
    return found;
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    // The new scene becomes the target first, so objects made by the old
    // scene's OnDestroy calls land in it rather than vanish with the old one.
    std::unique_ptr<Scene> old = std::move(active_);
    active_ = std::move(scene);
    // Handles, since destroying one root can run code that destroys another.
    std::vector<ObjectHandle<GameObject>> roots;
    for (GameObject* r : old->RootObjects()) roots.emplace_back(r);
    for (auto& h : roots) {
        if (GameObject* r = h.Get()) engine_.DestroyImmediate(*r);
    }
    old->loaded_ = false;
    old.reset();
    // Comes after the old scene's teardown, so a path missed there can be reported again for the
    // new scene.
    missed_.clear();

    active_->loaded_ = true;
    std::vector<ObjectHandle<GameObject>> fresh;
    for (GameObject* r : active_->RootObjects()) fresh.emplace_back(r);
    // Components added during the build wake here. Waking one root may destroy a later one, hence
    // the handles.
    for (auto& h : fresh) {
        if (GameObject* r = h.Get()) r->RefreshActive();
    }
}

void SceneManager::BeginFrame(std::uint64_t frame) {
    if (asyncLoads_.empty()) return;
    PendingAsync& head = asyncLoads_.front();
    // A request made in frame 7 is built in frame 8 at the earliest. Only the head is looked at,
    // so later requests wait until it has been activated.
    if (!head.built && frame > head.requestFrame) {
        head.built = Build(head.op->sceneName());
        head.op->progress_ = 0.9f;
    }
}

void SceneManager::EndFrame() {
    if (hasPendingLoad_) {
        // Cleared before the build, so a LoadScene call from the builder or a waking component is
        // kept for the next EndFrame, and a build that throws is not retried.
        hasPendingLoad_ = false;
        Activate(Build(std::exchange(pendingLoad_, std::string())));
    }
    // Runs after the direct load, so if both are due the background scene ends up active.
    if (!asyncLoads_.empty() && asyncLoads_.front().built && asyncLoads_.front().op->allowSceneActivation) {
        PendingAsync done = std::move(asyncLoads_.front());
        // Removed from the queue before Activate, because code that wakes there may request
        // further loads.
        asyncLoads_.erase(asyncLoads_.begin());
        Activate(std::move(done.built));
        done.op->progress_ = 1.0f;
        done.op->done_ = true;
    }
}

void SceneManager::UnloadAll() {
    for (Scene* s : {active_.get(), persistent_.get()}) {
        std::vector<ObjectHandle<GameObject>> roots;
        for (GameObject* r : s->RootObjects()) roots.emplace_back(r);
        for (auto& h : roots) {
            if (GameObject* r = h.Get()) engine_.DestroyImmediate(*r);
        }
    }
    // Also destroys a scene that was built but not yet activated.
    asyncLoads_.clear();
    hasPendingLoad_ = false;
}

}  // namespace platform
