// The line evaluation of the spin (row pairs and line states) against each
// line run through Lottery::EvaluateLineRun, on every window the strips can
// show: every line of symbols through the line states, every pair of
// columns the first two reels can show, whole windows of every stop
// combination of the first three reels, and the reel views with their
// column pairs that the spin reads them through.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>
#include <string>

#include "rules/LineAutomaton.h"
#include "rules/LineEvaluation.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"
#include "rules/ReelView.h"

namespace {
constexpr int kSymbols = LineAutomaton::kSymbols;
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);

// Every sequence of five symbols: a line of any window is one of them.
TEST(LineAutomaton, EveryLineOfSymbolsEndsInTheRulesRun) {
    const LineAutomaton& a = LineAutomaton::Instance();
    std::array<int, 5> cells{};
    for (int code = 0; code < kSymbols * kSymbols * kSymbols * kSymbols * kSymbols; ++code) {
        int c = code;
        for (int r = 4; r >= 0; --r) {
            cells[r] = c % kSymbols;
            c /= kSymbols;
        }
        int state = LineAutomaton::kStart;
        for (int depth = 0; depth < 5; ++depth) {
            state = a.Next(depth, state, cells[depth]);
            // A state that says it is settled keeps its run to the end.
            if (a.Settled(depth + 1, state)) {
                const LineRun expected = Lottery::EvaluateLineRun(cells);
                ASSERT_EQ(a.RunOf(depth + 1, state).symbol, expected.symbol) << code;
                ASSERT_EQ(a.RunOf(depth + 1, state).length, expected.length) << code;
            }
        }
        ASSERT_TRUE(a.Settled(5, state));
    }
    // After two different plain symbols nothing can change the run.
    EXPECT_TRUE(a.Settled(2, a.Next(1, a.Next(0, LineAutomaton::kStart, 7), 8)));
}

// A window whose first two columns are `c0` and `c1` and whose other reels
// show the normal strip at `stops`.
LotteryGrid WindowOf(const std::array<std::uint8_t, 3>& c0, const std::array<std::uint8_t, 3>& c1,
                     const std::array<int, 3>& stops, bool freeSpin) {
    LotteryGrid judged{};
    for (int row = 0; row < 3; ++row) {
        judged[row][0] = c0[row];
        judged[row][1] = c1[row];
        for (int reel = 2; reel < 5; ++reel) {
            judged[row][reel] = PayData::WindowSymbol({0, 0, stops[reel - 2], stops[reel - 2], stops[reel - 2]}, row,
                                                      reel, freeSpin);
        }
    }
    return judged;
}

// The columns `reel` can show: each stop of either strip set, with any of
// its rows turned wild (an expansion, a held cell).
std::vector<std::array<std::uint8_t, 3>> ColumnsOf(int reel) {
    std::set<std::array<std::uint8_t, 3>> columns;
    for (const bool freeSpin : {false, true}) {
        for (int stop = 0; stop < 60; ++stop) {
            for (int wilds = 0; wilds < 8; ++wilds) {
                int stops[5] = {};
                stops[reel] = stop;
                std::array<std::uint8_t, 3> column{};
                for (int row = 0; row < 3; ++row) {
                    const int raw = PayData::WindowSymbol(stops, row, reel, freeSpin);
                    column[row] = static_cast<std::uint8_t>((wilds >> row) & 1 ? kWild : raw);
                }
                columns.insert(column);
            }
        }
    }
    return {columns.begin(), columns.end()};
}

// Every pair of columns the first two reels can show: where a line stands
// after them is all the evaluation carries on, and the line states on the
// last three reels are checked above for every symbol, so with the test
// above this covers every window of every stop combination. Reels 2 to 4 go
// round their strips as the pairs go by.
TEST(LineEvaluator, EveryPairOfFirstColumnsAgreesWithEachLineRun) {
    const LineEvaluator& e = LineEvaluator::Instance();
    const auto first = ColumnsOf(0);
    const auto second = ColumnsOf(1);
    int n = 0;
    for (std::size_t a = 0; a < first.size(); ++a) {
        for (std::size_t b = 0; b < second.size(); ++b, ++n) {
            const bool freeSpin = n % 2 == 1;
            const std::array<int, 3> stops{n % 60, (n / 60) % 60, (n * 7) % 60};
            const LotteryGrid judged = WindowOf(first[a], second[b], stops, freeSpin);
            ASSERT_EQ(e.Evaluate(judged, PayData::LINE_NUM), LineEvaluator::EvaluateEachLine(judged, PayData::LINE_NUM))
                << "columns " << a << ", " << b;
        }
    }
}

