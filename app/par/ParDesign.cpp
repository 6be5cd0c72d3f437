// Sections: line pays by symbol and length; hits by symbol; stop odds; the
// darts mode; the bonus game.
#include "ParDesign.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <unordered_map>

#include "rules/DartsMode_YakuDat.h"
#include "rules/Lot.h"
#include "rules/Lottery.h"
#include "rules/LotteryBonusTypes.h"

namespace par {

namespace {

using TBX310_LotData::Lot;
using TBX310_LotData::LOT_TABLE_LIST;

// The exact odds of each column of a table row, as LotData draws it.
std::vector<long double> RowOdds(LOT_TABLE_LIST table, std::uint32_t row) {
    // The counts are divided by their own sum, so {1, 3} gives 0.25 and 0.75. A row whose counts
    // sum to zero gives zero for each column instead of dividing by zero.
    const std::vector<std::uint32_t> counts = Lot::DrawCounts(table, row);
    long double total = 0;
    for (const auto c : counts) total += c;
    std::vector<long double> odds;
    for (const auto c : counts) odds.push_back(total > 0 ? c / total : 0);
    return odds;
}

// Splits the whole grid's hold into each reel's share and lists that reel's outcomes with their
// odds. The reels are independent once the hold is fixed, which lets the walks below multiply the
// odds.
std::array<std::vector<ReelOutcome>, kReels> ReelsOf(int spinState, HoldGrid hold, bool heldWilds) {
    std::array<std::vector<ReelOutcome>, kReels> reels;
    for (int reel = 0; reel < kReels; ++reel) reels[reel] = ReelOutcomes(spinState, reel, ReelHold(hold, reel), heldWilds);
    return reels;
}

// ---- line pays by symbol and length -----------------------------------------------

// One line walked alone over the reels: its state's odds, reel by reel; a
// settled state adds its run's pay to its symbol and length.
void AddLinePays(int line, const std::array<std::vector<ReelOutcome>, kReels>& reels, BySymbolLength& into) {
    const LineAutomaton& automaton = LineAutomaton::Instance();
    const std::vector<LineResult>& results = LineResults();
    // Maps each unsettled state to the chance of being in it. Outcomes that lead to the same state
    // are merged, so the work grows with the states and not with the combinations of stops.
    std::unordered_map<int, long double> states{{LineAutomaton::kStart, 1.0L}};
    for (int depth = 0; depth < kReels && !states.empty(); ++depth) {
        std::unordered_map<int, long double> next;
        for (const auto& [state, p] : states) {
            for (const ReelOutcome& o : reels[depth]) {
                const int s = automaton.Next(depth, state, o.judged[PayData::lineTable[line][depth]]);
                const long double q = p * o.probability;
                // Settled takes the number of reels already walked, hence depth + 1 after reading
                // reel `depth`.
                if (automaton.Settled(depth + 1, s)) {
                    const LineResult& r = results[static_cast<std::size_t>(automaton.SettledRun(depth + 1, s))];
                    // A settled state is not carried to the next reel, so each path adds its pay
                    // once. A path with odds 0.01 and pay 50 adds 0.5 to its symbol and length.
                    if (r.pay > 0 && r.length >= 2) into[r.symbol][r.length] += q * r.pay;
                } else {
                    next[s] += q;
                }
            }
        }
        states = std::move(next);
    }
}

// ---- hits by symbol --------------------------------------------------------------------

// Every unsettled line at once (line << 16 | state), interned per depth;
// Rest(depth, set)[s] is the chance that reels depth.. make symbol s pay.
class HitWalk {
public:
    // Keeps a reference to the reels, so the caller's array must outlive the walk.
    explicit HitWalk(const std::array<std::vector<ReelOutcome>, kReels>& reels)
        : reels_(reels), automaton_(LineAutomaton::Instance()), results_(LineResults()) {}

