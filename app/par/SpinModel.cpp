/*
 * Turns each reel into a merged list of outcomes with odds, then combines the lists into the
 * distribution of a whole spin. ReelOutcomes plays the drawable stops and expansions through
 * OutcomeAt; Walk joins the results as Partial values, paying a line as soon as its run is
 * settled, and Finish adds the scatter pays once every reel is in. Results travel as packed
 * two-word keys, so equal ones merge by adding their odds. Partial and SpinOutcome lay out their
 * bits differently, so a key packed by one must not be unpacked by the other.
 */
#include "SpinModel.h"

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>

#include "rules/Lot.h"
#include "rules/Lottery.h"

namespace par {

namespace {

constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
constexpr int kFreeSpin = ToInt(SYMBOL_TYPE::FREE_SPIN);
constexpr int kBonus = ToInt(SYMBOL_TYPE::BONUS);
constexpr int kBull = ToInt(SYMBOL_TYPE::BULL);
constexpr int kHold = static_cast<int>(WILD_STATE::HOLD);
// Stands in wildStopPos for a reel without a wild: OutcomeAt fills it in before the rewriting and
// takes a different value afterwards as a wild on the strip.
constexpr int kNoWild = 255;

}  // namespace

// The outcome of one reel at one stop and expansion kind, as the rules'
// WildRewriting leaves it (the other reels stand still and never expand, so
// nothing they do reaches this reel's results).
ReelOutcome OutcomeAt(Lottery& rules, int spinState, int reel, int holdBefore, bool heldWilds, int stop,
                      int expansion) {
    // The same rules object serves many calls, so these fields are set afresh first; a mark left
    // by the previous stop would otherwise leak into this outcome.
    rules.NowSpinState = spinState;
    rules.reelStopPos.fill(0);
    rules.reelStopPos[reel] = stop;
    rules.wildExpansion.fill(0);
    rules.wildExpansion[reel] = expansion;
    rules.wildStopPos.fill(kNoWild);
    rules.AVAILABLE_YOKOKU_TIMING.fill(false);
    for (auto& row : rules.wildZgrHoldState) row.fill(static_cast<int>(WILD_STATE::NONE));
    // Bit `row` of holdBefore marks that row as held: 5 (binary 101) holds rows 0 and 2. It has to
    // follow the fill with NONE, which would wipe the marks.
    for (int row = 0; row < kRows; ++row) {
        if (holdBefore & (1 << row)) rules.wildZgrHoldState[row][reel] = kHold;
    }
    rules.WildRewriting();
    // As the settlement leaves the grid: a free spin promotes its wilds when
    // the option is on, a paid spin clears every mark.
    const bool freeSpin = spinState == static_cast<int>(SPIN_STATE::FREE);
    if (freeSpin && heldWilds) rules.WldZgrHoldStateUpdate(reel);
    // With the marks cleared, the loop below finds no held row, so holdAfter stays 0 for a paid
    // spin.
    if (!freeSpin) {
        for (auto& row : rules.wildZgrHoldState) row.fill(static_cast<int>(WILD_STATE::NONE));
    }

    int stops[kReels] = {};
    stops[reel] = stop;
    ReelOutcome o;
    o.probability = 1;
    for (int row = 0; row < kRows; ++row) {
        o.judged[row] = rules.winJudgeZgr[row][reel];
        // Scatters and bonus cells are looked up from the stop, not from the rewritten window, so
        // the counts do not depend on what the rewriting put over them.
        const int raw = PayData::WindowSymbol(stops, row, reel, freeSpin);
        o.scatters += raw == kFreeSpin;
        o.bonus += raw == kBonus;
        o.judgedWild = o.judgedWild || o.judged[row] == kWild;
        if (rules.wildZgrHoldState[row][reel] == kHold) o.holdAfter |= 1 << row;
    }
    o.rawWild = rules.wildStopPos[reel] != kNoWild;
    // This flag was cleared before the rewriting, so if it is set now, this stop and expansion set
    // it.
    o.wildNotice = rules.AVAILABLE_YOKOKU_TIMING[1];
    return o;
}

namespace {

// Leaves out only the probability, which ReelOutcomes adds up for equal outcomes. A field added to
// ReelOutcome must be compared here as well, or outcomes differing in it would merge under the
// first one's value.
bool SameOutcome(const ReelOutcome& x, const ReelOutcome& y) {
    return x.judged == y.judged && x.scatters == y.scatters && x.bonus == y.bonus && x.rawWild == y.rawWild &&
           x.wildNotice == y.wildNotice && x.judgedWild == y.judgedWild && x.holdAfter == y.holdAfter;
}

}  // namespace

// The table is built on the first call, once even if several threads ask together, and is only
// read afterwards.
const std::vector<LineResult>& LineResults() {
    static const std::vector<LineResult> results = [] {
        const LineAutomaton& automaton = LineAutomaton::Instance();
        Lottery probe(0);
        std::vector<LineResult> out(static_cast<std::size_t>(automaton.States(kReels)));
        for (int s = 0; s < automaton.States(kReels); ++s) {
            const LineRun& run = automaton.RunOf(kReels, s);  // the states of the last reel are the runs
            LineResult r;
            r.pay = Lottery::LinePay(run);
            // Runs of one are not runs: they mark no symbol's longest run.
            r.symbol = run.symbol;
            // A length of 0 makes Settle skip the longest-run mark; the pay is still added as
            // LinePay gave it.
            r.length = run.length >= 2 ? run.length : 0;
            // CheckBullHit answers through this flag, so it is cleared for each run; otherwise one
            // hit would mark the runs after it too.
            probe.AVAILABLE_YOKOKU_TIMING[0] = false;
            if (run.length >= 2) probe.CheckBullHit(run.symbol, r.pay);
            r.bullHit = probe.AVAILABLE_YOKOKU_TIMING[0];
            out[static_cast<std::size_t>(s)] = r;
        }
        return out;
    }();
    return results;
}

namespace {

// Symbols whose longest run anything after the evaluation reads: the high
// symbols the notice and tease rows are chosen by. Keeping the others would
// only split equal outcomes apart.
constexpr std::array<bool, kSymbols> kRunKept = [] {
    std::array<bool, kSymbols> kept{};
    for (const SYMBOL_TYPE s : {SYMBOL_TYPE::BULL, SYMBOL_TYPE::DARTS_BOARD, SYMBOL_TYPE::DARTS, SYMBOL_TYPE::SHIRT,
                                SYMBOL_TYPE::COCKTAIL}) {
        kept[ToInt(s)] = true;
    }
    return kept;
}();

// What some reels of a spin add to its result: the lines settled on them
// and the facts of the reels themselves (each reel at its own bits, so parts
// of disjoint reels join by addition and bitwise or). Packed in two words.
struct Partial {
    // Line pays only. The scatter pays depend on counts over the whole window, so they cannot be
    // summed part by part and wait for Finish.
    int lineScore = 0;
    std::array<int, kSymbols> winCount{};
    bool bullHit = false;
    std::uint32_t scatters = 0;  // 2 bits per reel
    int bonus = 0;
    int rawWild = 0, wildNotice = 0, judgedWild = 0;  // reel bits
    HoldGrid hold = 0;

