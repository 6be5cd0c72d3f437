/*
 * Converts local date-times between tick counts, calendar fields and the signed 64-bit save
 * number. Calendar work goes through a day count from 0001-01-01, which DaysFromCivil and
 * CivilFromDays convert in opposite directions. Saving subtracts the zone's offset to get UTC and
 * sets the flag bit; reading looks up the offset for that UTC moment and adds it back. The text
 * functions only wrap the number conversions, and results read back pass through the clamping
 * constructor.
 */
#include "platform/services/DateTime.h"

#include <charconv>
#include <cstdio>

#include "platform/services/LocalClock.h"

namespace platform {
namespace {

constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ull;
constexpr std::uint64_t kUtcMask = 0x4000'0000'0000'0000ull;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
// A UTC moment before 0001-01-01 (a local time near the start of the range
// east of Greenwich) wraps around below this ceiling.
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;

// Days since 0001-01-01 of a proleptic Gregorian date (Hinnant's algorithm,
// shifted from 1970-01-01).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the year's end.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years, or 146097 days. For 0001-01-01, y becomes 0 and doy and doe are 306;
    // 306 - 719468 + 719162 gives day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468 + 719162;
}

struct Civil {
    int year;
    unsigned month;
    unsigned day;
};

Civil CivilFromDays(std::int64_t days) {
    std::int64_t z = days - 719162 + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on an era's final day:
    // doe 146096 gives 145999 / 365 = 399, where without it the result would be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), m, d};
}

// Rounds down where plain division rounds toward zero: one tick before 1970 belongs to second -1,
// not second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second) {
    const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    return DateTime(days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour +
                    minute * TimeSpan::kTicksPerMinute + second * TimeSpan::kTicksPerSecond);
}

// The constructor keeps ticks_ at zero or above, so plain division gives the whole days here.
int DateTime::Year() const { return CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).year; }
int DateTime::Month() const { return static_cast<int>(CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).month); }
int DateTime::Day() const { return static_cast<int>(CivilFromDays(ticks_ / TimeSpan::kTicksPerDay).day); }

std::int64_t DateTime::ToBinary(const LocalClock& zone) const {
    const std::int64_t localSeconds = FloorDiv(ticks_ - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
    const std::int64_t offset = zone.UtcOffsetAtLocal(localSeconds) * TimeSpan::kTicksPerSecond;
    std::int64_t utc = ticks_ - offset;
    // At one hour east of UTC, the earliest time becomes -1 hour; adding the ceiling stores it as
    // a positive number that fits the low 62 bits.
    if (utc < 0) utc += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kLocalMask);
}

DateTime DateTime::FromBinary(std::int64_t binary, const LocalClock& zone) {
    const auto bits = static_cast<std::uint64_t>(binary);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Bit 63 is tested first, so bit 62 is ignored when both are set.
    if ((bits & kLocalMask) == 0) {
        if ((bits & kUtcMask) == 0) return DateTime(ticks);  // unspecified: taken as local
        const std::int64_t utcSeconds = FloorDiv(ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
        return DateTime(ticks + zone.UtcOffsetAtUtc(utcSeconds) * TimeSpan::kTicksPerSecond);
    }
    // Undoes the wrap made by ToBinary. The largest date lies far below the ceiling, so a value in
    // its last day can only be a wrapped one, as long as zone offsets stay under a day.
    if (ticks > kTicksCeiling - TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    const std::int64_t utcSeconds = FloorDiv(ticks - kUnixEpochTicks, TimeSpan::kTicksPerSecond);
    return DateTime(ticks + zone.UtcOffsetAtUtc(utcSeconds) * TimeSpan::kTicksPerSecond);
}

std::string DateTime::ToBinaryText(const LocalClock& zone) const {
    // A signed 64-bit number takes at most 20 characters, so the conversion cannot run out of
    // room. No terminator is written, hence the string is built up to end.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, ToBinary(zone));
    (void)ec;
    return std::string(buffer, end);
}

std::optional<DateTime> DateTime::FromBinaryText(std::string_view text, const LocalClock& zone) {
    std::int64_t binary = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // The whole text must be consumed: "12x" stops early at ptr and is refused, and a number too
    // large for 64 bits sets ec.
    if (text.empty() || ec != std::errc{} || ptr != text.data() + text.size()) return std::nullopt;
    return FromBinary(binary, zone);
}

std::string DateTime::ToIsoText() const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buffer;
}

}  // namespace platform
