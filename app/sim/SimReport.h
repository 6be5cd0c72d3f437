#pragma once
// The simulator's output: a table for people, or one JSON object. Rates are
// fractions in JSON (1.0 is 100 %) and percentages in the table; medal
// amounts use the bet per line of the chosen step. Numbers are written in
// the C locale whatever the user's locale is.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SimRunner.h"

class SimReport {
public:
    struct Context {
        std::uint64_t seed = 0;
        int betStep = 0;
        float betPerLine = 0.01f;
    };

    static nlohmann::json Json(const SimRun& run, const Context& context);
    static std::string Text(const SimRun& run, const Context& context);
    // Several runs (held wilds off and on): the first run's keys at the top,
    // each further run nested under "held_wilds_on" / "held_wilds_off".
    static nlohmann::json Json(const std::vector<SimRun>& runs, const Context& context);
};
