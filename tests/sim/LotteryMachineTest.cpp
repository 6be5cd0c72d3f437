/*
 * Plays LotteryMachine instances without a scene and checks their money, their free spin series
 * and their repeatability. A machine takes ownership of a store and two random streams drawn from
 * one seed, so equal seeds and options must give equal play whatever the store. A series has a
 * fixed call order: a spin that awards, StartSeries, spins until none are left, then EndSeries.
 */
#include "LotteryMachine.h"

#include <gtest/gtest.h>

#include <memory>

#include "SimKeyValueStore.h"
#include "SimRound.h"
#include "SimRunner.h"
#include "persistence/SaveManager.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "support/ForwardingStore.h"

namespace {

// The in-memory store, counting record appends (the spin history).
class AppendCountingStore final : public ForwardingStore<SimKeyValueStore> {
public:
    explicit AppendCountingStore(int& appends) : appends_(appends) {}
    std::int64_t AppendRecord(std::string_view log, std::string_view payload) override {
        ++appends_;
        return inner.AppendRecord(log, payload);
    }

private:
    // Refers to the test's own counter, since the machine owns the store; the counter must outlive
    // the machine.
    int& appends_;
};

// Streams 0 and 1 of the seed feed the two generators. The argument order differs from Options,
// which takes the bet step first.
template <class Store>
std::unique_ptr<LotteryMachine> MakeMachine(std::uint64_t seed, bool heldWilds = false, int betStep = 0) {
    return std::make_unique<LotteryMachine>(LotteryMachine::Options{betStep, heldWilds}, std::make_unique<Store>(),
                                            SimRunner::Stream(seed, 0), SimRunner::Stream(seed, 1));
}

// Plays paid spins until one awards free spins; returns false if none did.
bool SpinUntilAward(LotteryMachine& machine, int limit) {
    // Stops right on the awarding spin, so the caller can start the series from it.
    for (int i = 0; i < limit; ++i) {
        if (machine.Spin().award) return true;
    }
    return false;
}

TEST(LotteryMachineTest, SeriesRunsTheDrawnCountAndEndsClean) {
    auto machine = MakeMachine<SimKeyValueStore>(2024);
    ASSERT_TRUE(SpinUntilAward(*machine, 5000));
    // The machine's state stays in memory: a spin writes no key.
    EXPECT_FALSE(machine->Store().HasKey(SaveManager::SAVE_KEY_REEL_POSITION[0][0]));
    EXPECT_FALSE(machine->Store().HasKey(SaveManager::SAVE_KEY_GET_FREE_SPIN_GAME[0]));
    EXPECT_TRUE(machine->Store().HasKey(SaveManager::SAVE_KEY_PLAY_BET_NUM[0])) << "its own store has the bet step";
    EXPECT_EQ(SaveManager::AttachedStore(), nullptr) << "a machine attaches nothing";
    machine->StartSeries();
    const int count = machine->FreeSpinsLeft();
    EXPECT_TRUE(count == 5 || count == 7 || count == 10) << count;

    // Read after the awarding spin, so that spin's bet and win stay out of the difference.
    const double before = machine->Rules().money;
    int played = 0;
    double seriesWin = 0;
    while (machine->FreeSpinsLeft() > 0) {
        const SimSpin spin = machine->Spin();
        EXPECT_EQ(machine->Rules().NowSpinState, static_cast<int>(SPIN_STATE::FREE));
        seriesWin += static_cast<double>(machine->Rules().bet) * spin.score;
        ++played;
        // A retrigger can lengthen the series, so the loop follows the spins left and the check
        // below accepts more than the drawn count.
        if (spin.award) machine->Retrigger();
        ASSERT_LT(played, 10000);
    }
    EXPECT_GE(played, count);
    EXPECT_NEAR(machine->Rules().money - before, seriesWin, 0.011) << "the series' sum is credited at its end";
    EXPECT_NEAR(machine->Rules().seriesMedalSum, seriesWin, 0.011);
    machine->EndSeries();
    EXPECT_EQ(machine->Rules().seriesMedalSum, 0.0);
    EXPECT_EQ(machine->Rules().seriesPaySum, 0.0);

    const double beforePaid = machine->Rules().money;
    const SimSpin paid = machine->Spin();
    EXPECT_EQ(machine->Rules().NowSpinState, static_cast<int>(SPIN_STATE::NORMAL));
    // At bet step 0 a score of 40 pays 0.40 against a cost of 0.25, so money rises by 0.15.
    EXPECT_NEAR(machine->Rules().money - beforePaid, 0.01 * paid.score - 0.25, 1e-4) << "the next spin is paid";
}

TEST(LotteryMachineTest, FastStoreAndInMemoryStorePlayTheSameRoundsAndWriteNoHistory) {
    SimStatistics fast, memory;
    {
        int appends = 0;
        LotteryMachine machine(LotteryMachine::Options{11, true}, std::make_unique<AppendCountingStore>(appends),
                               SimRunner::Stream(99, 0), SimRunner::Stream(99, 1));
        for (int i = 0; i < 20000; ++i) PlayRound(machine, fast);
        EXPECT_EQ(appends, 0) << "the simulator writes no spin history";
    }
    {
        auto machine = MakeMachine<platform::MemoryKeyValueStore>(99, true, 11);
        for (int i = 0; i < 20000; ++i) PlayRound(*machine, memory);
    }
    // Without a series in the run, the equalities below would say nothing about free spins.
    EXPECT_GT(fast.Series(), 0u);
    EXPECT_EQ(fast.Spins(), memory.Spins());
    // Exact equality is meant: the same rounds are added up in the same order.
    EXPECT_EQ(fast.Rtp(), memory.Rtp());
    EXPECT_EQ(fast.LargestRoundScore(), memory.LargestRoundScore());
}

TEST(LotteryMachineTest, WorkersOnThreadsEachKeepTheirOwnStore) {
    // Captures nothing and builds a new store on every call, so machines share no state through
    // it.
    auto make = [](const platform::RandomGenerator& draw, const platform::RandomGenerator& shared) {
        return std::make_unique<LotteryMachine>(LotteryMachine::Options{}, std::make_unique<SimKeyValueStore>(), draw,
                                                shared);
    };
    const SimRun a = SimRunner::Run(40000, 5, 4, make);
    const SimRun b = SimRunner::Run(40000, 5, 4, make);
    EXPECT_EQ(a.stats.Spins(), b.stats.Spins());
    EXPECT_EQ(a.stats.Rtp(), b.stats.Rtp());
    // Wide bounds that catch only gross payout errors, as 40000 is a small sample.
    EXPECT_GT(a.stats.Rtp(), 0.5);
    EXPECT_LT(a.stats.Rtp(), 1.5);
}

}  // namespace