    // Word a holds the line score in bits 0 to 31, the scatters from 32, bonus from 42, the bull
    // hit at 46 and the reel masks from 47, 52 and 57; Unpack must mirror each shift. The widths
    // just fit five reels of three rows: up to 15 bonus cells fill four bits. In word b the runs
    // take three bits per symbol below bit 33, which leaves room for 11 symbols at most.
    SpinOutcome::Key Pack() const {
        SpinOutcome::Key k;
        k.a = static_cast<std::uint32_t>(lineScore) | static_cast<std::uint64_t>(scatters & 0x3FF) << 32 |
              static_cast<std::uint64_t>(bonus & 15) << 42 | static_cast<std::uint64_t>(bullHit) << 46 |
              static_cast<std::uint64_t>(rawWild & 31) << 47 | static_cast<std::uint64_t>(wildNotice & 31) << 52 |
              static_cast<std::uint64_t>(judgedWild & 31) << 57;
        for (int s = 0; s < kSymbols; ++s) k.b |= static_cast<std::uint64_t>(winCount[s] & 7) << (3 * s);
        k.b |= static_cast<std::uint64_t>(hold) << 33;
        return k;
    }
    static Partial Unpack(const SpinOutcome::Key& k) {
        Partial p;
        p.lineScore = static_cast<int>(static_cast<std::uint32_t>(k.a));
        p.scatters = static_cast<std::uint32_t>((k.a >> 32) & 0x3FF);
        p.bonus = static_cast<int>((k.a >> 42) & 15);
        p.bullHit = (k.a >> 46) & 1;
        p.rawWild = static_cast<int>((k.a >> 47) & 31);
        p.wildNotice = static_cast<int>((k.a >> 52) & 31);
        p.judgedWild = static_cast<int>((k.a >> 57) & 31);
        for (int s = 0; s < kSymbols; ++s) p.winCount[s] = static_cast<int>((k.b >> (3 * s)) & 7);
        // 15 bits: three rows for each of five reels.
        p.hold = static_cast<HoldGrid>((k.b >> 33) & 0x7FFF);
        return p;
    }
    // Leaves only what money and the free spin rules read.
    void DropPresentation() {
        // Join only takes maxima and ors of these fields, so clearing them in each part before
        // joining gives the same result as clearing them at the end.
        winCount = {};
        bullHit = false;
        rawWild = wildNotice = judgedWild = 0;
    }
    // Scores and bonus cells add up, so a part may be joined only once. Longest runs take the
    // maximum instead: runs of 3 and 4 of one symbol leave 4, not 7.
    void Join(const Partial& o) {
        lineScore += o.lineScore;
        for (int s = 0; s < kSymbols; ++s) winCount[s] = std::max(winCount[s], o.winCount[s]);
        bullHit = bullHit || o.bullHit;
        scatters |= o.scatters;
        bonus += o.bonus;
        rawWild |= o.rawWild;
        wildNotice |= o.wildNotice;
        judgedWild |= o.judgedWild;
        hold = static_cast<HoldGrid>(hold | o.hold);
    }
};

// Meant to be called once per line, when its run is decided. The length is tested first, so the
// symbol of a run that counts for none is not used as an index. Symbols outside kRunKept still pay
// but leave no mark.
void Settle(Partial& p, const LineResult& r) {
    p.lineScore += r.pay;
    if (r.length > 0 && kRunKept[r.symbol]) p.winCount[r.symbol] = std::max(p.winCount[r.symbol], r.length);
    p.bullHit = p.bullHit || r.bullHit;
}

// Shifts the reel's facts to its own bits. On reel 2, one scatter becomes 1 << 4 = 16, a raw wild
// 1 << 2 = 4, and held rows 0 and 2 become 5 << 6 = 320.
Partial FactsOf(int reel, const ReelOutcome& o) {
    Partial p;
    p.scatters = static_cast<std::uint32_t>(o.scatters) << (2 * reel);
    p.bonus = o.bonus;
    p.rawWild = o.rawWild << reel;
    p.wildNotice = o.wildNotice << reel;
    p.judgedWild = o.judgedWild << reel;
    p.hold = static_cast<HoldGrid>(o.holdAfter << (reel * kRows));
    return p;
}

// Needs the parts of all reels joined, since the scatter pays go by the total counts. The wild
// notice shrinks here from a bit per reel to a single yes or no.
SpinOutcome Finish(const Partial& p) {
    SpinOutcome s;
    for (int reel = 0; reel < kReels; ++reel) s.scatters[reel] = static_cast<int>((p.scatters >> (2 * reel)) & 3u);
    s.bonus = p.bonus;
    s.scatterScore = Lottery::ScatterPay(kBonus, s.bonus) + Lottery::ScatterPay(kFreeSpin, s.TotalScatters());
    s.score = p.lineScore + s.scatterScore;
    s.bullHit = p.bullHit;
    s.wildNotice = p.wildNotice != 0;
    s.rawWildReels = p.rawWild;
    s.judgedWildReels = p.judgedWild;
    s.winCount = p.winCount;
    s.holdAfter = p.hold;
    return s;
}

using PartialMap = std::unordered_map<SpinOutcome::Key, long double, SpinOutcomeKeyHash>;
using PartialList = std::vector<std::pair<SpinOutcome::Key, long double>>;

// The walk over the reels. The lines still running after some reels (their
// numbers and states, the "open set") are all the later reels need to know
// of the earlier ones, so the reels from kMeetDepth on are worked out once
// per open set (Rest, remembered), while the reels before it are walked
// forward with equal (result so far, open set) pairs merged; the two halves
// meet at kMeetDepth.
class Walk {
public:
    // Run walks reels 0 to 2 forward and Rest answers for the others. It must stay below kReels,
    // because Rest reads the list of the reel it is asked for straight away.
    static constexpr int kMeetDepth = 3;

