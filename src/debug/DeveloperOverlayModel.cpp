/*
 * Turns live game state into plain text and numbers for a debug display, without drawing anything.
 * The free functions each take one source and return a fresh copy, so a caller can hold the result
 * while the game moves on. The recorder alone keeps state between calls: its Tick writes two
 * parallel rings that share one write position, and the getters unroll them into oldest-first
 * lists.
 */
#include "debug/DeveloperOverlayModel.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <system_error>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "rules/Lottery.h"
#include "rules/ReelAoriPattern.h"
#include "rules/SYMBOL_TYPE.h"

namespace {

// The position in the table is the symbol's value, so value 3 reads "BULL". Keep the entries in
// the order of the values.
constexpr const char* kSymbolNames[] = {"BONUS", "FREE_SPIN", "WILD", "BULL",       "DARTS",      "SHIRT",
                                        "COCKTAIL", "18",     "19",   "20",         "DARTS_BOARD"};

constexpr const char* kTeaseNames[] = {
    "NORMALROTATE",      "PAT_3_4_5",        "PAT_4_5",          "PAT_5",             "PAT_HASAMI_3",
    "PAT_HASAMI_3_4",    "WILD_SLOW",        "DARTS_PAT_2",      "DARTS_PAT_3",       "DARTS_PAT_4",
    "DARTS_PAT_5",       "DARTS_PAT_2_3",    "DARTS_PAT_2_4",    "DARTS_PAT_2_5",     "DARTS_PAT_3_4",
    "DARTS_PAT_3_5",     "DARTS_PAT_4_5",    "DARTS_PAT_2_3_4",  "DARTS_PAT_2_3_5",   "DARTS_PAT_3_4_5",
    "DARTS_PAT_2_4_5",   "DARTS_PAT_2_3_4_5", "RVERSE_STOP",     "FREEDOME_AORI",     "PAT_SLOW_4_AORI",
    "PAT_SLOW_4_5_AORI", "PAT_HIGH_4_AORI",  "PAT_HIGH_4_5_AORI", "PAT_KAKUTEI_FREESPIN",
};
// Stops the build when a tease pattern is added without a name. It compares only the lengths, so a
// changed order must be carried over by hand.
static_assert(std::size(kTeaseNames) == static_cast<std::size_t>(ReelAoriPattern::MAX));

// Always two decimals: 12.5 becomes "12.50". snprintf cuts a text that is too long for the buffer
// instead of writing past it.
std::string Amount(double value) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}

// The separator goes before each value but the first, so 4, 0, 7 becomes "4, 0, 7" and n = 0 gives
// an empty string.
std::string Ints(const int* values, std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s += (i ? ", " : "") + std::to_string(values[i]);
    return s;
}

}  // namespace

// Accepts any int. ReadSpinFacts relies on this when it passes -1 for a win without a type and
// gets "?".
const char* SymbolName(int symbol) {
    return symbol >= 0 && symbol < static_cast<int>(std::size(kSymbolNames)) ? kSymbolNames[symbol] : "?";
}

// ---- frame times -------------------------------------------------------------------

void FrameTimeRecorder::Tick(platform::Engine& engine, double, double unscaledDt) {
    const auto fixed = static_cast<std::int64_t>(engine.time().fixedStepCount());
    // The engine's count is a running total, so a frame's steps are the difference from the
    // previous Tick: 100 then 103 records 3. The first Tick has nothing to compare with and
    // records 0.
    const std::int64_t steps = lastFixedSteps_ < 0 ? 0 : fixed - lastFixedSteps_;
    lastFixedSteps_ = fixed;
    // The unscaled time gives the real frame length whatever the game's time scale is; 0.02 s is
    // stored as 20 ms.
    ms_[next_] = static_cast<float>(unscaledDt * 1000.0);
    steps_[next_] = static_cast<float>(steps);
    // Both rings must be written before this moves on, because one index serves them both.
    next_ = (next_ + 1) % kFrames;
    count_ = std::min(count_ + 1, kFrames);
}

std::vector<float> FrameTimeRecorder::Ordered(const std::array<float, kFrames>& ring) const {
    std::vector<float> out;
    out.reserve(count_);
    // Until the ring is full this gives slot 0: after 3 frames, (3 + 240 - 3) % 240 = 0. Once full
    // it gives next_, the slot to be overwritten next and so the oldest. Adding kFrames before
    // subtracting keeps the unsigned value from wrapping.
    const std::size_t first = (next_ + kFrames - count_) % kFrames;
    for (std::size_t i = 0; i < count_; ++i) out.push_back(ring[(first + i) % kFrames]);
    return out;
}

std::vector<float> FrameTimeRecorder::Milliseconds() const { return Ordered(ms_); }
std::vector<float> FrameTimeRecorder::FixedSteps() const { return Ordered(steps_); }

float FrameTimeRecorder::AverageMilliseconds() const {
    const auto ms = Milliseconds();
    return ms.empty() ? 0.0f : std::accumulate(ms.begin(), ms.end(), 0.0f) / static_cast<float>(ms.size());
}

float FrameTimeRecorder::LongestMilliseconds() const {
    const auto ms = Milliseconds();
    // With no frames recorded max_element would return end(), which must not be dereferenced.
    return ms.empty() ? 0.0f : *std::max_element(ms.begin(), ms.end());
}

