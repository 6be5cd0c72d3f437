#pragma once
// One change of the medal balance outside a spin's own settlement.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/services/DateTime.h"

enum class MedalCause {
    FreeSpinSeries,  // a free spin series credited at its end
    BonusGame,       // the bonus panel game's multiplier
    Jackpot,         // MINI, MEGA or GIGA
    TimeBonus,       // the half-hourly free medals
    RewardedVideo,   // medals for watching a video
    Reset,           // the debug reset erased the save: the balance reads fresh
    Debug,           // a debug tool changed the balance
    // Marks: they move no medals, and are kept as the causes later free
    // medals need (MedalCauses).
    VideoStart,      // a rewarded video was started; its reward may follow once
    GlassPick,       // the glass game of a darts mode was picked (grade: the bonus game it won, 0 none)
    Checkpoint,      // what a save from before the marks held, accepted once as it was
    MAX
};

// Stable texts stored in the journal ("free_spin_series", ...).
std::string_view MedalCauseText(MedalCause cause);
std::optional<MedalCause> MedalCauseFromText(std::string_view text);

// Whether the entry is a mark (moves no medals).
constexpr bool IsMark(MedalCause cause) {
    return cause == MedalCause::VideoStart || cause == MedalCause::GlassPick || cause == MedalCause::Checkpoint;
}

// The optional figures a mark carries.
struct JournalDetail {
    std::optional<int> grade;        // glass pick, checkpoint: the bonus game grade won and not yet played
    std::optional<int> rewardsOwed;  // checkpoint: rewarded videos reported and not yet paid
    std::optional<int> dartsStage;   // checkpoint: the darts mode stage under way (0 none)
    std::optional<int> glass;        // glass pick: the glass picked (0 to 9), for the audit to check its grade
    // A bonus game or jackpot payment: the generators before the draw that
    // paid it (the bonus rules' own draw and the shared one), and whether
    // that draw was the whole chain from its first panel (on the tables of
    // `grade`) or a jackpot chance alone, so the audit can decide it again.
    std::optional<std::array<std::uint64_t, 4>> bonusDraw;
    std::optional<std::array<std::uint64_t, 4>> bonusShared;
    bool jackpotAlone = false;

    // A checkpoint mark's figures: the bonus game grade, the video rewards
    // and the darts mode stage it accepts.
    static JournalDetail Accepted(int grade, int rewardsOwed, int dartsStage) {
        JournalDetail d;
        d.grade = grade;
        d.rewardsOwed = rewardsOwed;
        d.dartsStage = dartsStage;
        return d;
    }
};

struct JournalRecord {
    std::int64_t sequence = 0;   // given by the store when appended
    std::int64_t afterSpin = 0;  // sequence of the newest spin record when appended (0: none)
    platform::DateTime time;     // local time; stamped on append when left at MinValue
    MedalCause cause = MedalCause::Debug;
    double amount = 0.0;         // signed change: balanceAfter - balanceBefore
    double balanceBefore = 0.0;
    double balanceAfter = 0.0;
    JournalDetail detail;
};
