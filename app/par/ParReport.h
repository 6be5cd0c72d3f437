#pragma once
// The par sheet for people and programs: a text sheet, one JSON object, and
// a report page (HTML with SVG charts: the round's win distribution on a log
// scale, the return by share, and a simulator run's running return closing
// in on the exact line inside its confidence band). Numbers are written in
// the C locale whatever the user's locale is.
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ParSheet.h"

namespace par {

// A simulator run's running return to player, at growing round counts.
struct ConvergencePoint {
    std::uint64_t rounds = 0;
    double rtp = 0;
};
struct ConvergenceTrace {
    std::uint64_t seed = 0;
    std::vector<ConvergencePoint> points;
};

// Plays `rounds` rounds of the real rules on one thread from `seed` and
// notes the running return about twenty times per decade.
ConvergenceTrace TraceConvergence(std::uint64_t rounds, std::uint64_t seed, bool heldWilds);

class ParReport {
public:
    static std::string Text(const ParSheet& sheet);
    static nlohmann::json Json(const ParSheet& sheet);
    // `sheets`: the shipped machine first, then held wilds on if computed.
    static std::string Html(const std::vector<ParSheet>& sheets, const ConvergenceTrace* trace);
};

}  // namespace par
