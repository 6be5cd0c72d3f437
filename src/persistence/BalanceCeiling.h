#pragma once
// The largest medal balance the game holds, shows or stores. Every cap of
// the balance (settling, the money text of the save, the balance label, the
// meter audit) is this one value.
inline constexpr double kMoneyCeiling = 999999999999.99;
