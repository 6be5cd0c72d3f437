/*
 * Builds the recall timeline from two stored logs and answers questions about single spins. Read
 * decodes both logs, has SpinRow work out what each spin shows, sorts the rows oldest first,
 * numbers the free spins in one forward pass, and stores the result reversed. SpinRow relies on
 * WindowOf, PayingLines and ScatterPays, which keep no state and can be called alone. Verify
 * stands apart from the timeline and replays one record.
 */
#include "rules/GameRecall.h"

#include <algorithm>
#include <tuple>

#include "persistence/MedalJournal.h"
#include "persistence/MeterPayload.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/MoneyRules.h"
#include "rules/PayData.h"
#include "rules/SpinReplay.h"

namespace {

constexpr int kBonus = ToInt(SYMBOL_TYPE::BONUS);
constexpr int kFreeSpin = ToInt(SYMBOL_TYPE::FREE_SPIN);
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);

// A place in the one timeline of both logs: (spin, 0, 0) for a spin,
// (afterSpin, 1, journal sequence) for a journal entry.
using Order = std::tuple<std::int64_t, int, std::int64_t>;

}  // namespace

// An empty text from ReplaySpin means that every figure agreed. The forced flag is looked at only
// after that, so a forced record that differs is still a Mismatch.
RecallVerdict GameRecall::Verify(const SpinRecord& record) {
    if (!record.drawState || !record.sharedState) return {RecallCheck::NotReplayable, {}};
    std::string differs = ReplaySpin(record);
    if (!differs.empty()) return {RecallCheck::Mismatch, std::move(differs)};
    return {record.forced ? RecallCheck::Forced : RecallCheck::Verified, {}};
}

std::array<int, 15> GameRecall::WindowOf(const std::array<int, 5>& stops, bool freeSpin) {
    int at[PayData::REEL_NUM];
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) at[reel] = stops[static_cast<std::size_t>(reel)];
    int grid[PayData::WINDOW_ROW_NUM][PayData::REEL_NUM];
    PayData::FillWindow(at, freeSpin, grid);
    std::array<int, 15> window{};
    for (int row = 0; row < PayData::WINDOW_ROW_NUM; ++row) {
        // Flat index, bottom row first: row 2 on reel 3 lands in cell 13.
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) window[static_cast<std::size_t>(row * 5 + reel)] = grid[row][reel];
    }
    return window;
}

std::vector<RecallLine> GameRecall::PayingLines(const std::array<int, 15>& judged) {
    std::vector<RecallLine> lines;
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        std::array<int, 5> cells{};
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
            // The line table gives the row that line k crosses on each reel, so the five cells
            // come out in reel order, as the run evaluation takes them.
            cells[static_cast<std::size_t>(reel)] = judged[static_cast<std::size_t>(PayData::lineTable[k][reel] * 5 + reel)];
        }
        const LineRun run = Lottery::EvaluateLineRun(cells);
        const int pay = Lottery::LinePay(run);
        if (pay >= 1) lines.push_back({k + 1, run.symbol, run.length, pay});
    }
    return lines;
}

// Position does not matter here: the count runs over all 15 cells, and a symbol whose count pays
// nothing gets no entry.
std::vector<RecallScatter> GameRecall::ScatterPays(const std::array<int, 15>& window) {
    std::vector<RecallScatter> pays;
    for (int symbol : {kBonus, kFreeSpin}) {
        const int count = static_cast<int>(std::count(window.begin(), window.end(), symbol));
        const int pay = Lottery::ScatterPay(symbol, count);
        if (pay > 0) pays.push_back({symbol, count, pay});
    }
    return pays;
}

namespace {

// The window is settled first because the grown wilds, the free spin fallback and the scatter pays
// all read it. Bet and win are filled before any early return, so a row without known lines still
// shows them.
RecallSpin SpinRow(const SpinRecord& r) {
    RecallSpin s;
    s.record = r;
    s.freeSpin = r.spinState == static_cast<int>(SPIN_STATE::FREE);
    s.window = r.window ? *r.window : GameRecall::WindowOf(r.stops, s.freeSpin);
    if (r.judged) {
        // A wild that landed by itself is wild in both windows and is not marked.
        for (std::size_t c = 0; c < s.window.size(); ++c) s.grownWild[c] = (*r.judged)[c] == kWild && s.window[c] != kWild;
    }
    s.totalBet = s.freeSpin ? static_cast<double>(r.lineBet * static_cast<float>(PayData::LINE_NUM)) : r.stake;
    s.win = SettleMoney(Lottery::WinAmount(r.lineBet, r.totalScore));  // to the cent, as it was shown
    // The recorded flag wins; counting scatters serves only records without one.
    s.freeSpinsWon = r.freeSpinsWon.value_or(std::count(s.window.begin(), s.window.end(), kFreeSpin) >= 3);
    // Lines from the judged window; an older record has only the raw one,
    // which tells the truth unless a wild grew. Either way the lines are
    // shown only when they make up the recorded score.
    // A cell that is no symbol (a damaged record) has no pay to look up.
    const std::array<int, 15>& judged = r.judged ? *r.judged : s.window;
    const auto symbol = [](int c) { return c >= 0 && c < ToInt(SYMBOL_TYPE::MAX); };
    // Both windows are checked since the judged one feeds the line pays and the raw one the
    // scatter pays. One bad cell leaves the lines unknown.
    if (!std::all_of(judged.begin(), judged.end(), symbol) || !std::all_of(s.window.begin(), s.window.end(), symbol)) {
        s.linesKnown = false;
        return s;
    }
    s.lines = GameRecall::PayingLines(judged);
    s.scatters = GameRecall::ScatterPays(s.window);
    int score = 0;
    for (const RecallLine& l : s.lines) score += l.pay;
    for (const RecallScatter& p : s.scatters) score += p.pay;
    // Line pays of 5 and 20 with a scatter pay of 10 make 35: a recorded score of 35 keeps the
    // lists, any other empties both.
    s.linesKnown = score == r.totalScore;
    if (!s.linesKnown) {
        s.lines.clear();
        s.scatters.clear();
    }
    return s;
}

}  // namespace

