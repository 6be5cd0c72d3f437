/*
 * Plays slot rounds by table lookup instead of evaluating symbols on each spin. The constructor
 * tabulates what every reel can show, then combines the first two reels, so construction carries
 * the heavy work. Spin draws expansions and stops, turns them into cells, follows the lines the
 * first two reels left open and updates the free spin count and the held rows. Those two values
 * are the state carried from spin to spin: StartSeries sets them, Retrigger extends the count, and
 * Spin reads them to choose between paid and free play.
 */
#include "OutcomeMachine.h"

#include <algorithm>
#include <map>

#include "SimKeyValueStore.h"
#include "persistence/SaveStore.h"
#include "rules/Lot.h"
#include "rules/Lottery.h"

namespace par {

namespace {
constexpr int kHoldStates = 8;  // rows of one reel held, as bits
constexpr int kStops = PayData::REEL_CELL_NUM;
}  // namespace

OutcomeMachine::OutcomeMachine(const Options& options, const platform::RandomGenerator& draw)
    : store_(std::make_unique<SimKeyValueStore>()),
      saves_(std::make_unique<SaveStore>(*store_)),
      rules_(std::make_unique<Lottery>(0)),
      heldWilds_(options.heldWilds) {
    // The rules get a plain pointer while this object keeps ownership. Member order matters:
    // rules_ is declared after saves_ and store_, so it is destroyed first.
    rules_->saves = saves_.get();
    rules_->LotObj.test_random = draw;

    const LineAutomaton& automaton = LineAutomaton::Instance();
    // Both spin states share one cell layout, so it takes the wider of the two expansion tables.
    expansionKinds_ = static_cast<int>(std::max(TBX310_LotData::Lot::DrawCounts(Lottery::WildExpansionTable(0), 0).size(),
                                                TBX310_LotData::Lot::DrawCounts(Lottery::WildExpansionTable(1), 0).size()));
    for (int state = 0; state < 2; ++state) {
        const auto counts = TBX310_LotData::Lot::DrawCounts(Lottery::WildExpansionTable(state), 0);
        for (std::size_t kind = 0; kind < counts.size(); ++kind) {
            // -1 means no possible kind seen yet and -2 more than one. Counts {0, 7, 0} give 1;
            // counts {5, 5} give 0, then -2, which further kinds leave at -2.
            if (counts[kind] > 0) certainExpansion_[state] = certainExpansion_[state] == -1 ? static_cast<int>(kind) : -2;
        }
        if (certainExpansion_[state] < 0) certainExpansion_[state] = -1;
    }
    // A separate rules object works out the tables, so the one that draws for Spin is not
    // disturbed.
    Lottery scratch(0);
    for (int reel = 0; reel < kReels; ++reel) {
        // The ids span both spin states, so equal columns of a reel share one number and pairs_
        // serves paid and free spins alike.
        std::map<std::array<std::uint8_t, kRows>, std::uint16_t> ids;
        for (int state = 0; state < 2; ++state) {
            std::vector<Cell>& cells = cells_[state][reel];
            cells.resize(static_cast<std::size_t>(expansionKinds_ * kHoldStates * kStops));
            for (int e = 0; e < expansionKinds_; ++e) {
                for (int h = 0; h < kHoldStates; ++h) {
                    for (int stop = 0; stop < kStops; ++stop) {
                        const ReelOutcome o = OutcomeAt(scratch, state, reel, h, heldWilds_, stop, e);
                        std::array<std::uint8_t, kRows> column{};
                        for (int row = 0; row < kRows; ++row) column[row] = static_cast<std::uint8_t>(o.judged[row]);
                        auto it = ids.find(column);
                        if (it == ids.end()) {
                            // The id is the column's index, so it must be read from the size
                            // before the push_back.
                            it = ids.emplace(column, static_cast<std::uint16_t>(columns_[reel].size())).first;
                            columns_[reel].push_back(column);
                        }
                        // Spin repeats this index formula, so the two must change together.
                        // Expansion 1, hold 2, stop 5 lands at (1 * 8 + 2) * 60 + 5 = 605.
                        cells[static_cast<std::size_t>((e * kHoldStates + h) * kStops + stop)] =
                            Cell{it->second, static_cast<std::uint8_t>(o.scatters), static_cast<std::uint8_t>(o.bonus),
                                 static_cast<std::uint8_t>(o.holdAfter)};
                    }
                }
            }
        }
    }
    for (int depth = 0; depth < kReels; ++depth) next_[depth] = automaton.NextTable(depth);
    for (int state = 0; state < 2; ++state) {
        // These pointers are taken once the cells are filled; a later resize would leave them
        // dangling.
        for (int reel = 0; reel < kReels; ++reel) cellData_[state][reel] = cells_[state][reel].data();
    }
    for (int run = 0; run < automaton.States(kReels); ++run) pays_.push_back(LineResults()[static_cast<std::size_t>(run)].pay);
    // Every pair of columns of the first two reels, worked out once.
    const std::size_t second = columns_[1].size();
    pairs_.resize(columns_[0].size() * second);
    for (std::size_t a = 0; a < columns_[0].size(); ++a) {
        for (std::size_t b = 0; b < second; ++b) {
            Pair& pair = pairs_[a * second + b];
            pair.pay = 0;
            // An index rather than a pointer, because open_ may reallocate while it grows. Each
            // pair's open lines lie in one contiguous stretch.
            pair.first = static_cast<std::uint32_t>(open_.size());
            for (int k = 0; k < kLines; ++k) {
                int s = automaton.Next(0, LineAutomaton::kStart, columns_[0][a][PayData::lineTable[k][0]]);
                s = automaton.Next(1, s, columns_[1][b][PayData::lineTable[k][1]]);
                if (automaton.Settled(2, s)) {
                    pair.pay += pays_[static_cast<std::size_t>(automaton.SettledRun(2, s))];
                } else {
                    open_.push_back(OpenLine{static_cast<std::uint16_t>(k), static_cast<std::uint16_t>(s)});
                }
            }
            pair.count = static_cast<std::uint32_t>(open_.size()) - pair.first;
        }
    }
    // Index 15 also answers for larger counts, since Spin clamps to it.
    for (int n = 0; n < 16; ++n) {
        scatterPay_[n] = Lottery::ScatterPay(ToInt(SYMBOL_TYPE::FREE_SPIN), n);
        bonusPay_[n] = Lottery::ScatterPay(ToInt(SYMBOL_TYPE::BONUS), n);
        // The award question takes no count, so the count is set on the scratch rules first.
        scratch.totalScatter = n;
        awards_[n] = scratch.IsFreeSpinIrruptive();
    }
}

// Defined here because unique_ptr needs the complete Lottery and SaveStore types, which the header
// only declares.
OutcomeMachine::~OutcomeMachine() = default;

SimSpin OutcomeMachine::Spin() {
    TBX310_LotData::Lot& lot = rules_->LotObj;
    const bool free = freeSpinsLeft_ > 0;
    // These values index arrays of two that the constructor filled for 0 and 1.
    const int state = free ? static_cast<int>(SPIN_STATE::FREE) : static_cast<int>(SPIN_STATE::NORMAL);
    // The draws in the rules' order: five expansions, then five stops.
    // An expansion table whose row can give one kind only decides nothing,
    // so it takes no number from the generator.
    std::uint32_t expansion[kReels];
    if (certainExpansion_[state] >= 0) {
        for (int reel = 0; reel < kReels; ++reel) expansion[reel] = static_cast<std::uint32_t>(certainExpansion_[state]);
    } else {
        const auto expansionTable = Lottery::WildExpansionTable(freeSpinsLeft_);
        for (int reel = 0; reel < kReels; ++reel) expansion[reel] = lot.LotData(expansionTable, 0);
    }
    const Cell* cells[kReels];
    int scatters = 0, bonus = 0;
    HoldGrid holdAfter = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        const std::uint32_t stop = lot.LotData(Lottery::ReelStopTable(state, reel), 0);
        // Keeps the expansion inside the table; a larger one would index past its block of cells.
        const std::uint32_t e = std::min<std::uint32_t>(expansion[reel], static_cast<std::uint32_t>(expansionKinds_ - 1));
        const std::uint32_t h = ReelHold(hold_, reel);
        const Cell& c = cellData_[state][reel][(e * kHoldStates + h) * kStops + stop];
        cells[reel] = &c;
        scatters += c.scatters;
        bonus += c.bonus;
        // Each reel's held rows move to their own kRows bits of the grid.
        holdAfter = static_cast<HoldGrid>(holdAfter | c.holdAfter << (reel * kRows));
    }
    const Pair& pair = pairs_[cells[0]->column * columns_[1].size() + cells[1]->column];
    // Starts from the lines already settled; with none open, the last three reels' columns are not
    // needed.
    int score = pair.pay;
    if (pair.count > 0) {
        const std::uint8_t* column[kReels];
        for (int depth = 2; depth < kReels; ++depth) column[depth] = columns_[depth][cells[depth]->column].data();
        for (const OpenLine* line = open_.data() + pair.first, *end = line + pair.count; line != end; ++line) {
            const int(&rows)[kReels] = PayData::lineTable[line->line];
            int s = line->state;
            s = next_[2][s * kSymbols + column[2][rows[2]]];
            s = next_[3][s * kSymbols + column[3][rows[3]]];
            s = next_[4][s * kSymbols + column[4][rows[4]]];
            // After the last reel the state is itself the run number, which is how pays_ is
            // indexed.
            score += pays_[static_cast<std::size_t>(s)];
        }
    }
    const int scatterScore = scatterPay_[std::min(scatters, 15)] + bonusPay_[std::min(bonus, 15)];
    if (free) {
        // Counted down only after the draws, because the expansion table is chosen by the count
        // before this spin.
        --freeSpinsLeft_;
        hold_ = holdAfter;  // promoted cells when held wilds are on; as before otherwise
    } else {
        hold_ = 0;  // a paid spin's settlement clears the grid
    }
    // The first figure already includes the scatter pay, so adding the second would count it
    // twice. An award is only reported here; the count grows through StartSeries or Retrigger.
    return SimSpin{score + scatterScore, scatterScore, awards_[std::min(scatters, 15)], false};
}

void OutcomeMachine::StartSeries() {
    // Cleared before the award draw, so no earlier series' count is left when the new one is
    // loaded.
    saves_->DeletFreeSpinGameNum();
    rules_->LotteryFreeSpinGameNum();
    freeSpinsLeft_ = saves_->LoadFreeSpinGameNum();
    hold_ = 0;
}

// Adds to the running series and leaves hold_ alone, so held rows carry on, unlike in StartSeries.
void OutcomeMachine::Retrigger() { freeSpinsLeft_ += Lottery::kRetriggerFreeSpins; }

}  // namespace par
