#pragma once
// The run of a pay line (line_run::Evaluate (LineRun.h)), folded into states reel
// by reel: two prefixes of a line are one state when every continuation
// gives them the same run. A line is then walked from the left with one
// table step per reel, with no branch on the symbols, and a state can tell
// early that nothing further changes the run.
#include <array>
#include <vector>

#include "rules/LotteryTypes.h"
#include "rules/PayData.h"
#include "rules/SYMBOL_TYPE.h"

class LineAutomaton {
public:
    static constexpr int kReels = PayData::REEL_NUM;
    static constexpr int kSymbols = ToInt(SYMBOL_TYPE::MAX);

    static const LineAutomaton& Instance();

    // The state every line starts in, before reel 0.
    static constexpr int kStart = 0;
    // The state after `depth` reels, moved on by the symbol on reel `depth`.
    int Next(int depth, int state, int symbol) const { return next_[depth][state * kSymbols + symbol]; }
    // The same table as one block per depth, for hot loops.
    const int* NextTable(int depth) const { return next_[depth].data(); }
    // Whether the state after `depth` reels fixes the run, and which run.
    bool Settled(int depth, int state) const { return settled_[depth][state] >= 0; }
    const LineRun& RunOf(int depth, int state) const { return runs_[settled_[depth][state]]; }
    // The number of the run a settled state fixes (the state of that run
    // after the last reel).
    int SettledRun(int depth, int state) const { return settled_[depth][state]; }
    int States(int depth) const { return static_cast<int>(settled_[depth].size()); }

private:
    LineAutomaton();
    std::array<std::vector<int>, kReels> next_;
    std::array<std::vector<int>, kReels + 1> settled_;  // index into runs_, or -1
    std::vector<LineRun> runs_;
};