    Walk(int spinState, HoldGrid holdBefore, bool heldWilds, bool presentation)
        : automaton_(LineAutomaton::Instance()), results_(LineResults()), presentation_(presentation) {
        for (int reel = 0; reel < kReels; ++reel) {
            reels_[reel] = ReelOutcomes(spinState, reel, ReelHold(holdBefore, reel), heldWilds);
        }
    }

    SpinDistributionMap Run() {
        // Forward to the meeting depth: (result so far, open set) -> odds.
        std::map<std::pair<std::pair<std::uint64_t, std::uint64_t>, int>, long double> frontier;
        std::vector<std::uint32_t> all;
        // Every line starts open, in ascending order, which Advance keeps.
        for (int k = 0; k < kLines; ++k) all.push_back(Open(k, LineAutomaton::kStart));
        frontier[{{0, 0}, Intern(0, all)}] = 1;
        for (int depth = 0; depth < kMeetDepth; ++depth) {
            std::map<std::pair<std::pair<std::uint64_t, std::uint64_t>, int>, long double> next;
            for (const auto& [key, probability] : frontier) {
                const Partial before = Partial::Unpack(SpinOutcome::Key{key.first.first, key.first.second});
                // Intern below appends only to the sets of depth + 1, so this reference into the
                // sets of `depth` stays valid.
                const std::vector<std::uint32_t>& open = sets_[depth][key.second];
                for (const ReelOutcome& o : reels_[depth]) {
                    Partial p = before;
                    p.Join(FactsOf(depth, o));
                    // Advance adds the pays of the lines that settle on this reel to `p`, so it
                    // must run before `p` is packed.
                    const int set = Intern(depth + 1, Advance(depth, o, open, p));
                    const SpinOutcome::Key packed = Packed(p);
                    // Paths that reach the same result and open set become one entry: 0.02 * 0.1
                    // and 0.03 * 0.2 add up to 0.008.
                    next[{{packed.a, packed.b}, set}] += probability * o.probability;
                }
            }
            frontier = std::move(next);
        }
        SpinDistributionMap out;
        for (const auto& [key, probability] : frontier) {
            const Partial before = Partial::Unpack(SpinOutcome::Key{key.first.first, key.first.second});
            for (const auto& [rest, q] : Rest(kMeetDepth, key.second)) {
                Partial p = before;
                p.Join(Partial::Unpack(rest));
                // Different pairs of halves can finish alike, such as line scores 20 + 0 and 5 +
                // 15, so the odds are added rather than assigned.
                out[Finish(p).Pack()] += probability * q;  // both halves were packed without what is dropped
            }
        }
        return out;
    }

private:
    SpinOutcome::Key Packed(Partial p) const {
        if (!presentation_) p.DropPresentation();
        return p.Pack();
    }

