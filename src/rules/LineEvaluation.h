#pragma once
// The pay lines of one judged window: which lines pay, with what run, and
// the longest run of each symbol. A pure function of the window; it writes
// nothing and keeps nothing between spins.
//
// LineEvaluator is the fast form the spin uses. Whether a line can still
// pay after the first two reels depends only on the two rows it takes there,
// so the nine row pairs are stepped through the line states (LineAutomaton)
// once, and only the lines of the pairs still open are followed, one table
// step per further reel, with no branch on the symbols. The tables are a few
// kilobytes, so a spin reads them from the nearest cache.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "rules/LineAutomaton.h"
#include "rules/LotteryTypes.h"
#include "rules/PayData.h"

// One paying line: its index, its run and what it pays in multiples of the
// bet per line.
struct LineWin {
    std::uint8_t line;
    std::uint8_t symbol;
    std::uint8_t length;
    std::uint16_t pay;
    bool operator==(const LineWin&) const = default;
};

struct LineEvaluation {
    // The longest run among the lengths set in a symbol's five bits.
    static constexpr std::array<std::uint8_t, 32> kLongest = [] {
        std::array<std::uint8_t, 32> t{};
        for (unsigned bits = 0; bits < 32; ++bits) t[bits] = static_cast<std::uint8_t>(std::bit_width(bits));
        return t;
    }();
    int score = 0;  // what the paying lines pay together
    int wins = 0;   // paying lines, in line order: win[0] to win[wins - 1]
    // The runs of two or more found on any line: bit symbol * 5 + length - 1.
    std::uint64_t runs = 0;
    // Only the first `wins` entries are written.
    std::array<LineWin, PayData::LINE_NUM> win;

    // The longest run of two or more of `symbol` on any line (0: none).
    int Longest(int symbol) const { return kLongest[(runs >> (symbol * PayData::REEL_NUM)) & 31u]; }
    bool operator==(const LineEvaluation& o) const {
        return score == o.score && wins == o.wins && runs == o.runs &&
               std::equal(win.begin(), win.begin() + wins, o.win.begin());
    }
};
static_assert(LineAutomaton::kSymbols * PayData::REEL_NUM <= 64, "a bit for every run");

class LineEvaluator {
public:
    static const LineEvaluator& Instance();

    // Lines 0 to lines - 1 of `judged` ([row][reel], the symbols the lines
    // are judged on), into `out`.
    void Evaluate(const LotteryGrid& judged, int lines, LineEvaluation& out) const;
    LineEvaluation Evaluate(const LotteryGrid& judged, int lines) const {
        LineEvaluation out;
        Evaluate(judged, lines, out);
        return out;
    }
    // The same evaluation, each line run through line_run::Evaluate (LineRun.h).
    static void EvaluateEachLine(const LotteryGrid& judged, int lines, LineEvaluation& out);
    static LineEvaluation EvaluateEachLine(const LotteryGrid& judged, int lines) {
        LineEvaluation out;
        EvaluateEachLine(judged, lines, out);
        return out;
    }

    // The first two reels by their judged columns: for a pair of columns,
    // the state of each row pair after them and the lines those states
    // leave open. Worked out once for every pair of columns the strips can
    // show, so a spin's first two reels are one load.
    struct PairEntry {
        std::uint32_t open;  // lines (bit k for line k) still open after the two reels
        std::array<std::uint16_t, PayData::WINDOW_ROW_NUM * PayData::WINDOW_ROW_NUM> after;  // by row pair
    };
    using Column = std::array<std::uint8_t, PayData::WINDOW_ROW_NUM>;
    struct PairTable {
        std::vector<PairEntry> entries;  // [first column * secondColumns + second column]
        std::size_t secondColumns = 0;
        const PairEntry& At(std::size_t first, std::size_t second) const { return entries[first * secondColumns + second]; }
    };
    // Every column of `first` (reel 0) with every column of `second` (reel
    // 1); each symbol must be below LineAutomaton::kSymbols.
    PairTable Pairs(const std::vector<Column>& first, const std::vector<Column>& second) const;
    // Lines 0 to lines - 1 of a window whose first two reels give `pair` and
    // whose reels 2 to 4 judge the cells `third`, `fourth` and `fifth` (row 0
    // to 2): the same evaluation as Evaluate, into `out`.
    void EvaluatePair(const PairEntry& pair, const std::uint8_t* third, const std::uint8_t* fourth,
                      const std::uint8_t* fifth, int lines, LineEvaluation& out) const;

private:
    LineEvaluator();

    static constexpr int kSymbols = LineAutomaton::kSymbols;
    static constexpr int kRows = PayData::WINDOW_ROW_NUM;

    // What a line whose state after the last reel is `s` (a run number) adds.
    struct RunResult {
        std::uint64_t bit;  // its bit in LineEvaluation::runs, 0 when it counts for nothing
        // Its win with line 0 (length 0: shorter than two, counts for nothing).
        LineWin win;
    };

    // The lines (bit k for line k) taking rows (first, second) on the first
    // two reels, indexed first * 3 + second.
    std::array<std::uint32_t, kRows * kRows> linesOfRowPair_{};
    // By state after two reels (stored form): 0 when the run is settled and
    // counts for nothing, else all ones (a mask).
    std::vector<std::uint32_t> openAfterTwo_;
    std::vector<RunResult> results_;  // by run number

    // What line `line`, ended in run number `run`, adds to `out`. Without a
    // branch on the result: whether a line pays is as random as the draw. A
    // run that counts for nothing has length 0 and pay 0, so its marks change
    // nothing and its entry is overwritten by the next.
    void AddRun(LineEvaluation& out, int line, int run) const {
        const RunResult& r = results_[static_cast<std::size_t>(run)];
        out.runs |= r.bit;
        out.score += r.win.pay;
        LineWin& win = out.win[out.wins];
        win = r.win;
        win.line = static_cast<std::uint8_t>(line);
        out.wins += r.win.pay > 0;
    }
    // The line states' tables with each state stored as state * kSymbols,
    // so a step is next[state + symbol].
    std::array<std::vector<std::uint16_t>, LineAutomaton::kReels> next_{};
    // Each line's cells on reels 2 to 4 as offsets into the window's flat
    // [row][reel] block; entry 0 is its row pair on the first two reels.
    std::array<std::array<std::uint8_t, PayData::REEL_NUM>, PayData::LINE_NUM> lineCells_{};
    // Each line's row pair on the first two reels (first * 3 + second), then
    // its rows on reels 2 to 4.
    std::array<std::array<std::uint8_t, 4>, PayData::LINE_NUM> lineRows_{};
};
