#pragma once
// Timing helpers shared by the slot scene and the front end.
#include <functional>

#include "platform/time/Routine.h"

namespace Vantrel {

class Utility {
public:
    // A routine that waits `delaySeconds` of game time (scaled by the time
    // scale) and then calls `callback` once. Start it on a component:
    //   StartRoutine(Vantrel::Utility::DelayAction(0.5f, [this] { ... }));
    // A delay of 0 calls back at the next routine pass, never at once. If the
    // component's object is deactivated or destroyed first, the callback is
    // never called.
    static platform::Routine DelayAction(float delaySeconds, std::function<void()> callback);
};

}  // namespace Vantrel