    static std::uint32_t Open(int line, int state) { return static_cast<std::uint32_t>(line) << 16 | static_cast<std::uint32_t>(state); }

    // Moves the open lines over one reel; lines that settle add their run to `p`.
    std::vector<std::uint32_t> Advance(int depth, const ReelOutcome& o, const std::vector<std::uint32_t>& open,
                                       Partial& p) const {
        // Entries are taken in order and settled lines just left out, so equal open sets come out
        // as equal vectors, which Intern relies on to recognise them.
        std::vector<std::uint32_t> still;
        for (const std::uint32_t entry : open) {
            const int k = static_cast<int>(entry >> 16);
            // State numbers belong to a depth: Next takes one of `depth` and returns one of depth
            // + 1, hence the depth + 1 in the calls below. The line table gives the row the line
            // crosses on this reel.
            const int s = automaton_.Next(depth, static_cast<int>(entry & 0xFFFF), o.judged[PayData::lineTable[k][depth]]);
            if (automaton_.Settled(depth + 1, s)) {
                Settle(p, results_[static_cast<std::size_t>(automaton_.SettledRun(depth + 1, s))]);
            } else {
                still.push_back(Open(k, s));
            }
        }
        return still;
    }

    // Gives each distinct open set of a depth a small number, its index in sets_, so that Run and
    // Rest can use a set as a plain int key. Numbers of different depths are unrelated.
    int Intern(int depth, const std::vector<std::uint32_t>& open) {
        auto& ids = ids_[depth];
        const auto it = ids.find(open);
        if (it != ids.end()) return it->second;
        const int id = static_cast<int>(sets_[depth].size());
        sets_[depth].push_back(open);
        ids.emplace(open, id);
        return id;
    }

