#pragma once
// The data that defines the machine: geometry, the two sets of reel strips,
// the 25 pay lines, the pay table and the bet steps. The geometry is fixed
// here; the tables are the model file's (assets/model/dartsbar_model.json),
// read once at start, and read directly; the few helpers below only apply
// the window mapping that every reader must share.
//
// Sections: constants; window helpers; reel strips; pay lines; pay table;
// bet steps.
//
// Window geometry: a reel stopped at strip position p shows (p + 2) mod 60 in
// row 0 (the bottom row on screen), (p + 1) mod 60 in row 1 and p in row 2
// (the top row). Strips are indexed [position][reel], reels 0 to 4 from the
// left; the symbol window is int[3][5], indexed [row][reel].
#include "rules/ModelTables.h"
#include "rules/SYMBOL_TYPE.h"

class PayData {
public:
    // ---- constants -------------------------------------------------------
    static constexpr int REEL_NUM = model_tables::kReels;
    static constexpr int REEL_CELL_NUM = model_tables::kStripLength;            // symbols on a normal strip
    static constexpr int FREE_SPIN_REEL_CELL_NUM = model_tables::kStripLength;  // symbols on the free spin strip
    static constexpr int WINDOW_ROW_NUM = 3;                                    // rows of the symbol window
    static constexpr int LINE_NUM = model_tables::kLines;                       // fixed pay lines
    static constexpr int BET_STEP_NUM = model_tables::kBetSteps;                // entries of bettingTable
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

    // ---- the model's tables (read once at start from the model file) -----
    // reel strips: symbol numbers (SYMBOL_TYPE), [position][reel]
    static constexpr const int (&reelTable)[REEL_CELL_NUM][REEL_NUM] = model_tables::installed.reelTable;
    static constexpr const int (&freeSpinReelTable)[FREE_SPIN_REEL_CELL_NUM][REEL_NUM] =
        model_tables::installed.freeSpinReelTable;
    // pay lines: the window row (0 bottom, 1 middle, 2 top) of each line on
    // each reel, in evaluation order; shown numbers are index + 1.
    static constexpr const int (&lineTable)[LINE_NUM][REEL_NUM] = model_tables::installed.lineTable;
    // pay table: multiplier of the bet per line, [symbol][count - 1]. BONUS
    // and FREE_SPIN rows are read by scatter counts, the rest by line runs;
    // no line pays for fewer than three symbols.
    static constexpr const int (&payTable)[static_cast<int>(SYMBOL_TYPE::MAX)][REEL_NUM] =
        model_tables::installed.payTable;
    // bet steps: bet per line in medals for bet index 0..14
    static constexpr const float (&bettingTable)[BET_STEP_NUM] = model_tables::installed.bettingTable;
};

static_assert(model_tables::kSymbols == static_cast<int>(SYMBOL_TYPE::MAX), "a pay table row per symbol");
