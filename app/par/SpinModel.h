#pragma once
// The exact odds of one spin, worked out from the rules themselves.
//
// What the rules decide per reel (its stop, its wild expansion, its window,
// what its wild does to the hold grid) does not depend on the other reels,
// so each reel is described once as a list of outcomes with their odds
// (ReelOutcomes, built by running the rules object's own WildRewriting on
// every stop and expansion the tables can draw). What spans the reels is the
// pay lines: a line's run is a function of its five cells, which the rules'
// EvaluateLineRun computes. LineAutomaton folds that function into states
// (two prefixes of a line are one state when every continuation gives them
// the same run), so a walk over the reels from the left carries a handful of
// states per line and stops as soon as every line's run is settled.
//
// SpinDistribution is that walk: every combination of reel outcomes that
// still matters, each line advanced one reel at a time, summed into the
// distribution of SpinOutcome (the spin's score and everything the
// presentation lotteries and the free spin rules read from it).
//
// Cost: the reel lists have at most one entry per stop and expansion kind
// (60 here, fewer once equal windows merge). A node of the walk costs one
// table step per unsettled line, and the walk goes one reel deeper only
// below nodes with an unsettled line, so its size is the number of reel
// prefixes on which some line is still running: at most S^5 for S outcomes
// a reel, in practice a few million here. More lines make each node dearer
// (linear) and keep more nodes open; more rows change only the lists; more
// reels add a level whose width is the chance that some line runs that far.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "rules/LineAutomaton.h"
#include "rules/LotteryTypes.h"

class Lottery;
#include "rules/PayData.h"
#include "rules/SYMBOL_TYPE.h"

namespace par {

constexpr int kReels = PayData::REEL_NUM;
constexpr int kRows = PayData::WINDOW_ROW_NUM;
constexpr int kLines = PayData::LINE_NUM;
constexpr int kSymbols = ToInt(SYMBOL_TYPE::MAX);

// Which rows of each reel hold a wild: bit (reel * 3 + row).
using HoldGrid = std::uint16_t;
constexpr HoldGrid ReelHold(HoldGrid grid, int reel) { return static_cast<HoldGrid>((grid >> (reel * kRows)) & 7u); }

// One way a reel can come to rest, with its probability.
struct ReelOutcome {
    long double probability = 0;
    std::array<int, kRows> judged{};  // the evaluation window's column, row 0 (bottom) to 2
    int scatters = 0;                 // FREE_SPIN cells shown
    int bonus = 0;                    // BONUS cells shown
    bool rawWild = false;             // the strip shows a wild here
    bool wildNotice = false;          // a wild on an expanding reel (earns the wild notice)
    bool judgedWild = false;          // some cell of the judged column is a wild
    int holdAfter = 0;                // rows held after the spin (bit per row)
};

// Every outcome of `reel` in a spin of `spinState` (SPIN_STATE) whose hold
// grid holds the rows `holdBefore` of this reel; with `heldWilds` the spin's
// wild cells are promoted as the game promotes them at the end of a free
// spin. Equal outcomes are merged.
std::vector<ReelOutcome> ReelOutcomes(int spinState, int reel, int holdBefore, bool heldWilds);

// One reel at one stop and expansion kind, worked out on `rules` (a scratch
// rules object; its fields are overwritten).
ReelOutcome OutcomeAt(::Lottery& rules, int spinState, int reel, int holdBefore, bool heldWilds, int stop,
                      int expansion);

// The run of a pay line, folded into states reel by reel (see above).
using ::LineAutomaton;

// What a settled line adds to the spin, by the number of its run
// (LineAutomaton::SettledRun): its pay and its longest-run mark.
struct LineResult {
    int pay = 0;
    int symbol = 0;
    int length = 0;  // 0 when the run counts for no symbol
    bool bullHit = false;
};
const std::vector<LineResult>& LineResults();

// A spin's result as far as anything after the evaluation reads it.
struct SpinOutcome {
    int score = 0;                        // every pay, multiples of the bet per line
    int scatterScore = 0;                 // the scatter pays within it
    std::array<int, kReels> scatters{};   // FREE_SPIN cells per reel
    int bonus = 0;                        // BONUS cells in the window
    bool bullHit = false;                 // a BULL line scored
    bool wildNotice = false;
    int rawWildReels = 0;                 // bit per reel
    int judgedWildReels = 0;              // bit per reel
    std::array<int, kSymbols> winCount{};  // longest run of two or more per symbol
    HoldGrid holdAfter = 0;

    int TotalScatters() const;
    // Packed, for hashing and merging.
    struct Key {
        std::uint64_t a = 0, b = 0;
        bool operator==(const Key&) const = default;
    };
    Key Pack() const;
    static SpinOutcome Unpack(const Key& key);
};

struct SpinOutcomeKeyHash {
    std::size_t operator()(const SpinOutcome::Key& k) const {
        return static_cast<std::size_t>((k.a * 0x9E3779B97F4A7C15ull) ^ (k.b + 0x632BE59BD9B4E019ull + (k.a >> 29)));
    }
};

using SpinDistributionMap = std::unordered_map<SpinOutcome::Key, long double, SpinOutcomeKeyHash>;

// The exact distribution of a spin of `spinState` starting from `holdBefore`.
// Without `presentation` the outcomes keep only what money and the free
// spin rules read (the score, the scatters and bonus symbols, the held
// cells): the notices' facts (longest runs, bull hit, wild reels) are left
// at zero, so far fewer outcomes are told apart and the walk is quicker.
SpinDistributionMap SpinDistribution(int spinState, HoldGrid holdBefore, bool heldWilds, bool presentation = true);

// The outcome of one given set of stops and expansions, through the same
// reel lists and line states: what the distribution counts for that spin.
// Tests compare it with the rules' own FindMatch.
SpinOutcome OutcomeOfStops(int spinState, HoldGrid holdBefore, bool heldWilds, const std::array<int, kReels>& stops,
                           const std::array<int, kReels>& expansions);

}  // namespace par
