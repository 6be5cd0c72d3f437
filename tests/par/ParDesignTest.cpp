// The designer's figures: each one worked out a second way (the spin
// distribution the sheet is built on, a brute-force count, the tables'
// own sums), and the report page carrying them.
#include "ParDesign.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ParReport.h"
#include "ParSheet.h"
#include "rules/DartsMode_YakuDat.h"
#include "rules/Lot.h"
#include "rules/Lottery.h"

namespace {

constexpr int kNormal = static_cast<int>(SPIN_STATE::NORMAL);
constexpr int kFree = static_cast<int>(SPIN_STATE::FREE);

const par::ParSheet& Shipped() {
    static const par::ParSheet sheet = [] {
        par::ParOptions options;
        options.distribution = false;
        return par::ComputeParSheet(options);
    }();
    return sheet;
}

long double Sum(const par::BySymbolLength& pays) {
    long double total = 0;
    for (const auto& row : pays) {
        for (const long double v : row) total += v;
    }
    return total;
}

// The lines' pays by symbol and length add up to the sheet's base and free
// spin returns; the shares are what the report's table shows.
TEST(ParDesignModelTest, LinePaysBySymbolAddUpToTheSheetsReturn) {
    const par::ParSheet& s = Shipped();
    const par::SpinBreakdown paid = par::BreakdownOf(kNormal, 0, false);
    const par::SpinBreakdown free = par::BreakdownOf(kFree, 0, false);
    constexpr long double kBet = 25;
    EXPECT_NEAR(static_cast<double>(Sum(paid.linePay) / kBet), static_cast<double>(s.rtp[par::kBase]), 1e-13);
    EXPECT_NEAR(static_cast<double>(s.meanFreeSpinsPerRound * Sum(free.linePay) / kBet),
                static_cast<double>(s.rtp[par::kFree]), 1e-13);
    // The wild never starts a line (never on reel 1), the scatter is never on one.
    EXPECT_EQ(Sum({paid.linePay[ToInt(SYMBOL_TYPE::WILD)]}), 0);
    EXPECT_EQ(Sum({paid.linePay[ToInt(SYMBOL_TYPE::FREE_SPIN)]}), 0);
}

// With held wilds every free spin of a series plays from its own grid of
// held wilds: the mix by the spins played from each grid gives the free
// spins' return to the digit.
TEST(ParDesignModelTest, HeldWildsLinePaysMixTheGridsASeriesPlays) {
    par::ParOptions options;
    options.heldWilds = true;
    options.distribution = false;
    options.presentation = false;
    const par::ParSheet s = par::ComputeParSheet(options);
    ASSERT_GT(s.freeSpinHolds.size(), 1u);
    long double spins = 0;
    for (const auto& [hold, v] : s.freeSpinHolds) spins += v;
    EXPECT_NEAR(static_cast<double>(spins), static_cast<double>(s.meanSeriesLength), 1e-12);
    const par::DesignFigures f = par::ComputeDesignFigures(true, s.freeSpinHolds);
    EXPECT_NEAR(static_cast<double>(s.meanFreeSpinsPerRound * Sum(f.free.linePay) / 25),
                static_cast<double>(s.rtp[par::kFree]), 1e-12);
}

// Held wilds: the round's distribution joins the exact paid spin with
// played series (all of its mass accounted for), and the free spin notice
// table mixes the grids a series plays from.
TEST(ParDesignModelTest, HeldWildsSheetHasADistributionAndAFreeSpinNoticeTable) {
    par::ParOptions options;
    options.heldWilds = true;
    options.heldWildsSeries = 20000;
    const par::ParSheet s = par::ComputeParSheet(options);
    ASSERT_TRUE(s.hasDistribution);
    EXPECT_EQ(s.distributionSeries, 20000u);
    for (const auto* bins : {&s.fineBins, &s.simulatorBins}) {
        long double total = 0;
        for (const par::WinBin& b : *bins) total += b.probability;
        EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-12);
    }
    // Small wins come mostly from paid spins without an award (exact); the
    // far tail is all series.
    EXPECT_LT(s.fineBins[1].standardError, 1e-2 * s.fineBins[1].probability);
    EXPECT_GT(s.fineBins.back().standardError, 0);
    ASSERT_FALSE(s.freeNotices.empty());
    long double plain = -1;
    for (const par::NoticeRow& r : s.freeNotices) {
        EXPECT_GT(r.seen, 0) << r.name;
        EXPECT_LE(r.seen, 1) << r.name;
        if (r.name == "no notice or tease") plain = r.seen;
    }
    EXPECT_GT(plain, 0);
}