    std::array<long double, kSymbols> Run() {
        std::vector<std::uint32_t> all;
        // The line number sits in the high 16 bits. The low 16 stay 0, which Rest reads as the
        // state before the first reel, so this relies on kStart being 0.
        for (int k = 0; k < kLines; ++k) all.push_back(static_cast<std::uint32_t>(k) << 16);
        return Rest(0, all);
    }

private:
    using Hits = std::array<long double, kSymbols>;

    struct VectorHash {
        // The hash and the vector comparison both depend on order. Rest keeps the entries in line
        // order, so the same open set always forms the same key.
        std::size_t operator()(const std::vector<std::uint32_t>& v) const {
            std::size_t h = v.size();
            for (const auto x : v) h = h * 0x9E3779B97F4A7C15ull + x + (h >> 31);
            return h;
        }
    };

    // Takes one reel per call and recurses for the lines still open. The returned reference points
    // into the memo; unordered_map keeps references to its elements valid when it grows.
    const Hits& Rest(int depth, const std::vector<std::uint32_t>& open) {
        auto& memo = memo_[depth];
        if (const auto it = memo.find(open); it != memo.end()) return it->second;
        Hits out{};
        for (const ReelOutcome& o : reels_[depth]) {
            // Holds every symbol in one int, so kSymbols must stay below the number of bits in an
            // int.
            int hitNow = 0;  // bit per symbol that pays on a line settled by this reel
            std::vector<std::uint32_t> still;
            for (const std::uint32_t entry : open) {
                const int line = static_cast<int>(entry >> 16);
                const int s = automaton_.Next(depth, static_cast<int>(entry & 0xFFFF),
                                              o.judged[PayData::lineTable[line][depth]]);
                if (automaton_.Settled(depth + 1, s)) {
                    const LineResult& r = results_[static_cast<std::size_t>(automaton_.SettledRun(depth + 1, s))];
                    // A bit rather than a sum: a symbol paying on several lines still counts as
                    // one hit.
                    if (r.pay > 0 && r.length >= 2) hitNow |= 1 << r.symbol;
                } else {
                    still.push_back(static_cast<std::uint32_t>(line) << 16 | static_cast<std::uint32_t>(s));
                }
            }
            const Hits* later = nullptr;
            // With no line left open, or no reel left, `later` stays null and only the symbols hit
            // by now count.
            if (!still.empty() && depth + 1 < kReels) later = &Rest(depth + 1, still);
            for (int sym = 0; sym < kSymbols; ++sym) {
                // A symbol that has already paid is certain, whatever follows; otherwise its
                // chance comes from the remaining reels. If outcomes worth 0.2 hit now and the
                // other 0.8 leave a chance of 0.1, the sum is 0.2 + 0.08 = 0.28.
                const long double h = (hitNow >> sym) & 1 ? 1.0L : later ? (*later)[static_cast<std::size_t>(sym)] : 0.0L;
                out[static_cast<std::size_t>(sym)] += o.probability * h;
            }
        }
        return memo.emplace(open, out).first->second;
    }

