#pragma once
// The one reader of money texts, for the save store's money keys and the
// money fields of the spin and journal records alike, so a balance that
// one of them takes the other takes too.
//
// Accepted: what the game writes ("1000.00", "-0.45") and what a C-locale
// decimal reader takes of a plain number: surrounding white space, an
// optional sign, digits, an optional decimal point and decimals ("  12.5 ",
// "+7", "3.", ".25"). Refused, whatever a more liberal reader might make of
// them: an empty text, exponents ("1e3"), thousands separators
// ("1,000.00"), a decimal comma, hexadecimal, infinities, NaN, a value too
// large for a double, and anything after the number. A refused text is not
// a number; what the caller then reads (the key's absent value, or the
// balance recovered from the records) is its own rule.
#include <optional>
#include <string_view>

namespace MoneyParser {

std::optional<double> Parse(std::string_view text);

}  // namespace MoneyParser
