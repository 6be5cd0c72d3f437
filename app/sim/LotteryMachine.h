#pragma once
// The real rules object behind the simulator's machine interface
// (SimRound.h), driven the way the game's controller drives it: the same
// RollStartLot, the same award draw, the same retrigger and end of a series,
// on the machine's state (MachineState) in memory.
//
// A spin saves nothing (Lottery::saveState and spinHistory are off). Each
// machine still attaches its own store to SaveManager on the thread that
// builds it, for the start (the bet step) and the award draw, and must be
// used and destroyed on that thread.
#include <memory>

#include "SimSlotMachineLink.h"
#include "SimSpin.h"
#include "platform/store/KeyValueStore.h"
#include "platform/services/Random.h"
#include "rules/Lottery.h"

class LotteryMachine {
public:
    struct Options {
        int betStep = 0;
        bool heldWilds = false;
    };

    // `store` is what the rules save into for this machine (an in-memory
    // store for the simulator). `draw` becomes the weighted draw's
    // generator, `shared` the engine's shared generator.
    LotteryMachine(const Options& options, std::unique_ptr<platform::KeyValueStore> store,
                   const platform::RandomGenerator& draw, const platform::RandomGenerator& shared);
    ~LotteryMachine();
    LotteryMachine(const LotteryMachine&) = delete;
    LotteryMachine& operator=(const LotteryMachine&) = delete;

    SimSpin Spin();
    void StartSeries();
    int FreeSpinsLeft() const { return lottery_.totalFreeSpins; }
    void Retrigger();
    void EndSeries();

    Lottery& Rules() { return lottery_; }

private:
    std::unique_ptr<platform::KeyValueStore> store_;
    platform::KeyValueStore* previousStore_;
    platform::RandomGenerator shared_;
    Lottery lottery_;
    SimSlotMachineLink link_{lottery_};
};
