#pragma once
// Starts the move to the scene "game" behind the loading panel (FixedSceneLoad).
#include "frontend/FixedSceneLoad.h"

class SceneLoad_game : public platform::Cloneable<SceneLoad_game, FixedSceneLoad> {
public:
    SceneLoad_game() : Cloneable("game") {}
};
