#pragma once
// What one reel shows at one stop, worked out once for everything the spin's
// evaluation takes from it: the raw cells, the judged cells (expanded and
// held wilds), the counts of the scatter symbols, the wild in view and the
// rows it marks in the hold grid. The strips never change during a run, so
// each (spin state, reel, held rows, expansion kind, stop) is one 16-byte
// entry, and the evaluation of a spin is five loads instead of five walks.
//
// The judged cells of each reel also carry a column number: the same three
// judged symbols are one column, so the lines of the first two reels can be
// looked up by the pair of their columns (LineEvaluator::PairTable).
#include <array>
#include <cstdint>
#include <vector>

#include "rules/PayData.h"

struct ReelView {
    static constexpr std::uint8_t kNoWild = 255;
    std::uint8_t raw[PayData::WINDOW_ROW_NUM];     // raw symbols, row 0 (bottom) to 2 (top)
    std::uint8_t judged[PayData::WINDOW_ROW_NUM];  // the symbols the lines are judged on
    std::uint8_t bonus;                            // BONUS cells
    std::uint8_t scatters;                         // FREE_SPIN cells
    std::uint8_t bull;                             // BULL cells
    std::uint8_t wildOffset;                       // offset of the lowest wild from the top row, or kNoWild
    std::uint8_t marks;                            // rows (bit r) the hold grid turns from NONE to WILD
    std::uint8_t unused;
    std::uint16_t column;  // the judged cells' number among this spin state's columns of the reel
    std::uint16_t unused2;
};
static_assert(sizeof(ReelView) == 16, "one entry per cache line quarter");

class ReelViews {
public:
    // Built on first use from the model's strips (installed at start, before
    // any spin).
    static const ReelViews& Instance() {
        static const ReelViews views;
        return views;
    }

    // The expansion kinds that change a column (WILD_EXPANSION_TYPE NONE, ONE
    // and TWO); any other drawn value plays as NONE, as the rules read it.
    static constexpr int kExpansions = 3;
    static constexpr int kHeldRowSets = 8;  // rows of one reel held, as bits

    static int ExpansionIndex(int expansion) { return expansion == 1 || expansion == 2 ? expansion : 0; }

    // The view of `reel` stopped at `stop` (0 to 59) in a normal (freeSpin
    // false) or free spin, with `held` the rows of that reel the hold grid
    // holds (bit r; read only in a free spin) and `expansion` as drawn.
    const ReelView& At(bool freeSpin, int reel, int held, int expansion, int stop) const {
        return views_[freeSpin][reel][static_cast<std::size_t>(
            ((freeSpin ? held : 0) * kExpansions + ExpansionIndex(expansion)) * PayData::REEL_CELL_NUM + stop)];
    }
    // The judged columns of one reel in one spin state, by column number.
    const std::vector<std::array<std::uint8_t, PayData::WINDOW_ROW_NUM>>& Columns(bool freeSpin, int reel) const {
        return columns_[freeSpin][reel];
    }
    // Whether every symbol the strips show is one the line tables know (the
    // fast line evaluation is then exact).
    bool SymbolsInRange() const { return symbolsInRange_; }

private:
    ReelViews();
    using ReelTable = std::vector<ReelView>;
    std::array<std::array<ReelTable, PayData::REEL_NUM>, 2> views_;
    std::array<std::array<std::vector<std::array<std::uint8_t, PayData::WINDOW_ROW_NUM>>, PayData::REEL_NUM>, 2>
        columns_;
    bool symbolsInRange_ = true;
};
