#pragma once
// The fixed data that defines the machine: geometry, the two sets of reel
// strips, the 25 pay lines, the pay table and the bet steps. Everything is
// constant and read directly; the few helpers below only apply the window
// mapping that every reader must share.
//
// Sections: constants; window helpers; reel strips; pay lines; pay table;
// bet steps.
//
// Window geometry: a reel stopped at strip position p shows (p + 2) mod 60 in
// row 0 (the bottom row on screen), (p + 1) mod 60 in row 1 and p in row 2
// (the top row). Strips are indexed [position][reel], reels 0 to 4 from the
// left; the symbol window is int[3][5], indexed [row][reel].
#include "rules/SYMBOL_TYPE.h"

class PayData {
public:
    // ---- constants -------------------------------------------------------
    static constexpr int REEL_NUM = 5;
    static constexpr int REEL_CELL_NUM = 60;            // symbols on a normal strip
    static constexpr int FREE_SPIN_REEL_CELL_NUM = 60;  // symbols on the free spin strip
    static constexpr int WINDOW_ROW_NUM = 3;            // rows of the symbol window
    static constexpr int LINE_NUM = 25;                 // fixed pay lines
    static constexpr int BET_STEP_NUM = 15;             // entries of bettingTable
    // Jackpot bases belong to the machine's data; no rule reads them.
    static constexpr double JACK_POT_MINI_BASE = 10000.0;
    static constexpr double JACK_POT_MEGA_BASE = 1000000.0;
    static constexpr double JACK_POT_GIGA_BASE = 100000000.0;

    // ---- window helpers --------------------------------------------------
    // Any integer position (negative or past the end) onto 0..59.
    static constexpr int WrapPosition(int position) {
        const int p = position % REEL_CELL_NUM;
        return p < 0 ? p + REEL_CELL_NUM : p;
    }
    // The strip position shown in window row `row` (0 bottom .. 2 top) of a
    // reel stopped at `stopPos`.
    static constexpr int WindowPosition(int stopPos, int row) { return WrapPosition(stopPos + 2 - row); }
    // The symbol in window cell [row][reel] for the given stops, read from
    // the free spin strips when `freeSpin` is set and the normal ones if not.
    static constexpr int WindowSymbol(const int (&stopPos)[REEL_NUM], int row, int reel, bool freeSpin) {
        const int p = WindowPosition(stopPos[reel], row);
        return freeSpin ? freeSpinReelTable[p][reel] : reelTable[p][reel];
    }
    // Fills the whole symbol window for the given stops.
    static constexpr void FillWindow(const int (&stopPos)[REEL_NUM], bool freeSpin,
                                     int (&window)[WINDOW_ROW_NUM][REEL_NUM]) {
        for (int reel = 0; reel < REEL_NUM; ++reel) {
            for (int row = 0; row < WINDOW_ROW_NUM; ++row) {
                window[row][reel] = WindowSymbol(stopPos, row, reel, freeSpin);
            }
        }
    }

