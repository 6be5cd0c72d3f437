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
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "persistence/SpinRecord.h"

// What a spin decided again leaves for the next one: the rules' draw
// generator after the spin and, when the spin won an award, the award's
// count drawn after it and the generator after that draw.
struct ReplayedSpin {
    // What the spin decided again pays: its score, and what it moves
    // (minus the stake, plus the win; a free spin's win as the series'
    // credit will hold it). Set even when the record does not agree.
    int score = 0;
    double claimedMoves = 0;  // what the record says it moves, the same way
    double moves = 0;
    std::array<std::uint64_t, 4> drawAfter{};
    std::optional<int> awardCount;
    std::array<std::uint64_t, 4> drawAfterAward{};
    // A darts mode whose throws made a ton: the bonus game grade each of
    // its glasses wins (0 none), as the spin dealt them.
    std::vector<int> glassGrades;
};

class SpinReplayer;

// Empty when the record agrees, else what differs (or why it cannot be
// decided again: a record without generator states, a bet step that is not
// one, a spin decided under another machine model). When `out` is given,
// what the spin pays is put there, and, when it agrees, what it leaves.
// Builds a rules object for the one call; a loop over many records holds a
// SpinReplayer instead.
std::string ReplaySpin(const SpinRecord& record, ReplayedSpin* out = nullptr);

// One rules object that decides recorded spins again, one after another
// (each record sets everything its spin starts from). Held by whoever
// replays a history, on that one thread.
class SpinReplayer {
public:
    SpinReplayer();
    ~SpinReplayer();
    SpinReplayer(const SpinReplayer&) = delete;
    SpinReplayer& operator=(const SpinReplayer&) = delete;

    // As ReplaySpin.
    std::string Replay(const SpinRecord& record, ReplayedSpin* out = nullptr);

private:
    struct Machine;
    std::unique_ptr<Machine> machine_;
};

// Empty when `record` may be decided again under the machine model the
// rules read now: it names that model's digest, or no digest at all (written
// before records kept one). Else the refusal, naming both digests. A spin
// decided again under other tables would differ without being wrong.
std::string OtherModelRefusal(const SpinRecord& record);

// The chain of draws: a spin's draw generator before it is the one the spin
// before left (after its award's draw, when it won one), and a series'
// first free spin leaves one fewer than the count drawn.
// Empty when `next` follows `previous`, else what breaks.
std::string FollowsInChain(const SpinRecord& previous, const ReplayedSpin& replayed, const SpinRecord& next);

// Where the game's draw generator goes on from after the newest record:
// after its award's draw when that was drawn (`awardDrawn`). Nothing when
// the record carries no generator state or does not agree.
std::optional<std::array<std::uint64_t, 4>> ChainContinuation(const SpinRecord& newest, bool awardDrawn);

// What a recorded bonus draw pays when decided again from the generator
// states its payment carries (JournalDetail): the panel award and the
// jackpot, in whole cents. Nothing when the payment carries no states.
struct ReplayedBonus {
    std::int64_t panelCents = 0;
    std::int64_t jackpotCents = 0;
};
struct JournalDetail;
std::optional<ReplayedBonus> ReplayBonusDraw(const JournalDetail& detail);

class Lottery;
namespace platform {
class KeyValueStore;
}
// Sets `lottery`'s draw generator to where the chain of `store`'s spin
// history goes on, so the next spin follows the newest record across a
// restart or a return from the darts mode; leaves it as it is when the
// history is empty or its newest record cannot be decided again. Reads
// only.
void ContinueDrawChain(Lottery& lottery, const platform::KeyValueStore& store);
