#pragma once
// Presses keys at given game times (--keys), so a screenshot, a demo or a
// test shows what the keyboard reaches. Each press holds its key (with Shift
// when asked, for Shift+Tab) for one frame. Lives in the persistent scene.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"

class ScriptedKeys : public platform::Cloneable<ScriptedKeys> {
public:
    struct Press {
        platform::Key key = platform::Key::Enter;
        bool shift = false;
        double at = 0.0;
    };
    std::vector<Press> presses;  // in time order once started

    void Start() override;
    void Update() override;

private:
    std::size_t next_ = 0;
    std::vector<Press> held_;  // released on the next frame
};
