#pragma once
// The device's real clock and time zone (the process's TZ), for the program.
#include "platform/services/LocalClock.h"

namespace platform {

class SystemLocalClock final : public LocalClock {
public:
    DateTime Now() const override;
    std::int64_t UtcOffsetAtUtc(std::int64_t utcSeconds) const override;
    std::int64_t UtcOffsetAtLocal(std::int64_t localSeconds) const override;
};

}  // namespace platform
