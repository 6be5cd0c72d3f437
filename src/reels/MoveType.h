#pragma once
// How a reel column moves one step. The cell turns each into its tween; the
// rotation driver picks one per step.
enum class MoveType : int {
    NORMAL = 0,                 // ordinary rotation step
    HIGHSPEED = 1,              // fast tease step
    MIDDLESPEED = 2,            // middle-speed tease step
    LOWSPEED = 3,               // slow tease step
    REVERSE = 4,                // final step of a normal stop: overshoot and recoil
    AORIREELSTOP = 5,           // final step after a fast tease
    LOWSPEED_AORIREELSTOP = 6,  // final step after a middle or slow tease
    MAX = 7,
};
