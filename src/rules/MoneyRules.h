#pragma once
// The balance arithmetic shared by the controller's SetMoney/PlusMoney and by
// the rules object when no controller is attached, so both settle a balance
// to the same cent.

// Largest balance the game holds or stores.
inline constexpr double kMoneyCeiling = 999999999999.99;

// `value` rounded to two decimals with halves to the even neighbour
// (scaled by 100 and rounded to nearest-even), or kMoneyCeiling when `value`
// is not below it (NaN included, so a bad amount can never poison the
// balance with a NaN).
double SettleMoney(double value);
