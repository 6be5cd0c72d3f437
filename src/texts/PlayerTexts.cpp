/*
 * Looks a text up by id and language, then fills in its values; a refused id or language comes
 * back as nullopt before any formatting. Dates are built without the tables.
 */
#include "texts/PlayerTexts.h"

#include <cstdio>

std::optional<std::string_view> PlayerText(TextId id, int language) {
    if (id >= TextId::Count) return std::nullopt;
    if (language == 0) return texts_detail::Japanese(id);
    if (language == 1) return texts_detail::English(id);
    return std::nullopt;
}

std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A mark is exactly three characters with one digit, so ten values are the limit and {10}
        // is copied as it stands.
        if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '0' && pattern[i + 1] <= '9' &&
            pattern[i + 2] == '}') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '0');
            if (n < values.size()) {
                out += *(values.begin() + n);
                // With ++i this passes the three characters of the mark; the value goes to out
                // only, so a {1} inside it is not replaced.
                i += 2;
                continue;
            }
        }
        out += pattern[i];
    }
    return out;
}

std::string DateText(int year, int month, int day, int language) {
    static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[32];
    // The month test guards the index into kMonths: month 13 in English comes out as 2027/13/04.
    if (language == 1 && month >= 1 && month <= 12) {
        std::snprintf(text, sizeof text, "%d %s %04d", day, kMonths[month - 1], year);
    } else {
        std::snprintf(text, sizeof text, "%04d/%02d/%02d", year, month, day);
    }
    return text;
}

std::optional<std::string> PlayerText(TextId id, int language, std::initializer_list<std::string_view> values) {
    auto pattern = PlayerText(id, language);
    if (!pattern) return std::nullopt;
    return FormatText(*pattern, values);
}
