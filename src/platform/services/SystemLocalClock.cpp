#include "platform/services/SystemLocalClock.h"

#include <time.h>

namespace platform {

DateTime SystemLocalClock::Now() const {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    const std::int64_t offset = UtcOffsetAtUtc(ts.tv_sec);
    return DateTime(DateTime::kUnixEpochTicks + (static_cast<std::int64_t>(ts.tv_sec) + offset) * TimeSpan::kTicksPerSecond +
                    ts.tv_nsec / 100);
}

std::int64_t SystemLocalClock::UtcOffsetAtUtc(std::int64_t utcSeconds) const {
    const time_t t = static_cast<time_t>(utcSeconds);
    tm local{};
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t SystemLocalClock::UtcOffsetAtLocal(std::int64_t localSeconds) const {
    // Read the local fields as if they were UTC, then let mktime find the
    // moment they name in the local zone.
    const time_t asUtc = static_cast<time_t>(localSeconds);
    tm fields{};
    if (!gmtime_r(&asUtc, &fields)) return 0;
    fields.tm_isdst = -1;
    const time_t moment = mktime(&fields);
    if (moment == static_cast<time_t>(-1)) return 0;
    return localSeconds - static_cast<std::int64_t>(moment);
}

}  // namespace platform