// Whole windows: every stop of the first three reels of both strip sets
// (the last two follow), with and without the first reels' rows turned
// wild, and fewer lines played.
TEST(LineEvaluator, EveryStopOfTheFirstThreeReelsAgreesWithEachLineRun) {
    const LineEvaluator& e = LineEvaluator::Instance();
    for (const bool freeSpin : {false, true}) {
        for (int s0 = 0; s0 < 60; ++s0) {
            for (int s1 = 0; s1 < 60; ++s1) {
                for (int s2 = 0; s2 < 60; ++s2) {
                    const int stops[5] = {s0, s1, s2, (s0 + s2) % 60, (s1 * 3 + s2) % 60};
                    LotteryGrid judged{};
                    for (int row = 0; row < 3; ++row) {
                        for (int reel = 0; reel < 5; ++reel) {
                            judged[row][reel] = PayData::WindowSymbol(stops, row, reel, freeSpin);
                        }
                    }
                    // One row of the second reel wild, as an expansion or hold would make it.
                    if (s2 % 4 == 0) judged[s2 % 3][1] = kWild;
                    const int lines = s2 == 59 ? s0 % 26 : PayData::LINE_NUM;
                    ASSERT_EQ(e.Evaluate(judged, lines), LineEvaluator::EvaluateEachLine(judged, lines))
                        << "stops " << s0 << "," << s1 << "," << s2 << (freeSpin ? " free" : "");
                }
            }
        }
    }
}

// A window no strip shows (here a BONUS column, on neither strip) is still
// evaluated, line by line.
TEST(LineEvaluator, WindowsNoStripShowsAreEvaluatedLineByLine) {
    LotteryGrid judged{};
    for (auto& row : judged) row.fill(kWild);
    judged[0][0] = judged[1][0] = judged[2][0] = ToInt(SYMBOL_TYPE::BONUS);
    const LineEvaluation result = LineEvaluator::Instance().Evaluate(judged, PayData::LINE_NUM);
    EXPECT_EQ(result, LineEvaluator::EvaluateEachLine(judged, PayData::LINE_NUM));
    for (auto& row : judged) row.fill(kWild);
    const LineEvaluation wilds = LineEvaluator::Instance().Evaluate(judged, PayData::LINE_NUM);
    EXPECT_EQ(wilds.wins, PayData::LINE_NUM);
    EXPECT_EQ(wilds.score, PayData::LINE_NUM * PayData::payTable[kWild][4]);
    EXPECT_EQ(wilds.Longest(kWild), 5);
    EXPECT_EQ(wilds.Longest(ToInt(SYMBOL_TYPE::BULL)), 0);
}

}  // namespace

