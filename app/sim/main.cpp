// dartsbar-sim: plays the machine's real rules on worker threads and prints
// its figures (see SimOptions::HelpText).
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "LotteryMachine.h"
#include "OutcomeMachine.h"
#include "ParComparison.h"
#include "ParSheet.h"
#include "SimOptions.h"
#include "SimReport.h"
#include "SimRunner.h"
#include "platform/core/Log.h"
#include "platform/services/SystemInfo.h"
#include "SimKeyValueStore.h"
#include "rules/MachineModel.h"
#include "rules/PayData.h"

namespace {

// Plays config.spins rounds under one held wilds setting. The two branches differ in the machine
// type the factory makes, which Run passes on to PlayRound as a template argument. The factory
// runs on the worker threads; its captures by reference hold because Run joins them before it
// returns.
SimRun RunOnce(const SimConfig& config, std::uint64_t seed, int threads, bool heldWilds) {
    if (config.outcomeOnly) {
        // The outcome machine takes just the draw stream and ignores the second one. Run still
        // numbers the streams 2w and 2w + 1, so worker w draws from the same stream in either
        // mode.
        SimRun run = SimRunner::Run(config.spins, seed, threads,
                                    [&](const platform::RandomGenerator& draw, const platform::RandomGenerator&) {
                                        return std::make_unique<par::OutcomeMachine>(
                                            par::OutcomeMachine::Options{heldWilds}, draw);
                                    });
        // Run knows nothing of the setting and leaves the field false; main later reads it to
        // choose the exact sheet and the JSON key.
        run.heldWilds = heldWilds;
        return run;
    }
    const LotteryMachine::Options options{config.betStep, heldWilds};
    SimRun run = SimRunner::Run(config.spins, seed, threads,
                                [&](const platform::RandomGenerator& draw, const platform::RandomGenerator& shared) {
                                    // A new store for each machine, so workers share no saved
                                    // state.
                                    return std::make_unique<LotteryMachine>(
                                        options, std::make_unique<SimKeyValueStore>(), draw, shared);
                                });
    run.heldWilds = heldWilds;
    return run;
}

}  // namespace

// Exit codes: 0 for a finished run, help or version, 1 when a run throws, 2 for bad arguments or a
// damaged model, 3 when --par finds a figure beyond the limit.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SimOptions::Result parsed = SimOptions::Parse(args);
    if (std::holds_alternative<SimOptions::Help>(parsed)) {
        std::fputs(SimOptions::HelpText().c_str(), stdout);
        return 0;
    }
    if (std::holds_alternative<SimOptions::Version>(parsed)) {
        std::printf("dartsbar-sim %s\n", std::string(platform::SystemInfo::VersionText()).c_str());
        return 0;
    }
    if (const auto* error = std::get_if<SimOptions::Error>(&parsed)) {
        std::fprintf(stderr, "dartsbar-sim: %s\n", error->message.c_str());
        return 2;
    }
    SimConfig config = std::get<SimConfig>(parsed);
    // Another model goes in before anything reads a table (a damaged one
    // ends the run with exit code 2, naming file, table and row).
    if (!config.model.empty()) machine_model::InstallOrExit(config.model);
    // Has to come after the model is installed, since it reads that model's setting. An explicit
    // --held-wilds wins, "off" included, which is why the flag is tested and not the value.
    if (!config.heldWildsGiven && model_tables::installed.heldWilds) config.heldWilds = SimConfig::HeldWilds::On;
    // Settled once, before any run, so that "both" plays its two runs from the same seed and the
    // report can print a seed drawn from entropy.
    const std::uint64_t seed = config.seedGiven ? config.seed : platform::RandomGenerator::EntropySeed();
    const int threads = config.threads > 0 ? config.threads : SimRunner::DefaultThreads();
    const SimReport::Context context{seed, config.betStep, PayData::bettingTable[config.betStep]};

    // The rules' diagnostics are for the game's console; a run of millions
    // of spins reports its own figures instead.
    platform::Log::SetLevel(platform::LogLevel::Error);

    // Off fails the second test, On fails the first, and Both passes the two, giving two runs with
    // off first. At least one run is therefore made, and the output below relies on this order.
    std::vector<SimRun> runs;
    // Run rethrows a worker's exception here after all its threads have joined. Nothing has been
    // printed yet, so a failure in the second run also drops the first run's figures.
    try {
        if (config.heldWilds != SimConfig::HeldWilds::On) runs.push_back(RunOnce(config, seed, threads, false));
        if (config.heldWilds != SimConfig::HeldWilds::Off) runs.push_back(RunOnce(config, seed, threads, true));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dartsbar-sim: the run stopped: %s\n", e.what());
        return 1;
    }

    // Against the exact figures: one sheet per held wilds setting played.
    constexpr double kLimit = 4.0;
    std::vector<std::vector<par::ComparisonRow>> comparisons;
    // Stays true without --par, so exit code 3 can come only from a comparison.
    bool within = true;
    if (config.par) {
        // Adds one entry per run in the same order, so comparisons[i] belongs to runs[i]; without
        // --par the list stays empty.
        for (const SimRun& run : runs) {
            par::ParOptions options;
            options.heldWilds = run.heldWilds;
            options.presentation = false;
            comparisons.push_back(par::Compare(par::ComputeParSheet(options), run.stats));
            within = within && par::Within(comparisons.back(), kLimit);
        }
    }

    if (config.json) {
        nlohmann::json j = SimReport::Json(runs, context);
        for (std::size_t i = 0; i < comparisons.size(); ++i) {
            // Follows the layout of SimReport::Json: the first run's keys are at the top and a
            // further run is nested. With "both", i = 1 is the run with held wilds on, so its
            // comparison goes under "held_wilds_on".
            nlohmann::json& into = i == 0 ? j : j[runs[i].heldWilds ? "held_wilds_on" : "held_wilds_off"];
            into["par"] = par::ComparisonJson(comparisons[i]);
            into["par_within_4_se"] = par::Within(comparisons[i], kLimit);
        }
        if (!config.model.empty()) {
            j["model"] = config.model;
            j["model_digest"] = machine_model::DigestText(machine_model::InstalledDigest());
        }
        std::printf("%s\n", j.dump(2).c_str());
    } else {
        if (!config.model.empty()) {
            std::printf("machine model %s (digest %s)\n", config.model.c_str(),
                        machine_model::DigestText(machine_model::InstalledDigest()).c_str());
        }
        for (std::size_t i = 0; i < runs.size(); ++i) {
            std::fputs(SimReport::Text(runs[i], context).c_str(), stdout);
            // The index test covers the case without --par, where comparisons is empty while runs
            // is not.
            if (i < comparisons.size()) std::fputs(par::ComparisonText(comparisons[i], kLimit).c_str(), stdout);
        }
    }
    // The full report is already printed at this point, so code 3 marks a deviation and not a
    // missing result.
    return within ? 0 : 3;
}
