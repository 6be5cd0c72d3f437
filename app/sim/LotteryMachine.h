#pragma once
// The real rules object behind the simulator's machine interface
// (SimRound.h), driven the way the game's controller drives it: the same
// RollStartLot, the same award draw, the same retrigger and end of a series,
// on the machine's state (MachineState) in memory.
//
// A spin saves nothing (Lottery::saveState and spinHistory are off). Each
// machine still hands the rules a store of its own, for the start (the bet
// step) and the award draw; nothing is attached to a thread, so a machine
// may be built on one thread and played on another.
#include <memory>

#include "SimSlotMachineLink.h"
#include "SimSpin.h"
#include "persistence/SaveStore.h"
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
    ~LotteryMachine() = default;
    LotteryMachine(const LotteryMachine&) = delete;
    LotteryMachine& operator=(const LotteryMachine&) = delete;

    SimSpin Spin();
    void StartSeries();
    int FreeSpinsLeft() const { return lottery_.totalFreeSpins; }
    void Retrigger();
    void EndSeries();

    Lottery& Rules() { return lottery_; }
    // The store the machine's rules save into.
    platform::KeyValueStore& Store() { return *store_; }

private:
    std::unique_ptr<platform::KeyValueStore> store_;
    SaveStore saves_;
    platform::RandomGenerator shared_;
    Lottery lottery_;
    SimSlotMachineLink link_{lottery_};
};