// Whether a spin pays a symbol, against the spin distribution: for the high
// symbols it keeps each one's longest run, and they pay from three on.
TEST(ParDesignModelTest, HitFrequencyBySymbolMatchesTheSpinDistribution) {
    for (const int state : {kNormal, kFree}) {
        const par::SpinBreakdown b = par::BreakdownOf(state, 0, false);
        const par::SpinDistributionMap spins = par::SpinDistribution(state, 0, false);
        for (const SYMBOL_TYPE sym : {SYMBOL_TYPE::BULL, SYMBOL_TYPE::DARTS_BOARD, SYMBOL_TYPE::DARTS,
                                      SYMBOL_TYPE::SHIRT, SYMBOL_TYPE::COCKTAIL}) {
            long double expected = 0;
            for (const auto& [key, p] : spins) {
                if (par::SpinOutcome::Unpack(key).winCount[ToInt(sym)] >= 3) expected += p;
            }
            EXPECT_NEAR(static_cast<double>(b.hit[ToInt(sym)]), static_cast<double>(expected), 1e-14)
                << "state " << state << ", symbol " << ToInt(sym);
        }
        // No symbol pays more often than the spin pays at all.
        long double any = 0;
        for (const auto& [key, p] : spins) {
            if (par::SpinOutcome::Unpack(key).score > 0) any += p;
        }
        for (const long double h : b.hit) EXPECT_LE(static_cast<double>(h), static_cast<double>(any) + 1e-15);
    }
}

// The darts totals against a count of every three fields; a hat trick is
// three bulls; the odds are the board table's as LotData draws it.
TEST(ParDesignModelTest, DartsTotalsMatchACountOfEveryThrow) {
    const par::BonusFigures bonus = par::ComputeBonusFigures();
    const par::DartsFigures d = par::ComputeDartsFigures(bonus);
    const auto counts = TBX310_LotData::Lot::DrawCounts(TBX310_LotData::LOT_TABLE_LIST::L_D_20_1, 0);
    long double draws = 0;
    for (const auto c : counts) draws += c;
    constexpr int kFields = static_cast<int>(DARTS_BORD_ARRY::MAX);
    long double ton = 0, high = 0, hat = 0;
    for (int a = 0; a < kFields; ++a) {
        for (int b = 0; b < kFields; ++b) {
            for (int c = 0; c < kFields; ++c) {
                const long double p = counts[a] / draws * (counts[b] / draws) * (counts[c] / draws);
                const int total = DartsMode_YakuDat::DARTS_POINT_TBL[a] + DartsMode_YakuDat::DARTS_POINT_TBL[b] +
                                  DartsMode_YakuDat::DARTS_POINT_TBL[c];
                if (total >= 100) ton += p;
                if (total >= 151) high += p;
                const int bull = static_cast<int>(DARTS_BORD_ARRY::BULL);
                if (a == bull && b == bull && c == bull) hat += p;
            }
        }
    }
    EXPECT_NEAR(static_cast<double>(d.ton), static_cast<double>(ton), 1e-15);
    EXPECT_NEAR(static_cast<double>(d.highTon), static_cast<double>(high), 1e-15);
    EXPECT_NEAR(static_cast<double>(d.hatTrick), static_cast<double>(hat), 1e-18);
    long double all = 0;
    for (const long double p : d.total) all += p;
    EXPECT_NEAR(static_cast<double>(all), 1.0, 1e-15);
    // One glass of ten: 3, 4 or 5 win by the kind of ton.
    EXPECT_NEAR(static_cast<double>(d.bonusPerEntry),
                static_cast<double>(0.3L * (ton - high - hat) + 0.4L * high + 0.5L * hat), 1e-15);
    EXPECT_EQ(d.entryPerSpin, 0) << "the shipped darts entry table never enters the mode";
}

