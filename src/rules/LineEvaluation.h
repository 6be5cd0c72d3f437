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
    // The longest run of two or more of each symbol on any line (0: none).
    std::array<std::uint8_t, LineAutomaton::kSymbols> longest{};
    // Only the first `wins` entries are written.
    std::array<LineWin, PayData::LINE_NUM> win;

    bool operator==(const LineEvaluation& o) const {
        return score == o.score && wins == o.wins && longest == o.longest &&
               std::equal(win.begin(), win.begin() + wins, o.win.begin());
    }
};

class LineEvaluator {
public:
    static const LineEvaluator& Instance();

    // Lines 0 to lines - 1 of `judged` ([row][reel], the symbols the lines
    // are judged on).
    LineEvaluation Evaluate(const LotteryGrid& judged, int lines) const;
    // The same evaluation, each line run through Lottery::EvaluateLineRun.
    static LineEvaluation EvaluateEachLine(const LotteryGrid& judged, int lines);

private:
    LineEvaluator();

    static constexpr int kSymbols = LineAutomaton::kSymbols;
    static constexpr int kRows = PayData::WINDOW_ROW_NUM;

    // What a line whose state after the last reel is `s` (a run number) adds.
    struct RunResult {
        std::uint8_t symbol;
        std::uint8_t length;  // 0: shorter than two, counts for nothing
        std::uint16_t pay;
    };

    // The lines (bit k for line k) taking rows (first, second) on the first
    // two reels, indexed first * 3 + second.
    std::array<std::uint32_t, kRows * kRows> linesOfRowPair_{};
    // By state after two reels: 0 when the run is settled and counts for
    // nothing, else all ones (a mask).
    std::vector<std::uint32_t> openAfterTwo_;
    std::vector<RunResult> results_;  // by run number
    std::array<const int*, LineAutomaton::kReels> next_{};
};