    const std::array<std::vector<ReelOutcome>, kReels>& reels_;
    const LineAutomaton& automaton_;
    const std::vector<LineResult>& results_;
    // One map per reel, because the same open set met at another depth has different reels still
    // to come.
    std::array<std::unordered_map<std::vector<std::uint32_t>, Hits, VectorHash>, kReels> memo_;
};

}  // namespace

// Both walks read the same reel outcomes. Pays are summed line by line, while hits need all lines
// together, since lines share the reels' cells and their hits are not independent.
SpinBreakdown BreakdownOf(int spinState, HoldGrid hold, bool heldWilds) {
    const auto reels = ReelsOf(spinState, hold, heldWilds);
    SpinBreakdown b;
    for (int line = 0; line < kLines; ++line) AddLinePays(line, reels, b.linePay);
    b.hit = HitWalk(reels).Run();
    return b;
}

// ---- stop odds ---------------------------------------------------------------------------

std::array<std::vector<long double>, kReels> StopOdds(bool freeSpin) {
    std::array<std::vector<long double>, kReels> odds;
    const int state = static_cast<int>(freeSpin ? SPIN_STATE::FREE : SPIN_STATE::NORMAL);
    for (int reel = 0; reel < kReels; ++reel) {
        std::vector<long double> row = RowOdds(Lottery::ReelStopTable(state, reel), 0);
        // A shorter row is padded with zeros, so each reel has one entry per strip position.
        // Cutting a longer row does not rescale the odds that remain.
        row.resize(PayData::REEL_CELL_NUM, 0.0L);  // columns past the strip are never drawn by a sound table
        odds[reel] = std::move(row);
    }
    return odds;
}

// ---- the bonus game ----------------------------------------------------------------------

namespace {

// P(each panel) of a tier: a draw r of 1..9999 takes the first panel below
// `panelMax` whose running weight sum reaches r (Lottery::FirstIndexReaching,
// the rules' own walk), or none.
std::vector<long double> PanelOdds(std::span<const int> weights, int panelMax, long double& none) {
    // A negative panelMax becomes 0 before the cast, which would otherwise turn it into a huge
    // size; the result never exceeds the weights there are.
    const auto count = std::min(weights.size(), static_cast<std::size_t>(std::max(0, panelMax)));
    std::vector<long double> odds(count, 0.0L);
    none = 0;
    // Tries each possible draw once instead of deriving the odds from the weights. Weights {3000,
    // 3000, 5000} with panelMax 2 give 3000/9999 for each of the first two panels, and draws 6001
    // to 9999 fall to none.
    for (int r = 1; r <= 9999; ++r) {
        const int panel = Lottery::FirstIndexReaching(weights.first(count), r);
        if (panel < 0) {
            none += 1.0L / 9999;
        } else {
            odds[static_cast<std::size_t>(panel)] += 1.0L / 9999;
        }
    }
    return odds;
}

}  // namespace

BonusFigures ComputeBonusFigures() {
    BonusFigures b;
    // A freshly built rules object supplies the bet and the panel limits, so the figures use its
    // initial values.
    const Lottery probe(0);
    b.totalBet = probe.totalBet;
    b.multipliers = {Lottery::BonusGetMedal01, Lottery::BonusGetMedal02, Lottery::BonusGetMedal03};
    b.jackpotMedals = {0, Lottery::jackpotChanceMini, Lottery::jackpotChanceMega, Lottery::jackpotChanceGiga};
    // Every darts result selects a set with the same values; the first is read.
    const std::span<const int> weights[3] = {Lottery::BONUS_ZGR3_FIRST_PANEL_TABLE, Lottery::BONUS_ZGR3_SECOND_PANEL_TABLE,
                                             Lottery::BONUS_ZGR3_THIRD_PANEL_TABLE};
    const std::span<const int> results[3] = {Lottery::BONUS_ZGR3_FIRST_PANEL_RESULT_TABLE,
                                             Lottery::BONUS_ZGR3_SECOND_PANEL_RESULT_TABLE,
                                             Lottery::BONUS_ZGR3_THIRD_PANEL_RESULT_TABLE};
    const int maxima[3] = {probe.firstPanelMax, probe.secondPanelMax, probe.thirdPanelMax};
    // `reach` is the chance that the chain gets to the current tier. m1 and m2 gather the mean of
    // the medals and of their square, from which the deviation is taken at the end.
    long double reach = 1, m1 = 0, m2 = 0;
    for (int t = 0; t < 3; ++t) {
        BonusTier& tier = b.tiers[static_cast<std::size_t>(t)];
        tier.reach = reach;
        long double none = 0;
        const std::vector<long double> odds = PanelOdds(weights[t], maxima[t], none);
        tier.nothing = none;
        for (std::size_t panel = 0; panel < odds.size(); ++panel) {
            // A panel without an entry in the result table counts as NONE and so ends in the
            // tier's `nothing`, along with unrecognised kinds.
            const int kind = panel < results[t].size() ? results[t][panel] : static_cast<int>(BONUS_GAME_LOT_TYPE::NONE);
            switch (kind) {
                case static_cast<int>(BONUS_GAME_LOT_TYPE::NEXT): tier.next += odds[panel]; break;
                case static_cast<int>(BONUS_GAME_LOT_TYPE::x100): tier.pays[0] += odds[panel]; break;
                case static_cast<int>(BONUS_GAME_LOT_TYPE::x200): tier.pays[1] += odds[panel]; break;
                case static_cast<int>(BONUS_GAME_LOT_TYPE::x300): tier.pays[2] += odds[panel]; break;
                default: tier.nothing += odds[panel]; break;
            }
        }
        for (int k = 0; k < 3; ++k) {
            const long double medals = b.totalBet * b.multipliers[static_cast<std::size_t>(k)];
            // The tier's pays are conditional on reaching it, so `reach` turns them into chances
            // per bonus game.
            m1 += reach * tier.pays[static_cast<std::size_t>(k)] * medals;
            m2 += reach * tier.pays[static_cast<std::size_t>(k)] * medals * medals;
        }
        b.nothing += reach * tier.nothing;
        // Must come after the tier's own sums, which need the chance of arriving here. With `next`
        // at 0.5 and then 0.4, the third tier is reached with 0.2; after the last tier this is the
        // jackpot chance.
        reach *= tier.next;
    }
    b.jackpotReach = reach;
    const std::vector<long double> jackpot = RowOdds(LOT_TABLE_LIST::L_D_33_1, 0);
    for (std::size_t k = 0; k < jackpot.size(); ++k) {
        const std::size_t kind = k <= 3 ? k : 0;  // outcomes past GIGA pay nothing
        b.jackpot[kind] += jackpot[k];
    }
    // Starts at 1 because kind 0 is no jackpot. The jackpot medals are used as they stand, without
    // the total bet that scales the tier pays.
    for (std::size_t k = 1; k < 4; ++k) {
        m1 += reach * b.jackpot[k] * b.jackpotMedals[k];
        m2 += reach * b.jackpot[k] * b.jackpotMedals[k] * b.jackpotMedals[k];
    }
    b.nothing += reach * b.jackpot[0];
    b.meanMedals = m1;
    // Rounding can leave a variance just below zero, and the square root of that would be NaN.
    b.sdMedals = std::sqrt(std::max(0.0L, m2 - m1 * m1));
    return b;
}

// ---- the darts mode -----------------------------------------------------------------------

DartsFigures ComputeDartsFigures(const BonusFigures& bonus) {
    DartsFigures d;
    const std::vector<long double> entry = RowOdds(LOT_TABLE_LIST::L_D_14_1, 0);
    // Column 1 is the entry; a row without it means the mode is never entered.
    d.entryPerSpin = entry.size() > 1 ? entry[1] : 0;
    const std::vector<long double> field = RowOdds(LOT_TABLE_LIST::L_D_20_1, 0);
    constexpr int kFields = static_cast<int>(DARTS_BORD_ARRY::MAX);
    constexpr int kBull = static_cast<int>(DARTS_BORD_ARRY::BULL);
    constexpr int kMiss = static_cast<int>(DARTS_BORD_ARRY::ZERO);
    // One dart's points; a column past the board scores as a miss, as the rules do.
    std::vector<long double> dart(61, 0.0L);
    for (std::size_t f = 0; f < field.size(); ++f) {
        const int index = static_cast<int>(f) < kFields ? static_cast<int>(f) : kMiss;
        // Fields worth the same points share a slot, so their odds add up: a single 20 and a
        // double 10 both go to slot 20.
        dart[static_cast<std::size_t>(DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<std::size_t>(index)])] += field[f];
        if (index == kMiss) d.fieldOdds[0] += field[f];
        if (index == kBull) d.fieldOdds[1] += field[f];
        if (index >= 40 && index < 60) d.fieldOdds[2] += field[f];
    }
    // Before any dart the total is 0 for certain. Each pass adds one independent dart by
    // convolution, so the vector grows from 1 to 61, 121 and 181 entries, covering totals 0 to
    // 180.
    std::vector<long double> total{1.0L};
    for (int t = 0; t < 3; ++t) {
        std::vector<long double> next(total.size() + dart.size() - 1, 0.0L);
        for (std::size_t a = 0; a < total.size(); ++a) {
            for (std::size_t b = 0; b < dart.size(); ++b) next[a + b] += total[a] * dart[b];
        }
        total = std::move(next);
    }
    d.total = total;
    // The bull's odds are kept apart because other throws also total 150, so the hat trick cannot
    // be read from the totals.
    const long double bull = kBull < static_cast<int>(field.size()) ? field[kBull] : 0;
    d.hatTrick = bull * bull * bull;
    for (std::size_t t = 0; t < total.size(); ++t) {
        // Totals of 151 or more count here and in highTon, so lowTon has to subtract them.
        if (t >= 100) d.ton += total[t];
        if (t >= 151) d.highTon += total[t];
    }
    // Three bulls make 150, below the high ton: the hat trick is apart from it.
    d.lowTon = d.ton - d.highTon - d.hatTrick;
    // One glass of ten is picked: 3, 4 or 5 of them hold the winning card.
    const long double win = d.lowTon * 0.3L + d.highTon * 0.4L + d.hatTrick * 0.5L;
    // Divides by the ton's chance to make the win conditional on one. With low ton 0.07, high ton
    // 0.02 and hat trick 0.01, win is 0.021 + 0.008 + 0.005 = 0.034, and glassWin is 0.34.
    d.glassWin = d.ton > 0 ? win / d.ton : 0;
    d.bonusPerEntry = win;
    d.meanMedalsPerEntry = win * bonus.meanMedals;
    return d;
}