    // ---- reel strips: symbol numbers (SYMBOL_TYPE), [position][reel] -------
    static constexpr int reelTable[REEL_CELL_NUM][REEL_NUM] = {
        { 7,  7,  7,  7,  7},  // 0
        { 7,  7,  7,  7,  7},  // 1
        { 7,  7,  7,  7,  7},  // 2
        { 8,  8,  8,  8,  8},  // 3
        { 3,  3,  3,  3,  3},  // 4
        { 3,  3,  3,  3,  3},  // 5
        { 9,  9,  9,  9,  9},  // 6
        { 9,  9,  9,  9,  9},  // 7
        { 8,  8,  8,  8,  8},  // 8
        { 1,  9,  1,  9,  1},  // 9
        { 7,  7,  7,  7,  7},  // 10
        { 7,  7,  7,  7,  7},  // 11
        { 5,  5,  5,  5,  5},  // 12
        { 5,  5,  5,  5,  5},  // 13
        { 5,  5,  5,  5,  5},  // 14
        { 7,  7,  7,  7,  7},  // 15
        { 8,  8,  8,  8,  8},  // 16
        { 8,  8,  8,  8,  8},  // 17
        { 8,  8,  8,  8,  8},  // 18
        { 9,  9,  9,  9,  9},  // 19
        { 6,  6,  6,  6,  6},  // 20
        { 3,  3,  3,  3,  3},  // 21
        { 5,  5,  5,  5,  5},  // 22
        { 8,  8,  8,  8,  8},  // 23
        { 7,  7,  7,  7,  7},  // 24
        { 9,  9,  9,  9,  9},  // 25
        { 1,  7,  1,  7,  1},  // 26
        { 9,  9,  9,  9,  9},  // 27
        { 8,  8,  8,  8,  8},  // 28
        { 4,  4,  4,  4,  4},  // 29
        { 4,  2,  2,  2,  2},  // 30
        { 4,  4,  4,  4,  4},  // 31
        { 7,  7,  7,  7,  7},  // 32
        { 8,  8,  8,  8,  8},  // 33
        { 9,  9,  9,  9,  9},  // 34
        { 9,  9,  9,  9,  9},  // 35
        { 9,  9,  9,  9,  9},  // 36
        { 7,  7,  7,  7,  7},  // 37
        { 7,  7,  7,  7,  7},  // 38
        { 3,  3,  3,  3,  3},  // 39
        { 3,  3,  3,  3,  3},  // 40
        { 3,  3,  3,  3,  3},  // 41
        { 8,  8,  8,  8,  8},  // 42
        { 9,  9,  9,  9,  9},  // 43
        { 1,  7,  1,  7,  1},  // 44
        { 8,  8,  8,  8,  8},  // 45
        { 7,  7,  7,  7,  7},  // 46
        { 8,  8,  8,  8,  8},  // 47
        { 6,  6,  6,  6,  6},  // 48
        { 6,  6,  6,  6,  6},  // 49
        { 6,  6,  6,  6,  6},  // 50
        { 7,  7,  7,  7,  7},  // 51
        { 7,  2,  2,  2,  2},  // 52
        { 9,  9,  9,  9,  9},  // 53
        { 9,  2,  2,  2,  2},  // 54
        { 8,  8,  8,  8,  8},  // 55
        { 7,  7,  7,  7,  7},  // 56
        {10, 10, 10, 10, 10},  // 57
        {10, 10, 10, 10, 10},  // 58
        {10, 10, 10, 10, 10},  // 59
    };

    static constexpr int freeSpinReelTable[FREE_SPIN_REEL_CELL_NUM][REEL_NUM] = {
        { 7,  7,  7,  7,  7},  // 0
        { 8,  8,  8,  8,  8},  // 1
        { 9,  9,  9,  9,  9},  // 2
        { 4,  2,  2,  2,  2},  // 3
        { 9,  9,  9,  9,  9},  // 4
        { 8,  8,  8,  8,  8},  // 5
        { 7,  7,  7,  7,  7},  // 6
        { 3,  3,  3,  3,  3},  // 7
        { 3,  3,  3,  3,  3},  // 8
        { 3,  3,  3,  3,  3},  // 9
        { 8,  8,  8,  8,  8},  // 10
        { 9,  9,  9,  9,  9},  // 11
        { 7,  7,  7,  7,  7},  // 12
        { 1, 10,  1, 10,  1},  // 13
        { 7,  7,  7,  7,  7},  // 14
        { 9,  9,  9,  9,  9},  // 15
        { 8,  8,  8,  8,  8},  // 16
        { 6,  6,  6,  6,  6},  // 17
        { 6,  6,  6,  6,  6},  // 18
        { 6,  6,  6,  6,  6},  // 19
        { 9,  9,  9,  9,  9},  // 20
        { 7,  7,  7,  7,  7},  // 21
        { 8,  8,  8,  8,  8},  // 22
        { 5,  2,  2,  2,  1},  // 23
        { 8,  8,  8,  8,  8},  // 24
        { 7,  7,  7,  7,  7},  // 25
        { 9,  9,  9,  9,  9},  // 26
        { 4,  4,  4,  4,  4},  // 27
        { 4,  4,  4,  4,  4},  // 28
        { 4,  4,  4,  4,  4},  // 29
        { 7,  7,  7,  7,  7},  // 30
        { 8,  8,  8,  8,  8},  // 31
        { 7,  7,  7,  7,  7},  // 32
        { 3,  2,  2,  2,  2},  // 33
        { 8,  8,  8,  8,  8},  // 34
        { 7,  7,  7,  7,  7},  // 35
        { 8,  8,  8,  8,  8},  // 36
        {10, 10, 10, 10, 10},  // 37
        {10, 10, 10, 10, 10},  // 38
        {10, 10, 10, 10, 10},  // 39
        { 9,  9,  9,  9,  9},  // 40
        { 8,  8,  8,  8,  8},  // 41
        { 9,  9,  9,  9,  9},  // 42
        { 1,  6,  1,  6,  1},  // 43
        { 8,  8,  8,  8,  8},  // 44
        { 9,  9,  9,  9,  9},  // 45
        { 8,  8,  8,  8,  8},  // 46
        { 5,  5,  5,  5,  5},  // 47
        { 5,  5,  5,  5,  5},  // 48
        { 5,  5,  5,  5,  5},  // 49
        { 7,  7,  7,  7,  7},  // 50
        { 9,  9,  9,  9,  9},  // 51
        { 7,  7,  7,  7,  7},  // 52
        { 1,  2,  1,  2,  1},  // 53
        { 9,  9,  9,  9,  9},  // 54
        { 7,  7,  7,  7,  7},  // 55
        { 9,  9,  9,  9,  9},  // 56
        { 6,  6,  6,  6,  6},  // 57
        { 4,  4,  4,  4,  4},  // 58
        { 5,  5,  5,  5,  5},  // 59
    };

