#include "rules/LineEvaluation.h"

#include <algorithm>
#include <bit>

#include "rules/Lottery.h"

namespace {
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
constexpr int kRows = PayData::WINDOW_ROW_NUM;

// What one line's run adds to an evaluation.
inline void Add(LineEvaluation& out, int line, int symbol, int length, int pay) {
    if (length < 2 || symbol >= LineAutomaton::kSymbols) return;
    out.longest[symbol] = static_cast<std::uint8_t>(std::max<int>(out.longest[symbol], length));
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
    for (int depth = 0; depth < LineAutomaton::kReels; ++depth) next_[depth] = automaton.NextTable(depth);
    for (int run = 0; run < automaton.States(LineAutomaton::kReels); ++run) {
        const LineRun& r = automaton.RunOf(LineAutomaton::kReels, run);
        // A run shorter than two counts for nothing: length 0 on symbol 0.
        const bool counts = r.length >= 2 && r.symbol >= 0 && r.symbol < kSymbols;
        results_.push_back(RunResult{static_cast<std::uint8_t>(counts ? r.symbol : 0),
                                     static_cast<std::uint8_t>(counts ? r.length : 0),
                                     static_cast<std::uint16_t>(counts ? Lottery::LinePay(r) : 0)});
    }
    static_assert(PayData::LINE_NUM <= 32, "one bit per line");
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        linesOfRowPair_[PayData::lineTable[k][0] * kRows + PayData::lineTable[k][1]] |= std::uint32_t{1} << k;
    }
    for (int s = 0; s < automaton.States(2); ++s) {
        const bool closed = automaton.Settled(2, s) && automaton.RunOf(2, s).length < 2;
        openAfterTwo_.push_back(closed ? 0u : ~0u);
    }
}

LineEvaluation LineEvaluator::Evaluate(const LotteryGrid& judged, int lines) const {
    LineEvaluation out;
    for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
        for (int row = 0; row < kRows; ++row) {
            if (static_cast<unsigned>(judged[row][reel]) >= static_cast<unsigned>(kSymbols)) [[unlikely]] {
                return EvaluateEachLine(judged, lines);
            }
        }
    }
    const int* next0 = next_[0];
    const int* next1 = next_[1];
    const int* next2 = next_[2];
    const int* next3 = next_[3];
    const int* next4 = next_[4];
    // The state of every row pair after the first two reels, and the lines
    // those states leave open.
    std::array<int, kRows * kRows> after{};
    std::uint32_t open = 0;
    for (int first = 0; first < kRows; ++first) {
        const int s0 = next0[LineAutomaton::kStart * kSymbols + judged[first][0]];
        for (int second = 0; second < kRows; ++second) {
            const int s = next1[s0 * kSymbols + judged[second][1]];
            after[first * kRows + second] = s;
            open |= linesOfRowPair_[first * kRows + second] & openAfterTwo_[static_cast<std::size_t>(s)];
        }
    }
    open &= lines >= PayData::LINE_NUM ? ~0u : lines > 0 ? (std::uint32_t{1} << lines) - 1 : 0u;
    // Without a branch on the result: whether a line pays is as random as
    // the draw. A run that counts for nothing has length 0 and pay 0, so its
    // marks change nothing and its entry is overwritten by the next.
    for (; open != 0; open &= open - 1) {
        const int k = std::countr_zero(open);
        const int(&rows)[PayData::REEL_NUM] = PayData::lineTable[k];
        int s = after[rows[0] * kRows + rows[1]];
        s = next2[s * kSymbols + judged[rows[2]][2]];
        s = next3[s * kSymbols + judged[rows[3]][3]];
        s = next4[s * kSymbols + judged[rows[4]][4]];
        const RunResult r = results_[static_cast<std::size_t>(s)];
        out.longest[r.symbol] = std::max(out.longest[r.symbol], r.length);
        out.score += r.pay;
        out.win[out.wins] = LineWin{static_cast<std::uint8_t>(k), r.symbol, r.length, r.pay};
        out.wins += r.pay > 0;
    }
    return out;
}

LineEvaluation LineEvaluator::EvaluateEachLine(const LotteryGrid& judged, int lines) {
    LineEvaluation out;
    for (int k = 0; k < std::min(lines, PayData::LINE_NUM); ++k) {
        std::array<int, PayData::REEL_NUM> cells{};
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) cells[reel] = judged[PayData::lineTable[k][reel]][reel];
        const LineRun run = Lottery::EvaluateLineRun(cells);
        Add(out, k, run.symbol, run.length, Lottery::LinePay(run));
    }
    return out;
}
