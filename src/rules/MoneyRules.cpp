/*
 * Rounds balances to the cent and turns amounts into text. The text functions format the value
 * they are given and do not settle it first, so a caller wanting the ceiling applied calls
 * SettleMoney beforehand.
 */
#include "rules/MoneyRules.h"

#include <charconv>
#include <cmath>
#include <system_error>

double SettleMoney(double value) {
    // Negated because every comparison with NaN is false: NaN lands here too, where a plain >=
    // would let it through.
    if (!(value < kMoneyCeiling)) return kMoneyCeiling;
    // nearbyint honours the current rounding mode; the game never changes it
    // from the default round-to-nearest-even.
    return std::nearbyint(value * 100.0) / 100.0;
}

std::string MedalText(double value) {
    char buffer[64];
    // to_chars never looks at the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // An amount too long for the buffer, such as 1e300, takes this exit.
    if (result.ec != std::errc{}) return "0.00";
    return std::string(buffer, result.ptr);
}

std::string CreditText(double value) {
    const double credits = std::nearbyint(value * 100.0);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, credits, std::chars_format::fixed, 0);
    if (result.ec != std::errc{}) return "0";
    return std::string(buffer, result.ptr);
}

std::string GroupedIntText(long long value) {
    char digits[32];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    std::string_view text(digits, static_cast<std::size_t>(result.ptr - digits));
    std::string out;
    // The sign is set aside so that only digits are counted; otherwise -123 would become "-,123".
    if (!text.empty() && text.front() == '-') {
        out.push_back('-');
        text.remove_prefix(1);
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // With 1234567 the remaining length is 6 at i = 1 and 3 at i = 4, giving 1,234,567.
        if (i > 0 && (text.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(text[i]);
    }
    return out;
}
