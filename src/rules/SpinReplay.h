#pragma once
// Deciding a recorded spin again: a spin record that carries the state of
// the generators before its spin is played again on the real rules, from
// that state, its spin state and its bet, and compared with what it says:
// the stops, the raw and judged windows, the score, free spins won and left,
// and the balance after. Forced stops (the debug panel) are forced again;
// the draws behind them still run, so the generators stay in step.
//
// The replay plays on a scratch store of its own (attached for the call and
// put back after), so the save in use is neither read nor written; it is
// for the thread that plays the game or runs the tool, one call at a time.
#include <string>

#include "persistence/SpinRecord.h"

// Empty when the record agrees, else what differs (or why it cannot be
// decided again: a record without generator states, a bet step that is not
// one).
std::string ReplaySpin(const SpinRecord& record);
