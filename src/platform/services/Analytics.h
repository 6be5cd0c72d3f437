#pragma once
// Analytics: custom events with a name and named parameters. The game's own
// record of what players do; nothing leaves the machine.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using AnalyticsValue = std::variant<std::string, std::int64_t, double>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace platform
