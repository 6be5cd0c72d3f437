/*
 * Turns the argument list into a SimConfig in one pass from left to right. Parse stops at the
 * first argument that asks for help or the version, or that is wrong, so a bad option before
 * --help gives the error and one after it is not looked at. Numeric values go through ParseNumber
 * and are range-checked in the option's own branch, because main uses the results without checking
 * them again. HelpText is only built here; the caller prints it.
 */
#include "SimOptions.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string_view>

#include "rules/PayData.h"

namespace {

// The whole text must be the number: "12x" stops at the x, so ptr is short of the end and the
// result is false. from_chars skips no leading spaces and takes no plus sign, nor a minus sign for
// an unsigned T. On failure out keeps its old value.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    T value{};
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: a number too large for T is read to its end and shows up only in ec,
    // while trailing characters show up only in ptr.
    if (ec != std::errc{} || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
}

}  // namespace

// The ranges and defaults are plain text, so a change to a check in Parse must be repeated here by
// hand.
std::string SimOptions::HelpText() {
    return "usage: dartsbar-sim [options]\n"
           "Plays the machine's real rules without a window and prints its figures.\n"
           "  --spins N          paid spins to play (default 10000000); free spins come on\n"
           "                     top\n"
           "  --bet-step I       bet step 0..14 (default 0, 0.01 per line)\n"
           "  --seed S           seed of the draw; with the same thread count a run repeats\n"
           "                     exactly (default: from entropy, printed with the results)\n"
           "  --threads T        worker threads (default: every core)\n"
           "  --held-wilds W     off, on, or both (default: as the model says; the\n"
           "                     shipped machine's is off)\n"
           "  --json             print one JSON object instead of the table\n"
           "  --model FILE       play the machine model in FILE (default: the shipped one)\n"
           "  --outcome-only     play only the draws that decide money (no notices, teases\n"
           "                     or saves)\n"
           "  --par              print every figure beside the exact one with its deviation\n"
           "                     in standard errors; exits with 3 when one lies beyond 4\n"
           "                     standard errors\n"
           "  --help             this text\n"
           "  --version          the version\n"
           "Return to player and the win distribution are taken over rounds (a paid spin\n"
           "with the free spin series it starts); speeds count every decided spin, paid\n"
           "and free.\n";
}

SimOptions::Result SimOptions::Parse(const std::vector<std::string>& args) {
    SimConfig config;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        std::string_view value;
        bool hasInlineValue = false;
        // The cut is at the first equals sign, so "--model=a=b" gives the option "--model" and the
        // value "a=b". Both views point into args[i].
        if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        // Without an inline value this takes the following argument and moves i on, so the loop
        // does not read it as an option. It takes whatever stands there: "--seed --json" tries
        // "--json" as the seed and fails.
        auto next = [&](std::string_view& out) -> bool {
            if (hasInlineValue) {
                out = value;
                return true;
            }
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        auto missing = [&] { return Error{std::string(arg) + " needs a value (see --help)"}; };

        if (arg == "--help" || arg == "-h") return Help{};
        if (arg == "--version") return Version{};
        if (arg == "--json") {
            if (hasInlineValue) return Error{"--json takes no value"};
            config.json = true;
        } else if (arg == "--outcome-only") {
            if (hasInlineValue) return Error{"--outcome-only takes no value"};
            config.outcomeOnly = true;
        } else if (arg == "--par") {
            if (hasInlineValue) return Error{"--par takes no value"};
            config.par = true;
        } else if (arg == "--spins") {
            std::string_view v;
            if (!next(v)) return missing();
            if (!ParseNumber(v, config.spins) || config.spins == 0) {
                return Error{"--spins wants a whole number above 0, not \"" + std::string(v) + "\""};
            }
        } else if (arg == "--bet-step") {
            std::string_view v;
            if (!next(v)) return missing();
            // main uses this value directly as the index into PayData::bettingTable, so the range
            // has to be settled here.
            if (!ParseNumber(v, config.betStep) || config.betStep < 0 || config.betStep >= PayData::BET_STEP_NUM) {
                return Error{"--bet-step wants 0 to " + std::to_string(PayData::BET_STEP_NUM - 1) + ", not \"" +
                             std::string(v) + "\""};
            }
        } else if (arg == "--seed") {
            std::string_view v;
            if (!next(v)) return missing();
            if (!ParseNumber(v, config.seed)) {
                return Error{"--seed wants a whole number from 0 to 18446744073709551615, not \"" + std::string(v) +
                             "\""};
            }
            // Zero is a valid seed, so a separate flag tells main whether to draw one from
            // entropy.
            config.seedGiven = true;
        } else if (arg == "--threads") {
            std::string_view v;
            if (!next(v)) return missing();
            // Zero is refused because main reads a count not above 0 as "none given" and picks its
            // own.
            if (!ParseNumber(v, config.threads) || config.threads < 1 || config.threads > 1024) {
                return Error{"--threads wants 1 to 1024, not \"" + std::string(v) + "\""};
            }
        } else if (arg == "--held-wilds") {
            std::string_view v;
            if (!next(v)) return missing();
            config.heldWildsGiven = true;
            if (v == "off") {
                config.heldWilds = SimConfig::HeldWilds::Off;
            } else if (v == "on") {
                config.heldWilds = SimConfig::HeldWilds::On;
            } else if (v == "both") {
                config.heldWilds = SimConfig::HeldWilds::Both;
            } else {
                return Error{"--held-wilds wants off, on or both, not \"" + std::string(v) + "\""};
            }
        } else if (arg == "--model") {
            std::string_view v;
            if (!next(v)) return missing();
            // An empty name, as in "--model=", would look to main like no model at all.
            if (v.empty()) return Error{"--model wants a model file"};
            config.model = std::string(v);
        } else {
            // Quotes args[i] rather than arg, which has already lost anything after the equals
            // sign.
            return Error{"unknown option \"" + std::string(args[i]) + "\" (see --help)"};
        }
    }
    return config;
}