    // ---- pay lines: the window row (0 bottom, 1 middle, 2 top) of each
    // line on each reel, in evaluation order; shown numbers are index + 1.
    static constexpr int lineTable[LINE_NUM][REEL_NUM] = {
        {1, 1, 1, 1, 1},  // line 1
        {2, 2, 2, 2, 2},  // line 2
        {0, 0, 0, 0, 0},  // line 3
        {2, 2, 1, 2, 2},  // line 4
        {0, 0, 1, 0, 0},  // line 5
        {2, 1, 0, 1, 2},  // line 6
        {0, 1, 2, 1, 0},  // line 7
        {1, 1, 2, 1, 1},  // line 8
        {1, 1, 0, 1, 1},  // line 9
        {1, 2, 0, 2, 1},  // line 10
        {1, 0, 2, 0, 1},  // line 11
        {2, 0, 2, 0, 2},  // line 12
        {0, 2, 0, 2, 0},  // line 13
        {1, 2, 2, 2, 1},  // line 14
        {1, 0, 0, 0, 1},  // line 15
        {2, 1, 1, 1, 2},  // line 16
        {0, 1, 1, 1, 0},  // line 17
        {2, 2, 1, 0, 0},  // line 18
        {0, 0, 1, 2, 2},  // line 19
        {2, 1, 2, 1, 2},  // line 20
        {0, 1, 0, 1, 0},  // line 21
        {1, 2, 1, 2, 1},  // line 22
        {1, 0, 1, 0, 1},  // line 23
        {2, 1, 0, 0, 0},  // line 24
        {0, 1, 2, 2, 2},  // line 25
    };

    // ---- pay table: multiplier of the bet per line, [symbol][count - 1].
    // BONUS and FREE_SPIN rows are read by scatter counts, the rest by line
    // runs; no line pays for fewer than three symbols.
    static constexpr int payTable[static_cast<int>(SYMBOL_TYPE::MAX)][REEL_NUM] = {
        {   0,    5,   50,  400, 2000},  // BONUS
        {   0,    0,    0,    0,    0},  // FREE_SPIN
        {   0,    0,   30,  250, 1200},  // WILD
        {   0,    0,  250,  500, 2500},  // BULL
        {   0,    0,   20,   40,  200},  // DARTS
        {   0,    0,   15,   30,  150},  // SHIRT
        {   0,    0,   15,   30,  150},  // COCKTAIL
        {   0,    0,    5,   10,   50},  // _18
        {   0,    0,    5,   10,   50},  // _19
        {   0,    0,   10,   20,  100},  // _20
        {   0,    0,  100,  200, 1000},  // DARTS_BOARD
    };

    // ---- bet steps: bet per line in medals for bet index 0..14 ------------
    static constexpr float bettingTable[BET_STEP_NUM] = {
        0.01f, 0.02f, 0.03f, 0.05f, 0.07f, 0.1f, 0.16f, 0.2f, 0.3f, 0.5f, 0.7f, 1.0f, 2.0f, 3.0f, 4.0f,
    };
};
