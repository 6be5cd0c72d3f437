#pragma once
// Starts the move to the scene "option" behind the loading panel (FixedSceneLoad).
#include "frontend/FixedSceneLoad.h"

class SceneLoad_option : public platform::Cloneable<SceneLoad_option, FixedSceneLoad> {
public:
    SceneLoad_option() : Cloneable("option") {}
};
