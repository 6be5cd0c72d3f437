#pragma once
// The analytics twin for tests and the simulator: keeps the events it is
// sent, in order, and writes nothing.
#include "platform/services/Analytics.h"

namespace platform {

class NullAnalytics final : public Analytics {
public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
    };
    void SendCustomEvent(std::string_view name, const AnalyticsParameters& parameters) override {
        events_.push_back({std::string(name), parameters});
    }
    const std::vector<Event>& Events() const { return events_; }

private:
    std::vector<Event> events_;
};

}  // namespace platform
