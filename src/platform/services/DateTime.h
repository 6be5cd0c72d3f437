#pragma once
// A local date-time: ticks of 100 ns since 0001-01-01 00:00 on the local
// wall clock, in the range 0001-01-01 to 9999-12-31 23:59:59.9999999.
//
// The save format keeps a date-time as the decimal text of a signed 64-bit
// number: bit 63 set marks a local time, the low 62 bits hold the moment
// converted to UTC (ticks since 0001-01-01 UTC), so the text reads negative.
// ToBinaryText/FromBinaryText convert with the time zone of a LocalClock;
// reading gives local time in that zone, whatever zone wrote it.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/time/TimeSpan.h"

namespace platform {

class LocalClock;

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;  // the earliest representable time
    constexpr explicit DateTime(std::int64_t ticks) : ticks_(Clamp(ticks)) {}
    // From calendar fields (proleptic Gregorian); out-of-range fields are the
    // caller's error and are not normalised.
    static DateTime FromLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static constexpr DateTime MinValue() { return DateTime(); }
    static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }

    constexpr std::int64_t Ticks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks_ / TimeSpan::kTicksPerSecond % 60); }

    // Arithmetic stays within MinValue..MaxValue.
    DateTime AddMinutes(std::int64_t minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    constexpr DateTime operator+(TimeSpan span) const { return DateTime(Saturate(ticks_, span.Ticks())); }
    constexpr DateTime operator-(TimeSpan span) const { return DateTime(Saturate(ticks_, -span.Ticks())); }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The save format's text, for this local time in `zone`'s time zone.
    std::string ToBinaryText(const LocalClock& zone) const;
    // Reads a save format text back as local time in `zone`'s time zone.
    // Texts of UTC and unspecified date-times (bits 63 and 62 clear, or bit
    // 62 set) are read too. No value for a text that is not a 64-bit integer.
    static std::optional<DateTime> FromBinaryText(std::string_view text, const LocalClock& zone);
    // The same two conversions on the number itself.
    std::int64_t ToBinary(const LocalClock& zone) const;
    static DateTime FromBinary(std::int64_t binary, const LocalClock& zone);

    // "2026-12-23 08:30:00", for logs and records.
    std::string ToIsoText() const;

private:
    static constexpr std::int64_t Clamp(std::int64_t t) { return t < 0 ? 0 : (t > kMaxTicks ? kMaxTicks : t); }
    static constexpr std::int64_t Saturate(std::int64_t a, std::int64_t b) {
        std::int64_t r = 0;
        if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMaxTicks : 0;
        return r;
    }

    std::int64_t ticks_ = 0;
};

}  // namespace platform