DesignFigures ComputeDesignFigures(bool heldWilds, const std::vector<std::pair<HoldGrid, long double>>& holds) {
    DesignFigures f;
    f.paid = BreakdownOf(static_cast<int>(SPIN_STATE::NORMAL), 0, false);
    long double spins = 0;
    // The holds carry numbers of spins, not odds, so their sum is needed to turn them into
    // weights.
    for (const auto& [hold, v] : holds) spins += v;
    // Without held wilds, or with no spins listed, one free spin from an empty grid stands for
    // them all; this also avoids dividing by zero.
    if (!heldWilds || spins <= 0) {
        f.free = BreakdownOf(static_cast<int>(SPIN_STATE::FREE), 0, heldWilds);
    } else {
        for (const auto& [hold, v] : holds) {
            // Each hold grid costs a full breakdown, so the time grows with the length of the
            // list.
            const SpinBreakdown b = BreakdownOf(static_cast<int>(SPIN_STATE::FREE), hold, true);
            const long double w = v / spins;
            for (int s = 0; s < kSymbols; ++s) {
                // Pays and hit chances can both be averaged by how often each grid occurs. Grids
                // with 1 and 3 spins weigh 0.25 and 0.75.
                f.free.hit[s] += w * b.hit[s];
                for (int len = 0; len <= kMaxRun; ++len) f.free.linePay[s][len] += w * b.linePay[s][len];
            }
        }
    }
    f.stopOdds = StopOdds(false);
    f.freeStopOdds = StopOdds(true);
    f.bonus = ComputeBonusFigures();
    // Comes after the bonus figures because the medals per darts entry use the bonus game's mean.
    f.darts = ComputeDartsFigures(f.bonus);
    return f;
}

}  // namespace par