    // What reels `depth` to the last add, for the open set `set`.
    const PartialList& Rest(int depth, int set) {
        // The answer depends on nothing but the depth and the open set, so it is worked out once.
        // Its odds cover these reels alone; the caller multiplies in those of the reels before.
        auto& memo = rest_[depth];
        if (const auto it = memo.find(set); it != memo.end()) return it->second;
        PartialMap merged;
        const std::vector<std::uint32_t> open = sets_[depth][set];
        for (const ReelOutcome& o : reels_[depth]) {
            Partial p = FactsOf(depth, o);
            const std::vector<std::uint32_t> still = Advance(depth, o, open, p);
            // The recursion ends at the last reel: `p` already holds what its lines paid, and
            // `still` is not passed on.
            if (depth + 1 == kReels) {
                merged[Packed(p)] += o.probability;
                continue;
            }
            const int next = Intern(depth + 1, still);
            for (const auto& [rest, q] : Rest(depth + 1, next)) {
                Partial r = p;
                r.Join(Partial::Unpack(rest));
                merged[Packed(r)] += o.probability * q;
            }
        }
        // Elements of an unordered_map stay in place when it grows, so the returned reference
        // survives later insertions.
        return memo.emplace(set, PartialList(merged.begin(), merged.end())).first->second;
    }

