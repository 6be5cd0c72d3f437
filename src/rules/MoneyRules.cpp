#include "rules/MoneyRules.h"

#include <cfenv>
#include <cmath>

double SettleMoney(double value) {
    if (!(value < kMoneyCeiling)) return kMoneyCeiling;
    // nearbyint honours the current rounding mode; the game never changes it
    // from the default round-to-nearest-even.
    return std::nearbyint(value * 100.0) / 100.0;
}
