/*
 * Checks date arithmetic and the signed 64-bit text form in which a local time is saved. Writing
 * converts local time to UTC using a clock's offset, and reading converts back with the clock
 * given then, so the same text can show different local times. Fixed clocks supply known offsets;
 * the last test compares the system clock with one of them.
 */
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <time.h>

#include "platform/services/FixedLocalClock.h"
#include "platform/services/SystemLocalClock.h"

namespace platform {
namespace {

constexpr std::int64_t kJst = 9 * 3600;

TEST(DateTimeTest, KnownValueOfTheSaveText) {
    // 12:00 in Tokyo is 03:00 UTC; the local flag makes the text negative.
    const FixedLocalClock tokyo(DateTime(), kJst);
    const DateTime noon = DateTime::FromLocal(2024, 1, 1, 12, 0, 0);
    // 03:00 UTC on that day is 638396748000000000 ticks. Setting bit 63 as the local flag
    // subtracts 2^63 when read as signed, which gives this number.
    EXPECT_EQ(noon.ToBinaryText(tokyo), "-8584975288854775808");
    EXPECT_EQ(DateTime::FromLocal(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // Read in another zone, the same moment shows that zone's local time.
    const FixedLocalClock london(DateTime(), 0);
    auto back = DateTime::FromBinaryText("-8584975288854775808", london);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToIsoText(), "2024-01-01 03:00:00");
}

TEST(DateTimeTest, RoundTripsAcrossTheRange) {
    const FixedLocalClock zones[] = {FixedLocalClock(DateTime(), kJst), FixedLocalClock(DateTime(), -5 * 3600),
                                     FixedLocalClock(DateTime(), 0)};
    // The ends of the range are the hard cases: 03:00 on the first day is 18:00 of the day before
    // in UTC at +9 hours, below the smallest date, and the largest date at -5 hours lies beyond
    // the top. Both must come back unchanged. The last value carries a fraction of a second.
    const DateTime times[] = {DateTime::FromLocal(2026, 12, 23, 8, 30, 15), DateTime::FromLocal(2000, 2, 29, 23, 59, 59),
                              DateTime::MinValue(), DateTime::FromLocal(1, 1, 1, 3), DateTime::MaxValue(),
                              DateTime(DateTime::FromLocal(2024, 6, 1).Ticks() + 1234567)};
    for (const auto& zone : zones) {
        for (DateTime t : times) {
            const std::string text = t.ToBinaryText(zone);
            EXPECT_EQ(text.front(), '-') << t.ToIsoText();
            auto back = DateTime::FromBinaryText(text, zone);
            ASSERT_TRUE(back) << text;
            EXPECT_EQ(back->Ticks(), t.Ticks()) << t.ToIsoText() << " " << text;
        }
    }
}

TEST(DateTimeTest, TextsThatAreNotNumbersReadNothing) {
    const FixedLocalClock zone;
    // Trailing letters, a leading space and a number too large for 64 bits are refused as a whole,
    // not read in part.
    for (const char* text : {"", "abc", "12x", "99999999999999999999", " 1"}) {
        EXPECT_FALSE(DateTime::FromBinaryText(text, zone)) << text;
    }
    // A UTC (bit 62) and an unspecified value are read too.
    const std::int64_t ticks = DateTime::FromLocal(2024, 1, 1, 3).Ticks();
    const FixedLocalClock tokyo(DateTime(), kJst);
    // Bit 62 marks UTC, so 03:00 gains Tokyo's nine hours. Without a flag the ticks are taken as
    // they stand.
    EXPECT_EQ(DateTime::FromBinary(ticks | (1ll << 62), tokyo).ToIsoText(), "2024-01-01 12:00:00");
    EXPECT_EQ(DateTime::FromBinary(ticks, tokyo).ToIsoText(), "2024-01-01 03:00:00");
}

TEST(DateTimeTest, SpansAndArithmetic) {
    const DateTime noon = DateTime::FromLocal(2026, 12, 23, 12, 0, 0);
    const DateTime later = noon.AddMinutes(30);
    EXPECT_EQ(later.ToIsoText(), "2026-12-23 12:30:00");
    const TimeSpan left = later - (noon + TimeSpan::FromSeconds(1));
    EXPECT_EQ(left.TotalSeconds(), 1799.0);
    EXPECT_EQ(left.Minutes(), 29);
    EXPECT_EQ(left.Seconds(), 59);
    // The clock set back by more than an hour: components drop the hours.
    const TimeSpan far = later - (noon - TimeSpan::FromMinutes(75));
    EXPECT_EQ(far.Hours(), 1);
    EXPECT_EQ(far.Minutes(), 45);
    // Arithmetic past either end stops at the limit and does not wrap around.
    EXPECT_EQ(DateTime::MaxValue().AddMinutes(1), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromMinutes(1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromLocal(2024, 2, 29).Day(), 29);
    EXPECT_EQ(DateTime::FromLocal(2024, 2, 29).Month(), 2);
    EXPECT_LT(noon, later);
}

TEST(DateTimeTest, SystemClockFollowsTheProcessTimeZone) {
    const char* old = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned; old then serves just to
    // tell whether TZ was set.
    const std::string saved = old ? old : "";
    setenv("TZ", "Asia/Tokyo", 1);
    tzset();
    const SystemLocalClock clock;
    const DateTime noon = DateTime::FromLocal(2024, 1, 1, 12, 0, 0);
    const std::string text = noon.ToBinaryText(clock);
    const FixedLocalClock fixedTokyo(DateTime(), kJst);
    // Asked while TZ is still Tokyo. Without zone data the offset is not nine hours, and the
    // comparison would mean nothing.
    const bool haveZoneData = clock.UtcOffsetAtUtc(0) == kJst;
    // Restored before the skip and the check, so that leaving the test early cannot pass Tokyo
    // time on to later tests.
    if (old) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
    tzset();
    if (!haveZoneData) GTEST_SKIP() << "no Asia/Tokyo zone data";
    EXPECT_EQ(text, noon.ToBinaryText(fixedTokyo));
}

}  // namespace
}  // namespace platform
