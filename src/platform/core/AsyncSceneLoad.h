#pragma once
// The progress of a background scene load (SceneManager::LoadSceneAsync).
//
// progress() is 0 until the scene is built, 0.9 once everything but the
// activation is done (the frame after the request), and 1 when the scene has
// replaced the previous one, at which point isDone() turns true. While
// allowSceneActivation is false the built scene is held back; set it to let
// the scene replace the current one at the end of that frame.
#include <string>

namespace platform {

class AsyncSceneLoad {
public:
    explicit AsyncSceneLoad(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    bool allowSceneActivation = false;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    const std::string& sceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
};

}  // namespace platform
