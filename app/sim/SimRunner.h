#pragma once
// Runs rounds on worker threads, one machine per worker, and merges the
// totals in worker order.
//
// Repeatability: worker w draws from two streams cut from the one seed with
// RandomGenerator::Jump (stream 2w for the weighted draw, 2w + 1 for the
// engine's shared generator), and plays a fixed share of the rounds, so a
// given seed and thread count always give the same figures.
#include <chrono>
#include <cstdint>
#include <exception>
#include <memory>
#include <sched.h>

#include <thread>
#include <vector>

#include "SimConfig.h"
#include "SimRound.h"
#include "SimStatistics.h"
#include "platform/services/Random.h"

struct SimRun {
    SimStatistics stats;
    double seconds = 0;  // wall time of the whole run
    int threads = 1;
    bool heldWilds = false;

    double SpinsPerSecond() const { return seconds > 0 ? static_cast<double>(stats.Spins()) / seconds : 0.0; }
};

class SimRunner {
public:
    // The rounds worker w of `threads` plays: an even split, the remainder
    // going to the first workers.
    static std::uint64_t ShareOf(std::uint64_t rounds, int threads, int worker) {
        const auto t = static_cast<std::uint64_t>(threads);
        const auto w = static_cast<std::uint64_t>(worker);
        return rounds / t + (w < rounds % t ? 1 : 0);
    }

    // Stream `index` of `seed`: the seeded generator jumped `index` times.
    static platform::RandomGenerator Stream(std::uint64_t seed, int index) {
        platform::RandomGenerator generator(seed);
        for (int i = 0; i < index; ++i) generator.Jump();
        return generator;
    }

    // One worker per CPU this process may run on (its affinity: taskset,
    // a container's cpuset), not per core of the machine; the machine's
    // count when the affinity cannot be read.
    static int DefaultThreads() {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof set, &set) == 0) {
            const int n = CPU_COUNT(&set);
            if (n > 0) return n;
        }
        const unsigned n = std::thread::hardware_concurrency();
        return n == 0 ? 1 : static_cast<int>(n);
    }

    // make(drawStream, sharedStream) returns a std::unique_ptr to a machine
    // (see SimRound.h); it is called on the worker's own thread.
    template <class Factory>
    static SimRun Run(std::uint64_t rounds, std::uint64_t seed, int threads, Factory make) {
        SimRun run;
        run.threads = threads < 1 ? 1 : threads;
        std::vector<SimStatistics> partial(static_cast<std::size_t>(run.threads));
        std::vector<std::exception_ptr> errors(static_cast<std::size_t>(run.threads));
        const auto start = std::chrono::steady_clock::now();
        {
            std::vector<std::jthread> workers;
            workers.reserve(partial.size());
            for (int w = 0; w < run.threads; ++w) {
                workers.emplace_back([&, w] {
                    try {
                        auto machine = make(Stream(seed, 2 * w), Stream(seed, 2 * w + 1));
                        // Totals on the worker's own stack: neighbouring
                        // slots of `partial` share cache lines.
                        SimStatistics stats;
                        const std::uint64_t share = ShareOf(rounds, run.threads, w);
                        for (std::uint64_t i = 0; i < share; ++i) PlayRound(*machine, stats);
                        partial[static_cast<std::size_t>(w)] = stats;
                    } catch (...) {
                        errors[static_cast<std::size_t>(w)] = std::current_exception();
                    }
                });
            }
        }  // jthreads join here
        run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        for (const auto& error : errors) {
            if (error) std::rethrow_exception(error);
        }
        for (const SimStatistics& s : partial) run.stats.Merge(s);
        return run;
    }
};
