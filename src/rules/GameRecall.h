#pragma once
// The game recall: the spins of the spin history and the entries of the
// medal journal as one timeline, newest first, in pages, for the recall
// screen. It reads a store and never writes to it, so opening the screen
// can neither change nor lose anything the player owns.
//
// What each spin row knows beyond its record:
//  - the window the reels showed: the record's, or the five stops read on
//    the strips of the spin's state when an older record kept none, and
//    the cells its grown wilds covered;
//  - its winning lines, worked out with the rules' own functions from the
//    judged window (wilds expanded and held) and the scatter pays from the
//    raw window; an older record without the judged window falls back to
//    the raw one, and the lines are shown only when they add up to the
//    recorded score (else the win is shown without lines);
//  - in a free spin series, its number and the series' length as known at
//    that spin; on a spin that won free spins, the count awarded (read from
//    the series' first spin; 10 for a retrigger).
// Journal rows carry their cause, amount and balances; a free spin series
// total also the number of spins it paid for.
//
// Order: a spin goes where its sequence puts it and a journal entry right
// after the spin it names (afterSpin), as the meter audit orders them.
// Unreadable records are skipped with a log line.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "persistence/JournalRecord.h"
#include "persistence/SpinRecord.h"
#include "platform/store/KeyValueStore.h"

// One paying line: its shown number (1 to 25), the run's symbol and length
// and what it paid in multiples of the bet per line.
struct RecallLine {
    int line = 0;
    int symbol = 0;
    int length = 0;
    int pay = 0;
};

// A pay by count anywhere in the window (BONUS, FREE_SPIN).
struct RecallScatter {
    int symbol = 0;
    int count = 0;
    int pay = 0;
};

struct RecallSpin {
    SpinRecord record;
    std::array<int, 15> window{};  // [row * 5 + reel], row 0 the bottom row
    // Cells a grown wild covered (the judged window's wild over another
    // symbol), which the reels showed as wilds; none for older records.
    std::array<bool, 15> grownWild{};
    bool freeSpin = false;
    double totalBet = 0.0;  // the stake of a paid spin; bet per line times the lines in a free spin
    double win = 0.0;       // the spin's own win to the cent (in a series it goes to the series total)
    bool linesKnown = false;
    std::vector<RecallLine> lines;
    std::vector<RecallScatter> scatters;
    bool freeSpinsWon = false;  // three or more scatters: an award, or a retrigger in a series
    int freeSpinsAwarded = 0;   // the spins it won; 0 when not known (the award is not drawn yet)
    int freeSpinNumber = 0;     // in a series: 1 for its first spin; 0 when not known
    int freeSpinCount = 0;      // in a series: its spins as known at this one (0: not known)
};

// Whether a spin's record is what the rules decide again from the draw it
// recorded (ReplaySpin): the player's evidence that the outcome was drawn
// when the spin started and not written afterwards.
enum class RecallCheck {
    Verified,       // decided again, every figure agrees
    Forced,         // the debug panel forced its stops: agrees, but was not drawn
    NotReplayable,  // written before records kept the generators' state
    Mismatch,       // decided again, something differs (see the detail)
};
struct RecallVerdict {
    RecallCheck check = RecallCheck::NotReplayable;
    std::string detail;  // what differs, for a mismatch
};

struct RecallEntry {
    enum class Kind { Spin, Journal };
    Kind kind = Kind::Spin;
    RecallSpin spin;        // Kind::Spin
    JournalRecord journal;  // Kind::Journal
    int seriesSpins = 0;    // a free spin series total: the spins it paid for (0: not known)

    platform::DateTime Time() const { return kind == Kind::Spin ? spin.record.time : journal.time; }
    double BalanceBefore() const { return kind == Kind::Spin ? spin.record.balanceBefore : journal.balanceBefore; }
    double BalanceAfter() const { return kind == Kind::Spin ? spin.record.balanceAfter : journal.balanceAfter; }
};

class GameRecall {
public:
    static constexpr std::size_t kPageSize = 6;

    GameRecall() = default;
    // Everything the store keeps of both logs (the newest 1,000 of each).
    static GameRecall Read(const platform::KeyValueStore& store);

    // Newest first.
    const std::vector<RecallEntry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }
    // Pages of `pageSize` entries; an empty recall has one (empty) page.
    std::size_t PageCount(std::size_t pageSize = kPageSize) const;
    // The entries of page `page` (0 newest); past the last page, none.
    std::span<const RecallEntry> Page(std::size_t page, std::size_t pageSize = kPageSize) const;
    // Records that could not be read and are not shown.
    std::size_t Skipped() const { return skipped_; }

    // The paying lines of a judged window and the scatter pays of a raw
    // one, as the rules pay them. Exposed for tests and tools.
    static std::vector<RecallLine> PayingLines(const std::array<int, 15>& judged);
    static std::vector<RecallScatter> ScatterPays(const std::array<int, 15>& window);
    // Decides the spin of `record` again on a scratch store (nothing the
    // game holds is read or written); a few tens of microseconds.
    static RecallVerdict Verify(const SpinRecord& record);
    // The raw window of `stops` on the normal or the free spin strips.
    static std::array<int, 15> WindowOf(const std::array<int, 5>& stops, bool freeSpin);

private:
    std::vector<RecallEntry> entries_;
    std::size_t skipped_ = 0;
};
