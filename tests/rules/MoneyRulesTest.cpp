// Balance rounding and ceiling, and amount texts independent of the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "rules/MoneyRules.h"
#include "support/CommaLocale.h"

namespace {

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 cents are true halves and go to the even
// 12 and 38. NaN needs its own row because it compares false with everything, so a plain
// comparison with the ceiling would let it through.
TEST(MoneyRulesTest, RoundsToCentsWithHalvesToEvenAndCaps) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {0.125, 0.12},  {0.375, 0.38},  {0.0025, 0.0},  {999.9, 999.9},  {1249.75, 1249.75},
        {-0.25, -0.25}, {99999.99, 99999.99},           {999999999999.98, 999999999999.98},
        {999999999999.99, kMoneyCeiling},               {1e13, kMoneyCeiling},
        {std::numeric_limits<double>::infinity(), kMoneyCeiling},
        {std::numeric_limits<double>::quiet_NaN(), kMoneyCeiling},
    };
    for (const Case& c : cases) EXPECT_EQ(SettleMoney(c.in), c.out) << c.in;
}

// CreditText counts in cents: 1.75 gives 175, and the half in 12.5 goes to 12.
TEST(MoneyRulesTest, TextsUseAFullStopAndEvenHalves) {
    EXPECT_EQ(MedalText(0.16f), "0.16");
    EXPECT_EQ(MedalText(4.0), "4.00");
    EXPECT_EQ(MedalText(kMoneyCeiling), "999999999999.99");
    EXPECT_EQ(CreditText(0.07f), "7");
    EXPECT_EQ(CreditText(1.75f), "175");
    EXPECT_EQ(CreditText(0.125), "12");
    EXPECT_EQ(GroupedIntText(25), "25");
    EXPECT_EQ(GroupedIntText(1000), "1,000");
    EXPECT_EQ(GroupedIntText(-1234567), "-1,234,567");
}

TEST(MoneyRulesTest, TextsIgnoreACommaDecimalLocale) {
    const CommaLocale locale;
    if (locale.Name().empty()) GTEST_SKIP() << "no locale with a comma decimal point on this machine";
    ASSERT_TRUE(std::setlocale(LC_ALL, locale.Name().c_str()));
    EXPECT_EQ(MedalText(1234.5), "1234.50");
    EXPECT_EQ(CreditText(0.125), "12");
    EXPECT_EQ(GroupedIntText(1000), "1,000");
    // The locale belongs to the whole process, so it is put back for the tests that follow. The
    // checks above are EXPECTs, which don't return early and so can't skip this line.
    std::setlocale(LC_ALL, "C");
}

}  // namespace