    const LineAutomaton& automaton_;
    const std::vector<LineResult>& results_;
    const bool presentation_;
    std::array<std::vector<ReelOutcome>, kReels> reels_;
    // ids_ and sets_ are inverses of each other: sets_[d][ids_[d][open]] is `open` again. Intern
    // alone adds to them, to both together.
    std::array<std::map<std::vector<std::uint32_t>, int>, kReels + 1> ids_;
    std::array<std::vector<std::vector<std::uint32_t>>, kReels + 1> sets_;
    std::array<std::unordered_map<int, PartialList>, kReels + 1> rest_;
};

}  // namespace

// ---- reel outcomes -----------------------------------------------------------

std::vector<ReelOutcome> ReelOutcomes(int spinState, int reel, int holdBefore, bool heldWilds) {
    Lottery rules(0);
    const bool freeSpin = spinState == static_cast<int>(SPIN_STATE::FREE);
    // The counts say how many draws lead to each entry; over their total they are probabilities,
    // and an entry with count 0 is skipped below.
    const auto stopCounts = TBX310_LotData::Lot::DrawCounts(Lottery::ReelStopTable(spinState, reel), 0);
    const auto kindCounts = TBX310_LotData::Lot::DrawCounts(Lottery::WildExpansionTable(freeSpin ? 1 : 0), 0);
    long double stopTotal = 0, kindTotal = 0;
    for (auto c : stopCounts) stopTotal += c;
    for (auto c : kindCounts) kindTotal += c;
    std::vector<ReelOutcome> out;
    for (std::size_t kind = 0; kind < kindCounts.size(); ++kind) {
        if (kindCounts[kind] == 0) continue;
        for (std::size_t stop = 0; stop < stopCounts.size(); ++stop) {
            if (stopCounts[stop] == 0) continue;
            ReelOutcome o = OutcomeAt(rules, spinState, reel, holdBefore, heldWilds, static_cast<int>(stop),
                                      static_cast<int>(kind));
            // A stop with 3 of 100 draws and an expansion with 1 of 4 give 0.03 * 0.25 = 0.0075.
            // The totals are long double, so the divisions keep their fractions.
            o.probability = (stopCounts[stop] / stopTotal) * (kindCounts[kind] / kindTotal);
            const auto same = std::find_if(out.begin(), out.end(), [&](const ReelOutcome& x) { return SameOutcome(x, o); });
            if (same != out.end()) {
                same->probability += o.probability;
            } else {
                out.push_back(o);
            }
        }
    }
    return out;
}

// ---- outcomes --------------------------------------------------------------------

int SpinOutcome::TotalScatters() const {
    int n = 0;
    for (const int s : scatters) n += s;
    return n;
}

// scatterScore gets no bits, because it follows from the bonus and scatter counts. Scatters of 2
// on reel 2 go in at bit 36; counts above 3 a reel, or 15 bonus cells, would be cut by the masks.
SpinOutcome::Key SpinOutcome::Pack() const {
    Key k;
    k.a = static_cast<std::uint32_t>(score);
    for (int reel = 0; reel < kReels; ++reel) k.a |= static_cast<std::uint64_t>(scatters[reel] & 3) << (32 + 2 * reel);
    k.a |= static_cast<std::uint64_t>(bonus & 15) << 42;
    k.a |= static_cast<std::uint64_t>(bullHit) << 46;
    k.a |= static_cast<std::uint64_t>(wildNotice) << 47;
    k.a |= static_cast<std::uint64_t>(rawWildReels & 31) << 48;
    k.a |= static_cast<std::uint64_t>(judgedWildReels & 31) << 53;
    for (int s = 0; s < kSymbols; ++s) k.b |= static_cast<std::uint64_t>(winCount[s] & 7) << (3 * s);
    k.b |= static_cast<std::uint64_t>(holdAfter) << 33;
    return k;
}

SpinOutcome SpinOutcome::Unpack(const Key& k) {
    SpinOutcome s;
    s.score = static_cast<int>(static_cast<std::uint32_t>(k.a));
    for (int reel = 0; reel < kReels; ++reel) s.scatters[reel] = static_cast<int>((k.a >> (32 + 2 * reel)) & 3);
    s.bonus = static_cast<int>((k.a >> 42) & 15);
    s.bullHit = (k.a >> 46) & 1;
    s.wildNotice = (k.a >> 47) & 1;
    s.rawWildReels = static_cast<int>((k.a >> 48) & 31);
    s.judgedWildReels = static_cast<int>((k.a >> 53) & 31);
    for (int sym = 0; sym < kSymbols; ++sym) s.winCount[sym] = static_cast<int>((k.b >> (3 * sym)) & 7);
    s.holdAfter = static_cast<HoldGrid>((k.b >> 33) & 0x7FFF);
    // Worked out with the same formula as in Finish; the two must change together, or an outcome
    // would differ after packing and unpacking.
    s.scatterScore = Lottery::ScatterPay(kBonus, s.bonus) + Lottery::ScatterPay(kFreeSpin, s.TotalScatters());
    return s;
}

SpinDistributionMap SpinDistribution(int spinState, HoldGrid holdBefore, bool heldWilds, bool presentation) {
    // The reel lists and remembered sets go when the walk does, so asking twice for one
    // distribution does the whole work twice.
    return Walk(spinState, holdBefore, heldWilds, presentation).Run();
}

SpinOutcome OutcomeOfStops(int spinState, HoldGrid holdBefore, bool heldWilds, const std::array<int, kReels>& stops,
                           const std::array<int, kReels>& expansions) {
    Lottery rules(0);
    const LineAutomaton& automaton = LineAutomaton::Instance();
    const std::vector<LineResult>& results = LineResults();
    Partial p;
    // The zero fill stands for kStart, so that constant has to be 0.
    std::array<int, kLines> states{};  // every line starts in LineAutomaton::kStart
    for (int reel = 0; reel < kReels; ++reel) {
        const ReelOutcome o = OutcomeAt(rules, spinState, reel, ReelHold(holdBefore, reel), heldWilds, stops[reel],
                                        expansions[reel]);
        p.Join(FactsOf(reel, o));
        for (int k = 0; k < kLines; ++k) states[k] = automaton.Next(reel, states[k], o.judged[PayData::lineTable[k][reel]]);
    }
    // Here lines are not settled early: each goes through all reels and its run is read once at
    // the end. Nothing is dropped either, so the result compares with a distribution made with
    // `presentation`.
    for (int k = 0; k < kLines; ++k) Settle(p, results[static_cast<std::size_t>(automaton.SettledRun(kReels, states[k]))]);
    return Finish(p);
}

}  // namespace par
