/*
 * Scores the pay lines of a window through tables the constructor derives from the line automaton
 * and the pay data. Evaluate steps the row pairs of the first two reels, drops the lines that can
 * no longer count, and follows the rest to a run number that AddRun turns into marks, score and
 * wins. Pairs does the first half ahead of time and EvaluatePair finishes it, while
 * EvaluateEachLine gets its result without the state tables.
 */
#include "rules/LineEvaluation.h"

#include <algorithm>
#include <bit>

#include "rules/LineRun.h"

namespace {
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
constexpr int kRows = PayData::WINDOW_ROW_NUM;

// What one line's run adds to an evaluation.
inline void Add(LineEvaluation& out, int line, int symbol, int length, int pay) {
    // Symbol 3 with length 4 sets bit 3 * 5 + 4 - 1 = 18. A run that pays 0 still leaves its mark
    // here, but adds no win.
    if (length < 2 || symbol < 0 || symbol >= LineAutomaton::kSymbols) return;
    out.runs |= std::uint64_t{1} << (symbol * PayData::REEL_NUM + length - 1);
    if (pay < 1) return;
    out.score += pay;
    out.win[out.wins++] = LineWin{static_cast<std::uint8_t>(line), static_cast<std::uint8_t>(symbol),
                                  static_cast<std::uint8_t>(length), static_cast<std::uint16_t>(pay)};
}
}  // namespace

const LineEvaluator& LineEvaluator::Instance() {
    static const LineEvaluator evaluator;
    return evaluator;
}

LineEvaluator::LineEvaluator() {
    const LineAutomaton& automaton = LineAutomaton::Instance();
    for (int depth = 0; depth < LineAutomaton::kReels; ++depth) {
        // The last reel's states are run numbers, kept as they are.
        const int scale = depth + 1 < LineAutomaton::kReels ? kSymbols : 1;
        const int* table = automaton.NextTable(depth);
        for (int i = 0; i < automaton.States(depth) * kSymbols; ++i) {
            // Only the stored value is scaled. The position i is already state * kSymbols +
            // symbol, so a value read from one reel's table plus the next symbol indexes the next
            // reel's table directly.
            next_[depth].push_back(static_cast<std::uint16_t>(table[i] * scale));
        }
    }
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
            // Row 2 on reel 3 becomes 2 * 5 + 3 = 13, its place in the flat window.
            lineCells_[k][reel] = static_cast<std::uint8_t>(PayData::lineTable[k][reel] * PayData::REEL_NUM + reel);
        }
        // The first two reels are read through their row pair.
        lineCells_[k][0] = static_cast<std::uint8_t>(PayData::lineTable[k][0] * kRows + PayData::lineTable[k][1]);
        // Has to follow the overwrite of lineCells_[k][0], since it copies the row pair from
        // there. Rows 2 and 1 give 2 * 3 + 1 = 7.
        lineRows_[k] = {lineCells_[k][0], static_cast<std::uint8_t>(PayData::lineTable[k][2]),
                        static_cast<std::uint8_t>(PayData::lineTable[k][3]),
                        static_cast<std::uint8_t>(PayData::lineTable[k][4])};
    }
    for (int run = 0; run < automaton.States(LineAutomaton::kReels); ++run) {
        const LineRun& r = automaton.RunOf(LineAutomaton::kReels, run);
        // A run shorter than two counts for nothing: length 0 on symbol 0.
        const bool counts = r.length >= 2 && r.symbol >= 0 && r.symbol < kSymbols;
        // Uses the same bit layout as Add, so both ways of evaluating give equal marks.
        const std::uint64_t bit = counts ? std::uint64_t{1} << (r.symbol * PayData::REEL_NUM + r.length - 1) : 0;
        results_.push_back(RunResult{bit, LineWin{0, static_cast<std::uint8_t>(counts ? r.symbol : 0),
                                                  static_cast<std::uint8_t>(counts ? r.length : 0),
                                                  static_cast<std::uint16_t>(counts ? line_run::Pay(r) : 0)}});
    }
    static_assert(PayData::LINE_NUM <= 32, "one bit per line");
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        // Each line lands in exactly one of the row pairs, so the masks of different pairs never
        // overlap.
        linesOfRowPair_[PayData::lineTable[k][0] * kRows + PayData::lineTable[k][1]] |= std::uint32_t{1} << k;
    }
    // Indexed by the stored form of the state (state * kSymbols).
    openAfterTwo_.assign(static_cast<std::size_t>(automaton.States(2) * kSymbols), 0u);
    for (int s = 0; s < automaton.States(2); ++s) {
        // A settled run of two or more stays open because it still has to be scored. Two unlike
        // symbols, neither of them wild, close a line: its run has length 1 whatever follows.
        // RunOf may only be asked after Settled, as an unsettled state has no run index.
        const bool closed = automaton.Settled(2, s) && automaton.RunOf(2, s).length < 2;
        openAfterTwo_[static_cast<std::size_t>(s * kSymbols)] = closed ? 0u : ~0u;
    }
}

