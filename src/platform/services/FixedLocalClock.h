#pragma once
// A clock for tests: a set local time in a fixed UTC offset, moved by hand.
#include "platform/services/LocalClock.h"

namespace platform {

class FixedLocalClock final : public LocalClock {
public:
    explicit FixedLocalClock(DateTime now = DateTime(), std::int64_t utcOffsetSeconds = 0)
        : now_(now), offset_(utcOffsetSeconds) {}

    DateTime Now() const override { return now_; }
    std::int64_t UtcOffsetAtUtc(std::int64_t) const override { return offset_; }
    std::int64_t UtcOffsetAtLocal(std::int64_t) const override { return offset_; }

    void Set(DateTime now) { now_ = now; }
    void Advance(TimeSpan by) { now_ = now_ + by; }
    void SetUtcOffset(std::int64_t seconds) { offset_ = seconds; }

private:
    DateTime now_;
    std::int64_t offset_;
};

}  // namespace platform
