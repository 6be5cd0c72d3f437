#pragma once
// The run and the pay of one pay line, as pure functions of its five judged
// cells. Everything that evaluates lines (the spin's line evaluator, its
// line automaton, the recall screen, the par sheet) starts from these two,
// so they sit below all of them and need nothing of the rules object.
#include <array>

#include "rules/LotteryTypes.h"
#include "rules/PayData.h"

namespace line_run {

// The run of one line's five judged cells (reels 0 to 4): leading wilds
// join the first other symbol; BONUS and FREE_SPIN never form a run.
LineRun Evaluate(const std::array<int, PayData::REEL_NUM>& cells);

// What a line run pays, in multiples of the bet per line: its pay table
// value, or 0 for a run shorter than two.
inline int Pay(const LineRun& run) { return run.length >= 2 ? PayData::payTable[run.symbol][run.length - 1] : 0; }

}  // namespace line_run