GameRecall GameRecall::Read(const platform::KeyValueStore& store) {
    GameRecall recall;
    struct Placed {
        Order order;
        RecallEntry entry;
    };
    std::vector<Placed> timeline;
    const auto spins = store.ReadRecords(SpinHistory::kLog, SpinHistory::kKeep);
    const auto journal = store.ReadRecords(MedalJournal::kLog, MedalJournal::kKeep);
    timeline.reserve(spins.size() + journal.size());
    for (const auto& stored : spins) {
        auto r = MeterPayload::ReadSpin(stored.payload);
        if (!r) {
            platform::Log::Warning("GameRecall: spin record " + std::to_string(stored.sequence) + " is unreadable; not shown");
            ++recall.skipped_;
            continue;
        }
        // The store's sequence replaces whatever the payload held, so the record and its sort key
        // agree.
        r->sequence = stored.sequence;
        Placed p{{stored.sequence, 0, 0}, {}};
        p.entry.kind = RecallEntry::Kind::Spin;
        p.entry.spin = SpinRow(*r);
        timeline.push_back(std::move(p));
    }
    for (const auto& stored : journal) {
        auto r = MeterPayload::ReadJournal(stored.payload);
        if (!r) {
            platform::Log::Warning("GameRecall: journal record " + std::to_string(stored.sequence) + " is unreadable; not shown");
            // Counts unreadable records only; a mark left out below is not counted.
            ++recall.skipped_;
            continue;
        }
        // Marks move no medals: the recall shows what changed the balance.
        if (IsMark(r->cause)) continue;
        r->sequence = stored.sequence;
        // An entry naming spin 41 gets (41, 1, n), which sorts after spin 41 at (41, 0, 0) and
        // before spin 42.
        Placed p{{r->afterSpin, 1, stored.sequence}, {}};
        p.entry.kind = RecallEntry::Kind::Journal;
        p.entry.journal = *r;
        timeline.push_back(std::move(p));
    }
    std::stable_sort(timeline.begin(), timeline.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });

    // The series, oldest first: each free spin's number follows the spin
    // before it; a series whose start is older than the kept records has
    // no known numbers.
    RecallSpin* previous = nullptr;
    // `previous` points into the timeline, so the vector must not grow or be reordered during this
    // pass. Journal entries leave it alone, so they never break a series.
    for (Placed& p : timeline) {
        if (p.entry.kind == RecallEntry::Kind::Journal) {
            // The number of the last free spin before the total is the series' length; it stays 0
            // when the numbering is unknown.
            if (p.entry.journal.cause == MedalCause::FreeSpinSeries && previous && previous->freeSpin) {
                p.entry.seriesSpins = previous->freeSpinNumber;
            }
            continue;
        }
        RecallSpin& s = p.entry.spin;
        if (s.freeSpin) {
            if (!previous) {
                s.freeSpinNumber = 0;
            } else if (!previous->freeSpin) {
                s.freeSpinNumber = 1;
            } else if (previous->record.freeSpinsLeft > 0 || previous->freeSpinsWon) {
                // Spins left, or a retrigger on the last one, continue the series. An unknown
                // number stays 0 to its end instead of restarting at a false 1.
                s.freeSpinNumber = previous->freeSpinNumber > 0 ? previous->freeSpinNumber + 1 : 0;
            } else {
                s.freeSpinNumber = 1;  // the last series ended; a new award started this one
            }
            // The third spin with 7 left gives 10; a retrigger raises the count from there on.
            if (s.freeSpinNumber > 0) s.freeSpinCount = s.freeSpinNumber + s.record.freeSpinsLeft;
        }
        // What the spin before this one won: the series' first spin leaves
        // one fewer than the award.
        if (previous && previous->freeSpinsWon && !previous->freeSpin && s.freeSpin) {
            // Written back to the earlier row: a first free spin with 9 left means 10 were
            // awarded. Until that spin exists the award stays 0.
            previous->freeSpinsAwarded = s.record.freeSpinsLeft + 1;
        }
        if (s.freeSpin && s.freeSpinsWon) s.freeSpinsAwarded = Lottery::kRetriggerFreeSpins;
        previous = &s;
    }

    recall.entries_.reserve(timeline.size());
    // Moves the entries out, newest first; the timeline is spent afterwards.
    for (auto it = timeline.rbegin(); it != timeline.rend(); ++it) recall.entries_.push_back(std::move(it->entry));
    return recall;
}

std::size_t GameRecall::PageCount(std::size_t pageSize) const {
    if (pageSize == 0 || entries_.empty()) return 1;
    // Rounds up: 13 entries at 6 a page give (13 + 5) / 6 = 3 pages.
    return (entries_.size() + pageSize - 1) / pageSize;
}

std::span<const RecallEntry> GameRecall::Page(std::size_t page, std::size_t pageSize) const {
    if (pageSize == 0) return {};
    const std::size_t first = page * pageSize;
    if (first >= entries_.size()) return {};
    // The last page may be short: page 2 of 13 entries starts at 12 and holds one. The span views
    // entries_, so it is valid only while this recall lives unchanged.
    return std::span<const RecallEntry>(entries_).subspan(first, std::min(pageSize, entries_.size() - first));
}
