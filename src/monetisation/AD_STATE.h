#pragma once
// The state of one kind of ad as the ad service bridge sees it. The bridge
// moves through NONE, LOAD, READY and SHOW; the others exist for callers.
enum class AD_STATE : int {
    NONE = 0,
    LOAD_WAIT = 1,
    LOAD = 2,
    LOAD_FAIL = 3,
    READY = 4,
    CALL = 5,
    SHOW = 6,
    CLOSED = 7,
    MAX = 8,
};