// The bonus chain as its tables say: 9 of 36 first-tier panels go on, the
// second tier has no panel for 15 of 9999 draws, the jackpot is a third
// each for nothing, MINI and MEGA and never GIGA.
TEST(ParDesignModelTest, BonusChainFollowsItsPanelTables) {
    const par::BonusFigures b = par::ComputeBonusFigures();
    EXPECT_NEAR(static_cast<double>(b.tiers[0].next), 9 * 277 / 9999.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(b.tiers[1].next), 6 * 416 / 9999.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(b.tiers[1].nothing), 15 / 9999.0, 1e-15);
    EXPECT_NEAR(static_cast<double>(b.tiers[2].next), 4 * 625 / 9999.0, 1e-15);
    EXPECT_EQ(b.jackpot[3], 0);
    EXPECT_NEAR(static_cast<double>(b.jackpot[0] + b.jackpot[1] + b.jackpot[2]), 1.0, 1e-15);
    for (const par::BonusTier& t : b.tiers) {
        EXPECT_NEAR(static_cast<double>(t.pays[0] + t.pays[1] + t.pays[2] + t.next + t.nothing), 1.0, 1e-15);
    }
    // Every way the game can end, weighted: pays, nothing, or the jackpot.
    long double ways = b.nothing;
    for (const par::BonusTier& t : b.tiers) ways += t.reach * (t.pays[0] + t.pays[1] + t.pays[2]);
    ways += b.jackpotReach * (b.jackpot[1] + b.jackpot[2] + b.jackpot[3]);
    EXPECT_NEAR(static_cast<double>(ways), 1.0, 1e-15);
    EXPECT_GT(b.meanMedals, 0);
}

// The stop odds of each reel add up to one over the strip.
TEST(ParDesignModelTest, StopOddsCoverTheStrip) {
    for (const bool free : {false, true}) {
        for (const auto& reel : par::StopOdds(free)) {
            long double total = 0;
            for (const long double p : reel) total += p;
            EXPECT_EQ(reel.size(), static_cast<std::size_t>(PayData::REEL_CELL_NUM));
            EXPECT_NEAR(static_cast<double>(total), 1.0, 1e-15);
        }
    }
}

// The page a designer reads: every section, a print style, and a meaning
// for every notice and tease the sheet lists.
TEST(ParDesignModelTest, ReportPageCarriesTheDesignersSectionsAndMeanings) {
    par::ParOptions options;
    options.distribution = false;
    const par::ParSheet sheet = par::ComputeParSheet(options);
    const std::string page = par::ParReport::Html({sheet}, nullptr);
    for (const char* part : {"Where the return comes from", "Hit frequency by symbol", "Pay table", "Reel strips",
                             "The darts mode", "The bonus game", "@media print", "jackpot chance"}) {
        EXPECT_NE(page.find(part), std::string::npos) << part;
    }
    for (const auto* rows : {&sheet.normalNotices, &sheet.freeNotices}) {
        for (const par::NoticeRow& r : *rows) {
            const std::string cell = "<td class=\"l\">" + r.name + "</td><td class=\"m\"></td>";
            EXPECT_EQ(page.find(cell), std::string::npos) << r.name << " has no meaning";
        }
    }
}

}  // namespace
