#pragma once
// Names of the three visible cells of a reel column. Kept with the game data
// for the display code; no rule reads it, and it is not the window's row
// numbering (row 0 is the bottom row, see PayData).
enum class REEL_ACTIVE_CELL_TYPE : int {
    TOP = 0,
    CENTER = 1,
    UNDER = 2,
    MAX = 3,
    NONE = 255,
};
