/*
 * Moves the game from one scene to the next behind a loading panel. MoveToScene makes its checks,
 * shows the panel and starts loading() as a routine, which waits for the background load and then
 * releases it. moving_ and movingTo_ record the running move; they are not reset on success, since
 * the loader goes with its scene.
 */
#include "frontend/SceneLoader.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/time/RoutineWaits.h"

using namespace platform;

namespace {
// The ready mark of a held-back load (everything but the activation done).
constexpr float kReadyProgress = 0.9f;

// A handle whose object is missing or gone is ignored.
void Show(const ObjectHandle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

void SceneLoader::Awake() {
    Engine& e = engine();
    // Found in Awake so that Start has the objects to hide.
    if (!SceneLoadingUI) SceneLoadingUI = ObjectHandle<GameObject>(e.scenes().FindNamed(kPanelPath));
    if (!SimpleLoading) SimpleLoading = ObjectHandle<GameObject>(e.scenes().FindNamed(kIndicatorPath));
}

void SceneLoader::Start() {
    Log::SetEnabled(false);
    // A move asked for before this first pass keeps its panel.
    if (!moving_) InvisibleNowLoading();
    InvisibleSimpleNowLoading();
}

void SceneLoader::VisibleNowLoading() { Show(SceneLoadingUI, true); }
void SceneLoader::InvisibleNowLoading() { Show(SceneLoadingUI, false); }
void SceneLoader::VisibleSimpleNowLoading() { Show(SimpleLoading, true); }
void SceneLoader::InvisibleSimpleNowLoading() { Show(SimpleLoading, false); }

// The name is taken by value because the routine outlives the call that started it.
Routine SceneLoader::loading(std::string gameScene) {
    SceneManager& scenes = engine().scenes();
    if (!scenes.HasScene(gameScene)) {
        Log::Warning("SceneLoader: the game has no scene \"" + gameScene + "\"; staying in \"" +
                   scenes.ActiveSceneName() + "\"");
        // A caller that starts this routine itself has already shown the panel, so it must be
        // taken down here.
        InvisibleNowLoading();
        moving_ = false;
        movingTo_.clear();
        co_return;
    }
    moving_ = true;
    movingTo_ = gameScene;
    // From here on the routine touches only its own state: the loader goes
    // with its scene, and the routine may run on a component of another.
    const std::shared_ptr<AsyncSceneLoad> load = scenes.LoadSceneAsync(gameScene);
    while (load->progress() < kReadyProgress) co_await WaitForEndOfFrame{};
    // This is game time: at time scale 2 the hold would last half a real second.
    co_await WaitForSeconds(kHoldSeconds);
    load->allowSceneActivation = true;
}

bool SceneLoader::MoveToScene(std::string_view scene) {
    if (moving_) {
        Log::Warning("SceneLoader: a move to \"" + movingTo_ + "\" is under way; the move to \"" + std::string(scene) +
                     "\" is refused");
        return false;
    }
    if (!engine().scenes().HasScene(scene)) {
        Log::Warning("SceneLoader: the game has no scene \"" + std::string(scene) + "\"; staying in \"" +
                   engine().scenes().ActiveSceneName() + "\"");
        return false;
    }
    // The checks all come before the panel is shown, so a refused move never leaves it covering
    // the screen.
    if (!gameObject().activeInHierarchy()) {
        Log::Error("SceneLoader: \"" + gameObject().name() + "\" is hidden, so it cannot run the move to \"" +
                   std::string(scene) + "\"");
        return false;
    }
    VisibleNowLoading();
    StartRoutine(loading(std::string(scene)), "scene move");
    return true;
}

void SceneLoader::SceneLoadBonus() { MoveToScene("bonus"); }

SceneLoader* SceneLoader::Find(Engine& engine) {
    GameObject* o = engine.FindObject(kObjectName, true);
    return o ? o->GetComponent<SceneLoader>() : nullptr;
}
