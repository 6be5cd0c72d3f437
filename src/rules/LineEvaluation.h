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
    int score = 0;  // what the paying lines pay together
    int wins = 0;   // paying lines, in line order: win[0] to win[wins - 1]
    // The runs of two or more found on any line: bit symbol * 5 + length - 1.
    std::uint64_t runs = 0;
    // Only the first `wins` entries are written.
    std::array<LineWin, PayData::LINE_NUM> win;

    // The longest run of two or more of `symbol` on any line (0: none).
    int Longest(int symbol) const {
        return std::bit_width(static_cast<unsigned>((runs >> (symbol * PayData::REEL_NUM)) & 31u));
    }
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

private:
    LineEvaluator();

    static constexpr int kSymbols = LineAutomaton::kSymbols;
    static constexpr int kRows = PayData::WINDOW_ROW_NUM;

    // What a line whose state after the last reel is `s` (a run number) adds.
    struct RunResult {
        std::uint64_t bit;  // its bit in LineEvaluation::runs, 0 when it counts for nothing
        std::uint8_t symbol;
        std::uint8_t length;  // 0: shorter than two, counts for nothing
        std::uint16_t pay;
    };

    // The lines (bit k for line k) taking rows (first, second) on the first
    // two reels, indexed first * 3 + second.
    std::array<std::uint32_t, kRows * kRows> linesOfRowPair_{};
    // By state after two reels (stored form): 0 when the run is settled and
    // counts for nothing, else all ones (a mask).
    std::vector<std::uint32_t> openAfterTwo_;
    std::vector<RunResult> results_;  // by run number
    // The line states' tables with each state stored as state * kSymbols,
    // so a step is next[state + symbol].
    std::array<std::vector<std::uint16_t>, LineAutomaton::kReels> next_{};
    // Each line's cells on reels 2 to 4 as offsets into the window's flat
    // [row][reel] block; entry 0 is its row pair on the first two reels.
    std::array<std::array<std::uint8_t, PayData::REEL_NUM>, PayData::LINE_NUM> lineCells_{};
};
