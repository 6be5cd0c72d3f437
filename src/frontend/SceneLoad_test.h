#pragma once
// Starts the move to the scene "test" behind the loading panel
// (FixedSceneLoad), and shows the darts clear game object of the test scene.
#include "frontend/FixedSceneLoad.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectHandle.h"

class SceneLoad_test : public platform::Cloneable<SceneLoad_test, FixedSceneLoad> {
public:
    SceneLoad_test() : Cloneable("test") {}

    platform::ObjectHandle<platform::GameObject> clearGame;

    void SceneLoadClearMode() {
        if (platform::GameObject* o = clearGame.Get()) o->SetActive(true);
    }
};
