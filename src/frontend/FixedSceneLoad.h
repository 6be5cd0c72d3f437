#pragma once
// Base of the small components that start a move to one fixed scene
// (SceneLoad_game, SceneLoad_option, SceneLoad_title, SceneLoad_test): a
// button calls SceneLoad(), which asks the scene's loader for the move
// (loading panel, background load, one second, switch). The loader is found
// on "GameLoadComponent" when the component starts (or at the first press,
// if that comes first); a scene without one logs that once and moves nowhere.
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class SceneLoader;

class FixedSceneLoad : public platform::Component {
public:
    SceneLoader* loadControll = nullptr;

    void Start() override;
    // Starts the move; false when the loader refused it (or there is none).
    virtual bool SceneLoad();
    std::string_view target() const { return target_; }

protected:
    explicit FixedSceneLoad(std::string_view target) : target_(target) {}
    FixedSceneLoad(const FixedSceneLoad&) = default;
    bool FindLoader();

private:
    std::string_view target_;
    bool reported_ = false;
};
