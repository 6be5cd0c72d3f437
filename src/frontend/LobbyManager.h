#pragma once
// A lobby screen: three buttons that replace the scene at once (no loading
// panel, no background load) and the phone's back key that quits (Escape asks first). The
// lobby's scenes "Game", "Game2" and "Game3" are not part of this game; a
// press for a scene the program does not have logs a line and stays.
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class LobbyManager : public platform::Cloneable<LobbyManager> {
public:
    void LoadGame1() { Load("Game2"); }
    void LoadGame2() { Load("Game3"); }
    void LoadGame3() { Load("Game"); }

    void Update() override;

private:
    void Load(std::string_view scene);
};
