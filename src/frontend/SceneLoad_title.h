#pragma once
// Starts the move to the title "title" behind the loading panel
// (FixedSceneLoad). The game scene may be running at double speed; the move
// sets the time scale back to 1 first, so the panel's second is a real one.
#include "frontend/FixedSceneLoad.h"
#include "platform/core/Engine.h"

class SceneLoad_title : public platform::Cloneable<SceneLoad_title, FixedSceneLoad> {
public:
    SceneLoad_title() : Cloneable("title") {}

    bool SceneLoad() override {
        engine().time().SetTimeScale(1.0f);
        return FixedSceneLoad::SceneLoad();
    }
};
