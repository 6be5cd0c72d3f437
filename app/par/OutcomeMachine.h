#pragma once
// The simulator's outcome-only machine: a round decided by the draws that
// decide money alone (each reel's wild expansion and stop, and the size of a
// series), with no notice or tease draws and no save store on the way.
//
// The draws go through the rules' own Lot in the order the rules make them.
// What each reel then shows is looked up in tables worked out once from the
// rules object's WildRewriting (SpinModel's OutcomeAt, for every spin state,
// reel, expansion kind, held rows and stop), and the lines are run through
// the line states of the rules' own EvaluateLineRun (LineAutomaton): the
// pair of the first two reels settles most lines at once, so a spin follows
// only the few lines still running. The same machine interface as
// LotteryMachine (SimRound.h); SpinModelTest checks the tables against
// FindMatch, and dartsbar-sim --par checks the figures.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "SimSpin.h"
#include "SpinModel.h"
#include "platform/services/Random.h"
#include "platform/store/KeyValueStore.h"

class Lottery;
class SaveStore;

namespace par {

class OutcomeMachine {
public:
    struct Options {
        bool heldWilds = false;
    };
    // `draw` becomes the weighted draw's generator. Hands the rules a store of
    // its own (the award draw saves its count); nothing is attached to a
    // thread.
    OutcomeMachine(const Options& options, const platform::RandomGenerator& draw);
    ~OutcomeMachine();
    OutcomeMachine(const OutcomeMachine&) = delete;
    OutcomeMachine& operator=(const OutcomeMachine&) = delete;

    SimSpin Spin();
    void StartSeries();
    int FreeSpinsLeft() const { return freeSpinsLeft_; }
    void Retrigger();
    void EndSeries() { hold_ = 0; }

private:
    // One reel's result at one stop, packed for the spin's loop.
    struct Cell {
        std::uint16_t column;     // index of the judged column among this reel's columns
        std::uint8_t scatters;
        std::uint8_t bonus;
        std::uint8_t holdAfter;   // rows held after the spin
    };
    // What the first two reels' columns leave: the pay of the lines that
    // settled, and the lines still running with their states.
    struct Pair {
        int pay;
        std::uint32_t first, count;  // into open_
    };
    struct OpenLine {
        std::uint16_t line, state;
    };

    std::unique_ptr<platform::KeyValueStore> store_;
    std::unique_ptr<SaveStore> saves_;
    std::unique_ptr<Lottery> rules_;
    bool heldWilds_;
    int freeSpinsLeft_ = 0;
    HoldGrid hold_ = 0;
    int expansionKinds_ = 0;
    // By spin state, the one expansion kind its table can give, or -1.
    std::array<int, 2> certainExpansion_{-1, -1};
    // cells_[state][reel][(expansion * 8 + hold) * 60 + stop]
    std::array<std::array<std::vector<Cell>, kReels>, 2> cells_;
    std::array<std::array<const Cell*, kReels>, 2> cellData_{};
    // The judged columns each reel can show, as symbols by row.
    std::array<std::vector<std::array<std::uint8_t, kRows>>, kReels> columns_;
    std::vector<Pair> pairs_;  // [column of reel 0 * columns of reel 1 + column of reel 1]
    std::vector<OpenLine> open_;
    std::vector<int> pays_;         // by run number
    std::array<const int*, kReels> next_{};  // LineAutomaton's tables
    std::array<int, 16> scatterPay_{};  // by FREE_SPIN count
    std::array<int, 16> bonusPay_{};
    std::array<bool, 16> awards_{};
};

}  // namespace par
