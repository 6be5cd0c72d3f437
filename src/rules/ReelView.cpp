/*
 * Precomputes what a single reel shows and counts for at each stop, so that a spin can look a reel
 * up instead of working it out. The constructor walks both strip sets and has ViewOf build one
 * view per combination of held rows, wild expansion and stop. Views of a reel that judge alike
 * share one entry in its column list. The tables are a snapshot of the installed model, so the
 * model must be installed before construction, and a later installation does not reach them.
 */
#include "rules/ReelView.h"

#include <map>

#include "rules/LineAutomaton.h"
#include "rules/LotteryTypes.h"
#include "rules/SYMBOL_TYPE.h"

namespace {
constexpr int kRows = PayData::WINDOW_ROW_NUM;
constexpr int kStops = PayData::REEL_CELL_NUM;
constexpr int kBonus = ToInt(SYMBOL_TYPE::BONUS);
constexpr int kFreeSpin = ToInt(SYMBOL_TYPE::FREE_SPIN);
constexpr int kWild = ToInt(SYMBOL_TYPE::WILD);
constexpr int kBull = ToInt(SYMBOL_TYPE::BULL);
static_assert(PayData::FREE_SPIN_REEL_CELL_NUM == PayData::REEL_CELL_NUM, "both strip sets wrap alike");

// The view of one reel: the window of its strip at `stop`, the held rows
// played as wilds in a free spin, then the wild in view expanded.
ReelView ViewOf(const int (&strips)[PayData::REEL_CELL_NUM][PayData::REEL_NUM], bool freeSpin, int reel, int held,
                int expansion, int stop) {
    ReelView v{};
    v.wildOffset = ReelView::kNoWild;
    for (int row = 0; row < kRows; ++row) {
        // The sum cannot go negative for stops 0 to 59, so a plain remainder wraps it: stop 59,
        // row 0 reads position 1.
        const int symbol = strips[(stop + 2 - row) % kStops][reel];
        v.raw[row] = static_cast<std::uint8_t>(symbol);
        // Bit `row` of `held` turns that cell wild for judging only; `raw` and the counts below
        // keep the strip's own symbol.
        v.judged[row] = static_cast<std::uint8_t>(freeSpin && (held >> row & 1) ? kWild : symbol);
        v.bonus = static_cast<std::uint8_t>(v.bonus + (symbol == kBonus));
        v.scatters = static_cast<std::uint8_t>(v.scatters + (symbol == kFreeSpin));
        v.bull = static_cast<std::uint8_t>(v.bull + (symbol == kBull));
    }
    // Offset 0 (strip position `stop`) is the top row, 2 the bottom; of two
    // wilds in view the lower one is taken.
    for (int offset = 0; offset < kRows; ++offset) {
        if (v.raw[2 - offset] == kWild) v.wildOffset = static_cast<std::uint8_t>(offset);
    }
    // The search used `raw`, so a held wild alone neither expands nor sets marks.
    if (v.wildOffset == ReelView::kNoWild) return v;
    const int wildRow = 2 - v.wildOffset;
    if (expansion == static_cast<int>(WILD_EXPANSION_TYPE::ONE)) {
        // Top or bottom wild spreads to the centre; a centre wild stays and
        // marks nothing.
        if (wildRow != 1) {
            v.judged[1] = kWild;
            // Marks hold one bit per row: a top wild gives 4 + 2 = 6, a bottom one 1 + 2 = 3.
            v.marks = static_cast<std::uint8_t>(1u << wildRow | 1u << 1);
        }
    } else if (expansion == static_cast<int>(WILD_EXPANSION_TYPE::TWO)) {
        for (auto& cell : v.judged) cell = kWild;
        v.marks = 7;
    } else {
        v.marks = static_cast<std::uint8_t>(1u << wildRow);
    }
    return v;
}
}  // namespace

ReelViews::ReelViews() {
    for (int state = 0; state < 2; ++state) {
        const bool freeSpin = state == 1;
        const auto& strips = freeSpin ? PayData::freeSpinReelTable : PayData::reelTable;
        // A normal spin never reads the hold grid: one held-row set.
        const int heldSets = freeSpin ? kHeldRowSets : 1;
        for (int reel = 0; reel < PayData::REEL_NUM; ++reel) {
            // Column ids restart for each state and reel, so an id means nothing without both.
            std::map<std::array<std::uint8_t, kRows>, std::uint16_t> ids;
            auto& columns = columns_[state][reel];
            ReelTable& table = views_[state][reel];
            table.resize(static_cast<std::size_t>(heldSets * kExpansions * kStops));
            for (int held = 0; held < heldSets; ++held) {
                for (int expansion = 0; expansion < kExpansions; ++expansion) {
                    for (int stop = 0; stop < kStops; ++stop) {
                        ReelView v = ViewOf(strips, freeSpin, reel, held, expansion, stop);
                        for (int row = 0; row < kRows; ++row) {
                            // Tests the strip's int, because the view's 8-bit copy would turn 256
                            // into a valid-looking 0.
                            if (strips[(stop + 2 - row) % kStops][reel] < 0 ||
                                strips[(stop + 2 - row) % kStops][reel] >= LineAutomaton::kSymbols) {
                                symbolsInRange_ = false;
                            }
                        }
                        const std::array<std::uint8_t, kRows> judged{v.judged[0], v.judged[1], v.judged[2]};
                        auto it = ids.find(judged);
                        if (it == ids.end()) {
                            // The size before the push is the index the new column gets.
                            it = ids.emplace(judged, static_cast<std::uint16_t>(columns.size())).first;
                            columns.push_back(judged);
                        }
                        v.column = it->second;
                        // Stop varies fastest, then expansion, then held rows: held 0, expansion
                        // 1, stop 5 lands at 65.
                        table[static_cast<std::size_t>((held * kExpansions + expansion) * kStops + stop)] = v;
                    }
                }
            }
        }
    }
}
