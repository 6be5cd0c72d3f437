#pragma once
// The balance arithmetic and amount texts shared by the controller's
// SetMoney/PlusMoney and labels and by the rules object, so every place
// settles and writes an amount to the same cent.
#include <string>

#include "persistence/BalanceCeiling.h"

// `value` rounded to two decimals with halves to the even neighbour
// (scaled by 100 and rounded to nearest-even), or kMoneyCeiling when `value`
// is not below it (NaN included, so a bad amount can never poison the
// balance with a NaN).
double SettleMoney(double value);

// Medal text: fixed point with two decimals and a full stop, whatever the
// process locale ("0.16", "4.00").
std::string MedalText(double value);
// Credit text: value x 100 rounded to a whole number, halves to even, plain
// digits ("7" for 0.07, "175" for 1.75).
std::string CreditText(double value);
// Whole number with comma thousands separators ("25", "1,000").
std::string GroupedIntText(long long value);
