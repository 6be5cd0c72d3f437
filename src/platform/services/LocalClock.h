#pragma once
// The local clock and time zone the game reads, injected so tests can fix
// both. The engine never reads the wall clock behind this interface's back.
#include <cstdint>

#include "platform/services/DateTime.h"

namespace platform {

class LocalClock {
public:
    virtual ~LocalClock() = default;
    // The current local date-time.
    virtual DateTime Now() const = 0;
    // The offset of local time from UTC, in seconds, at the given UTC moment
    // (seconds since 1970-01-01 UTC).
    virtual std::int64_t UtcOffsetAtUtc(std::int64_t utcSeconds) const = 0;
    // The offset in force for a local wall-clock time (seconds since
    // 1970-01-01 local). Ambiguous or skipped times take either side.
    virtual std::int64_t UtcOffsetAtLocal(std::int64_t localSeconds) const = 0;
};

}  // namespace platform
