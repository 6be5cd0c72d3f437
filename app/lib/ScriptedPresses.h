#pragma once
// Presses buttons by scene path at given game times (--press), so a
// screenshot or a demo can show a screen a player reaches by taps. Lives in
// the persistent scene, so presses after a scene change work too. A path
// that names no button or toggle at its time logs a warning and is skipped.
#include <string>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class ScriptedPresses : public platform::Cloneable<ScriptedPresses> {
public:
    struct Press {
        std::string path;
        double at = 0.0;
    };
    std::vector<Press> presses;  // in time order once started

    void Start() override;
    void Update() override;

private:
    std::size_t next_ = 0;
};
