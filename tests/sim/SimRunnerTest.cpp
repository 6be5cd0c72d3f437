#include "SimRunner.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <memory>
#include <vector>

namespace {

// A machine whose spins come from its draw stream: about one spin in three
// pays, one in fifty awards a series of five.
struct RandomMachine {
    platform::RandomGenerator draw;
    int left = 0;
    SimSpin Spin() {
        if (left > 0) --left;
        const std::uint32_t u = draw.Below(1000);
        return SimSpin{u < 330 ? static_cast<int>(u % 60) : 0, 0, u >= 980, false};
    }
    void StartSeries() { left = 5; }
    int FreeSpinsLeft() const { return left; }
    void Retrigger() { left += 10; }
    void EndSeries() {}
};

SimRun RunRandom(std::uint64_t rounds, std::uint64_t seed, int threads) {
    return SimRunner::Run(rounds, seed, threads, [](platform::RandomGenerator draw, platform::RandomGenerator) {
        return std::make_unique<RandomMachine>(RandomMachine{draw});
    });
}

TEST(SimRunnerTest, SharesCoverEveryRoundOnce) {
    const struct {
        std::uint64_t rounds;
        int threads;
    } cases[] = {{10, 3}, {2, 5}, {10'000'000, 16}, {7, 1}};
    for (const auto& c : cases) {
        std::uint64_t total = 0;
        for (int w = 0; w < c.threads; ++w) {
            const std::uint64_t share = SimRunner::ShareOf(c.rounds, c.threads, w);
            EXPECT_LE(share, c.rounds / static_cast<std::uint64_t>(c.threads) + 1);
            total += share;
        }
        EXPECT_EQ(total, c.rounds) << c.rounds << " over " << c.threads;
    }
}

TEST(SimRunnerTest, SameSeedAndThreadCountRepeatAndThreadsPlayDifferentStreams) {
    const SimRun a = RunRandom(20000, 77, 4);
    const SimRun b = RunRandom(20000, 77, 4);
    EXPECT_EQ(a.stats.PaidSpins(), 20000u);
    EXPECT_EQ(a.stats.Spins(), b.stats.Spins());
    EXPECT_DOUBLE_EQ(a.stats.Rtp(), b.stats.Rtp());
    EXPECT_EQ(a.stats.LargestRoundScore(), b.stats.LargestRoundScore());

    const SimRun c = RunRandom(20000, 78, 4);
    EXPECT_NE(a.stats.Rtp(), c.stats.Rtp());
    // Were every worker on the same stream, four workers would play the one
    // worker's 5000 rounds four times over and give exactly its return.
    const SimRun single = RunRandom(5000, 77, 1);
    EXPECT_NE(single.stats.Rtp(), a.stats.Rtp());
    EXPECT_NE(single.stats.Spins() * 4, a.stats.Spins());
}

TEST(SimRunnerTest, WorkerErrorsReachTheCaller) {
    EXPECT_THROW(SimRunner::Run(10, 1, 2,
                                [](platform::RandomGenerator, platform::RandomGenerator)
                                    -> std::unique_ptr<RandomMachine> { throw std::runtime_error("no store"); }),
                 std::runtime_error);
}

}  // namespace

namespace {

// The default worker count follows the CPUs the process may use: pinned to
// one or two of them (as `taskset -c 0,1` does), it starts one or two.
TEST(SimRunnerTest, DefaultThreadsFollowTheCpuAffinity) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
    EXPECT_EQ(SimRunner::DefaultThreads(), CPU_COUNT(&allowed));
    std::vector<int> cpus;
    for (int c = 0; c < CPU_SETSIZE && cpus.size() < 2; ++c) {
        if (CPU_ISSET(c, &allowed)) cpus.push_back(c);
    }
    for (std::size_t n = 1; n <= cpus.size(); ++n) {
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        for (std::size_t i = 0; i < n; ++i) CPU_SET(cpus[i], &pinned);
        ASSERT_EQ(sched_setaffinity(0, sizeof pinned, &pinned), 0);
        EXPECT_EQ(SimRunner::DefaultThreads(), static_cast<int>(n));
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof allowed, &allowed), 0);
}

}  // namespace