// The spin looks each reel's stop up in ReelViews instead of working its
// window out: every entry (both strip sets, every held-row set of a free
// spin, every expansion kind, every stop) against the rule written out. A
// drawn kind the tables do not know plays as none.
TEST(ReelViews, EveryEntryIsTheReelAsTheRuleShowsIt) {
    const ReelViews& views = ReelViews::Instance();
    for (const bool freeSpin : {false, true}) {
        for (int reel = 0; reel < 5; ++reel) {
            for (int held = 0; held < (freeSpin ? 8 : 1); ++held) {
                for (int expansion : {0, 1, 2, 3, -1}) {
                    for (int stop = 0; stop < 60; ++stop) {
                        SCOPED_TRACE(testing::Message() << "free " << freeSpin << " reel " << reel << " held " << held
                                                        << " expansion " << expansion << " stop " << stop);
                        const ReelView& v = views.At(freeSpin, reel, held, expansion, stop);
                        int stops[5] = {};
                        stops[reel] = stop;
                        int wildRow = -1;  // the lowest wild in view
                        int bonus = 0, scatters = 0, bull = 0;
                        std::array<int, 3> judged{};
                        for (int row = 2; row >= 0; --row) {
                            const int raw = PayData::WindowSymbol(stops, row, reel, freeSpin);
                            ASSERT_EQ(v.raw[row], raw);
                            if (raw == kWild) wildRow = row;
                            bonus += raw == ToInt(SYMBOL_TYPE::BONUS);
                            scatters += raw == ToInt(SYMBOL_TYPE::FREE_SPIN);
                            bull += raw == ToInt(SYMBOL_TYPE::BULL);
                            judged[row] = held >> row & 1 ? kWild : raw;
                        }
                        int marks = 0;
                        if (wildRow >= 0 && expansion == 1 && wildRow != 1) {
                            judged[1] = kWild;
                            marks = 1 << wildRow | 2;
                        } else if (wildRow >= 0 && expansion == 2) {
                            judged = {kWild, kWild, kWild};
                            marks = 7;
                        } else if (wildRow >= 0 && expansion != 1) {
                            marks = 1 << wildRow;
                        }
                        for (int row = 0; row < 3; ++row) ASSERT_EQ(v.judged[row], judged[row]) << "row " << row;
                        EXPECT_EQ(v.wildOffset, wildRow < 0 ? ReelView::kNoWild : 2 - wildRow);
                        EXPECT_EQ(v.marks, marks);
                        EXPECT_EQ(v.bonus, bonus);
                        EXPECT_EQ(v.scatters, scatters);
                        EXPECT_EQ(v.bull, bull);
                        const auto& column = views.Columns(freeSpin, reel).at(v.column);
                        EXPECT_TRUE(std::equal(column.begin(), column.end(), v.judged));
                    }
                }
            }
        }
    }
}

// The first two reels by the pair of their columns: every pair of columns
// the views can give, of both strip sets, against the evaluation of the
// whole judged window, with reels 2 to 4 going round their columns as the
// pairs go by, and fewer lines played now and then.
TEST(LineEvaluator, EveryPairOfViewColumnsAgreesWithTheWholeWindow) {
    const LineEvaluator& e = LineEvaluator::Instance();
    const ReelViews& views = ReelViews::Instance();
    ASSERT_TRUE(views.SymbolsInRange());
    int n = 0;
    for (const bool freeSpin : {false, true}) {
        const auto& first = views.Columns(freeSpin, 0);
        const auto& second = views.Columns(freeSpin, 1);
        const LineEvaluator::PairTable pairs = e.Pairs(first, second);
        std::array<const std::vector<LineEvaluator::Column>*, 3> tail{};
        for (int reel = 2; reel < 5; ++reel) tail[reel - 2] = &views.Columns(freeSpin, reel);
        for (std::size_t a = 0; a < first.size(); ++a) {
            for (std::size_t b = 0; b < second.size(); ++b, ++n) {
                const LineEvaluator::Column* last[3];
                LotteryGrid judged{};
                for (int t = 0; t < 3; ++t) {
                    const std::size_t pick = static_cast<std::size_t>(n * (7 + 6 * t) + t) % tail[t]->size();
                    last[t] = &(*tail[t])[pick];
                }
                for (int row = 0; row < 3; ++row) {
                    judged[row][0] = first[a][row];
                    judged[row][1] = second[b][row];
                    for (int t = 0; t < 3; ++t) judged[row][t + 2] = (*last[t])[row];
                }
                const int lines = n % 13 == 0 ? n % PayData::LINE_NUM : PayData::LINE_NUM;
                LineEvaluation fast;
                e.EvaluatePair(pairs.At(a, b), last[0]->data(), last[1]->data(), last[2]->data(), lines, fast);
                ASSERT_EQ(fast, LineEvaluator::EvaluateEachLine(judged, lines))
                    << "free " << freeSpin << " columns " << a << ", " << b;
            }
        }
    }
}