void LineEvaluator::Evaluate(const LotteryGrid& judged, int lines, LineEvaluation& out) const {
    out.score = 0;
    out.wins = 0;
    out.runs = 0;
    // Every cell a symbol, checked in one pass the compiler can vectorise.
    static_assert(sizeof(LotteryGrid) == sizeof(int) * kRows * PayData::REEL_NUM, "the grid is one block");
    const int* cells = judged[0].data();
    unsigned largest = 0;
    // The cast turns a negative cell into a very large value, so one maximum finds symbols out of
    // range at either end.
    for (int i = 0; i < kRows * PayData::REEL_NUM; ++i) largest = std::max(largest, static_cast<unsigned>(cells[i]));
    // Such a symbol would step into another state's entries or past the table's end, so this
    // window is evaluated without the tables.
    if (largest >= unsigned{kSymbols}) [[unlikely]] {
        EvaluateEachLine(judged, lines, out);
        return;
    }
    const std::uint16_t* next0 = next_[0].data();
    const std::uint16_t* next1 = next_[1].data();
    const std::uint16_t* next2 = next_[2].data();
    const std::uint16_t* next3 = next_[3].data();
    const std::uint16_t* next4 = next_[4].data();
    // The state of every row pair after the first two reels, and the lines
    // those states leave open.
    std::array<int, kRows * kRows> after;
    std::uint32_t open = 0;
    for (int first = 0; first < kRows; ++first) {
        // s0 comes out already multiplied by kSymbols, so the second reel's symbol is simply added
        // to it.
        const int s0 = next0[LineAutomaton::kStart * kSymbols + judged[first][0]];
        for (int second = 0; second < kRows; ++second) {
            const int s = next1[s0 + judged[second][1]];
            after[first * kRows + second] = s;
            open |= linesOfRowPair_[first * kRows + second] & openAfterTwo_[static_cast<std::size_t>(s)];
        }
    }
    // Keeps the first `lines` lines: 3 gives binary 111, and zero or less gives none. The first
    // test also keeps the shift below 32, the width of the mask.
    open &= lines >= PayData::LINE_NUM ? ~0u : lines > 0 ? (std::uint32_t{1} << lines) - 1 : 0u;
    // Without a branch on the result: whether a line pays is as random as
    // the draw. A run that counts for nothing has length 0 and pay 0, so its
    // marks change nothing and its entry is overwritten by the next.
    for (; open != 0; open &= open - 1) {
        const int k = std::countr_zero(open);
        const std::uint8_t* at = lineCells_[k].data();
        int s = after[at[0]];
        s = next2[s + cells[at[2]]];
        s = next3[s + cells[at[3]]];
        s = next4[s + cells[at[4]]];
        // The last table is unscaled, so s is now a run number. AddRun writes an entry even for a
        // line that pays nothing; that stays in bounds because at most k wins precede line k.
        AddRun(out, k, s);
    }
}

LineEvaluator::PairTable LineEvaluator::Pairs(const std::vector<Column>& first,
                                              const std::vector<Column>& second) const {
    PairTable table;
    table.secondColumns = second.size();
    // The second column varies fastest, which is the layout PairTable::At expects.
    table.entries.resize(first.size() * second.size());
    for (std::size_t a = 0; a < first.size(); ++a) {
        for (std::size_t b = 0; b < second.size(); ++b) {
            PairEntry& entry = table.entries[a * second.size() + b];
            entry.open = 0;
            for (int f = 0; f < kRows; ++f) {
                const int s0 = next_[0][static_cast<std::size_t>(LineAutomaton::kStart * kSymbols + first[a][f])];
                for (int t = 0; t < kRows; ++t) {
                    const int s = next_[1][static_cast<std::size_t>(s0 + second[b][t])];
                    entry.after[static_cast<std::size_t>(f * kRows + t)] = static_cast<std::uint16_t>(s);
                    // The number of lines played is not applied here, so one table serves every
                    // line count; EvaluatePair masks the lines itself.
                    entry.open |= linesOfRowPair_[f * kRows + t] & openAfterTwo_[static_cast<std::size_t>(s)];
                }
            }
        }
    }
    return table;
}

// Takes the symbols as given, with no range check and no fallback: each must be below kSymbols,
// and `pair` must come from Pairs, whose states are in stored form.
void LineEvaluator::EvaluatePair(const PairEntry& pair, const std::uint8_t* third, const std::uint8_t* fourth,
                                 const std::uint8_t* fifth, int lines, LineEvaluation& out) const {
    out.score = 0;
    out.wins = 0;
    out.runs = 0;
    const std::uint16_t* next2 = next_[2].data();
    const std::uint16_t* next3 = next_[3].data();
    const std::uint16_t* next4 = next_[4].data();
    std::uint32_t open = pair.open;
    open &= lines >= PayData::LINE_NUM ? ~0u : lines > 0 ? (std::uint32_t{1} << lines) - 1 : 0u;
    // As in Evaluate: no branch on the result.
    for (; open != 0; open &= open - 1) {
        const int k = std::countr_zero(open);
        const std::uint8_t* at = lineRows_[k].data();
        int s = pair.after[at[0]];
        // Each reel arrives as its own column, so the row alone is the index, not the flat offset
        // Evaluate uses.
        s = next2[s + third[at[1]]];
        s = next3[s + fourth[at[2]]];
        s = next4[s + fifth[at[3]]];
        AddRun(out, k, s);
    }
}

void LineEvaluator::EvaluateEachLine(const LotteryGrid& judged, int lines, LineEvaluation& out) {
    out.score = 0;
    out.wins = 0;
    out.runs = 0;
    // A count above LINE_NUM is cut to it, and a negative one runs no line.
    for (int k = 0; k < std::min(lines, PayData::LINE_NUM); ++k) {
        std::array<int, PayData::REEL_NUM> cells{};
        // lineTable gives the line's row on each reel, so the cells are gathered from left to
        // right, as line_run::Evaluate expects.
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) cells[reel] = judged[PayData::lineTable[k][reel]][reel];
        const LineRun run = line_run::Evaluate(cells);
        Add(out, k, run.symbol, run.length, line_run::Pay(run));
    }
}