// ---- the current spin ----------------------------------------------------------------

SpinFacts ReadSpinFacts(const Lottery& l) {
    SpinFacts f;
    f.state = l.NowSpinState == static_cast<int>(SPIN_STATE::FREE) ? "free spin" : "normal";
    f.stops = l.reelStopPos;
    for (std::size_t row = 0; row < 3; ++row) {
        // The rules' first index counts rows from the bottom, so window row 0, the top one, comes
        // from index 2.
        for (std::size_t reel = 0; reel < 5; ++reel) f.window[row][reel] = SymbolName(l.zgrCountArry[2 - row][reel]);
    }
    f.totalScore = l.totalScore;
    for (std::size_t i = 0; i < l.bingoList.size(); ++i) {
        // bingoList decides how many wins are listed. If a parallel list is shorter, the win still
        // appears, as "?" x0, instead of reading past the end.
        const int type = i < l.typeList.size() ? l.typeList[i] : -1;
        const int count = i < l.countList.size() ? l.countList[i] : 0;
        f.wins.push_back("line " + std::to_string(l.bingoList[i] + 1) + ": " + SymbolName(type) + " x" +
                         std::to_string(count));
    }
    if (l.totalScatter > 0) f.wins.push_back("scatters: " + std::to_string(l.totalScatter));

    const int tease = l.reelAoriPattern;
    // A value outside the table is shown as its bare number, without a name.
    const bool known = tease >= 0 && tease < static_cast<int>(std::size(kTeaseNames));
    f.notices = {
        {"tease pattern", std::to_string(tease) + (known ? std::string(" ") + kTeaseNames[tease] : "")},
        {"cut-in", std::to_string(l.CutInPattern)},
        {"frame effect", std::to_string(l.wakuEfYokokuResult)},
        {"heart effect", std::to_string(l.heartEffectYokokuResult)},
        {"bull notice", std::to_string(l.bullYokokuResult)},
        {"wild notice", std::to_string(l.wildYokokuResult) + " (false " + std::to_string(l.wildYokokuGaseResult) + ")"},
        {"stop tease", std::to_string(l.teisiAoriResult)},
        {"wild tease choice", std::to_string(l.lotWildAoriResult)},
        {"darts notice", std::to_string(l.DartsYokokuResult)},
        {"slow tease steps", Ints(l.SlowAoriKomaResult.data(), l.SlowAoriKomaResult.size())},
    };
    f.freeSpins = {
        {"free spins left", std::to_string(l.totalFreeSpins)},
        {"wild expansion", Ints(l.wildExpansion.data(), l.wildExpansion.size())},
        {"darts mode", l.nowDartsMode ? "yes" : "no"},
    };
    f.money = {
        {"balance", Amount(l.money)},
        {"bet per line", Amount(l.bet)},
        {"total bet", Amount(l.totalBet)},
    };
    return f;
}

// ---- history, routines, save file, objects -------------------------------------------

std::vector<std::string> DescribeSpins(const std::vector<SpinRecord>& oldestFirst) {
    std::vector<std::string> lines;
    // Walks backwards because the input is oldest first and the list shows the newest on top.
    for (auto it = oldestFirst.rbegin(); it != oldestFirst.rend(); ++it) {
        const SpinRecord& r = *it;
        lines.push_back("#" + std::to_string(r.sequence) + (r.spinState ? " free" : " normal") + "  stops " +
                        Ints(r.stops.data(), r.stops.size()) + "  pays " + std::to_string(r.totalScore) + "  stake " +
                        Amount(r.stake) + "  credited " + Amount(r.credited) + "  balance " +
                        Amount(r.balanceBefore) + " -> " + Amount(r.balanceAfter));
    }
    return lines;
}

SaveFileFacts ReadSaveFile(const std::filesystem::path& file) {
    SaveFileFacts facts;
    facts.file = file;
    std::error_code ec;
    // The error_code overload reports a failed lookup as false instead of throwing, so an
    // unreadable path looks like a missing file and both sizes stay 0.
    facts.exists = !file.empty() && std::filesystem::is_regular_file(file, ec);
    if (!facts.exists) return facts;
    facts.bytes = std::filesystem::file_size(file, ec);
    // On failure file_size returns the largest uintmax_t, which would otherwise be shown as an
    // enormous file. The file can vanish between the two calls.
    if (ec) facts.bytes = 0;
    // The suffix follows the whole name, extension included: "a.db" has its journal in "a.db-wal".
    const std::filesystem::path wal = file.string() + "-wal";
    if (std::filesystem::is_regular_file(wal, ec)) {
        facts.journalBytes = std::filesystem::file_size(wal, ec);
        if (ec) facts.journalBytes = 0;
    }
    return facts;
}

std::vector<std::string> LiveRoutines(platform::Engine& engine) {
    std::vector<std::string> lines;
    engine.routines().DumpLive(lines);
    return lines;
}

std::vector<std::string> DescribeComponents(const platform::GameObject& object) {
    std::vector<std::string> out;
    for (const platform::Component* c : object.Components()) {
        out.push_back(c->DebugTypeName() + (c->isActiveAndEnabled() ? "" : " (inactive)"));
    }
    return out;
}
