/*
 * Translates medal causes to their stored texts and back through one table indexed by the enum's
 * value, so both must keep the same order. Texts already in journals and checkpoints must not
 * change.
 */
#include "persistence/JournalRecord.h"

#include <array>

namespace {

constexpr std::array<std::string_view, static_cast<std::size_t>(MedalCause::MAX)> kCauseTexts = {
    "free_spin_series", "bonus_game", "jackpot", "time_bonus", "rewarded_video", "reset", "debug",
    "video_start",      "glass_pick", "checkpoint"};

}  // namespace

std::string_view MedalCauseText(MedalCause cause) {
    const auto i = static_cast<std::size_t>(cause);
    return i < kCauseTexts.size() ? kCauseTexts[i] : "unknown";
}

std::optional<MedalCause> MedalCauseFromText(std::string_view text) {
    for (std::size_t i = 0; i < kCauseTexts.size(); ++i) {
        if (kCauseTexts[i] == text) return static_cast<MedalCause>(i);
    }
    return std::nullopt;
}
