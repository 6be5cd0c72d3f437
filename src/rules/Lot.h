#pragma once
// The weighted draw every random decision of the machine goes through.
//
// Contract of LotData(table, row):
//  - table past the last table (or negative): writes
//    "指定したテーブルが範囲外を指定しています。" to the log and yields 0;
//  - row not below the table's row count: writes
//    "指定した次元がテーブルの長さを超えています。" and yields 0;
//  - otherwise draws r uniformly in [1, denominator) and yields the first
//    column whose running weight sum exceeds r (0 if none does). So column 0
//    wins with (weight - 1) of the (denominator - 1) draws, every other
//    column with its weight, and a weight-0 column never.
//  - Exactly one number is taken from the generator per valid call, so the
//    order of draws within a spin fixes which number each decision gets.
//
// Each Lot owns its generator (test_random). Not thread-safe; one Lot per
// rules object per thread. The draw allocates nothing: it reads a compiled
// form of the tables (cumulative weights plus a bucket guide) built once.
#include <cstdint>
#include <vector>

#include "platform/services/Random.h"
#include "rules/LOT_TABLE_LIST.h"

namespace TBX310_LotData {
namespace LotSys {

using TableData::LOT_TABLE_LIST;

// Exact analysis of the machine walks every branch of a chain of draws
// instead of sampling one: a Lot with a chooser attached asks it for each
// draw's column (the generator is left as it is).
class DrawChooser {
public:
    virtual ~DrawChooser() = default;
    virtual std::uint32_t Choose(LOT_TABLE_LIST table, std::uint32_t row) = 0;
};

class Lot {
public:
    // Seeded from entropy and the clock, as the game does at start-up.
    Lot();
    // A fixed seed, for tests, the simulator and replays.
    explicit Lot(std::uint64_t seed);
    // Takes over a prepared generator (e.g. one stream of a jumped sequence).
    explicit Lot(const platform::RandomGenerator& generator);

    // Inline: every decision of a spin comes through here, a dozen and more
    // times a spin; the messages of a bad argument stay out of line.
    std::uint32_t LotData(LOT_TABLE_LIST in_select_table, std::uint32_t in_dimention) {
        const auto table = static_cast<std::uint32_t>(in_select_table);
        if (table >= kTableCount || in_dimention >= rowCounts_[table]) [[unlikely]] {
            return BadArgument(table);
        }
        if (chooser) [[unlikely]] return chooser->Choose(in_select_table, in_dimention);
        const CompiledRow& row = tables_[table][in_dimention];
        const std::uint32_t r = 1u + test_random.Below(row.denominator - 1u);
        return ColumnOf(row, r);
    }

    // One draw from row `in_dimention` of each of `count` tables, in order:
    // the same numbers and results as `count` calls of LotData (the first
    // table first), with the generator kept in registers between them.
    void LotDataEach(const LOT_TABLE_LIST* in_select_tables, std::uint32_t in_dimention, std::uint32_t* out,
                     int count) {
        bool plain = chooser == nullptr;
        for (int i = 0; i < count; ++i) {
            const auto table = static_cast<std::uint32_t>(in_select_tables[i]);
            plain = plain && table < kTableCount && in_dimention < rowCounts_[table];
        }
        if (!plain) [[unlikely]] {
            for (int i = 0; i < count; ++i) out[i] = LotData(in_select_tables[i], in_dimention);
            return;
        }
        platform::RandomGenerator generator = test_random;
        for (int i = 0; i < count; ++i) {
            const CompiledRow& row = tables_[static_cast<std::uint32_t>(in_select_tables[i])][in_dimention];
            out[i] = ColumnOf(row, 1u + generator.Below(row.denominator - 1u));
        }
        test_random = generator;
    }

    // How many of the draws r = 1 .. denominator - 1 yield each column of a
    // row: the exact odds of LotData, taken from the same walk. Empty for a
    // bad table or row.
    static std::vector<std::uint32_t> DrawCounts(LOT_TABLE_LIST in_select_table, std::uint32_t in_dimention);
    // The denominator of a table (0 for a bad index).
    static std::uint32_t Denominator(LOT_TABLE_LIST in_select_table);

    // The generator of this Lot; draws advance it.
    platform::RandomGenerator test_random;
    // When set, every valid draw is the chooser's answer; see DrawChooser.
    DrawChooser* chooser = nullptr;

    // One row ready to draw from, in the cheapest of three forms:
    //  - constant: every r yields the same column (a full-weight row);
    //  - lookup: the column of every r directly, for the small denominators
    //    of the reel tables (one load, no branch to mispredict);
    //  - scan: `cumulative[c]` is the sum of the weights of columns 0..c,
    //    followed by a sentinel no draw reaches, so a row that sums short of
    //    its denominator still ends the scan (and yields 0); the guide maps
    //    the draw's high bits to the first column that can hold it, so a scan
    //    is one or two steps.
    struct CompiledRow {
        std::uint32_t denominator;
        std::uint32_t shift;     // guide bucket = r >> shift
        std::uint32_t constant;  // the column every draw yields, or kScan
        std::uint32_t columns;
        const std::uint32_t* cumulative;
        const std::uint8_t* guide;
        const std::uint8_t* lookup;  // [r] -> column, or null
    };
    static constexpr std::uint32_t kScan = 0xFFFFFFFFu;
    // The column a draw of r (1 <= r < denominator) yields from a row.
    static std::uint32_t ColumnOf(const CompiledRow& row, std::uint32_t r) {
        if (row.constant != kScan) return row.constant;
        if (row.lookup) return row.lookup[r];
        std::uint32_t c = row.guide[r >> row.shift];
        while (r >= row.cumulative[c]) ++c;
        return c < row.columns ? c : 0u;
    }
    static constexpr std::uint32_t kTableCount = static_cast<std::uint32_t>(LOT_TABLE_LIST::TABLE_MAX);

private:
    // The log line of a table or row out of range; yields 0 and draws nothing.
    [[gnu::cold, gnu::noinline]] static std::uint32_t BadArgument(std::uint32_t table);

    const CompiledRow* const* tables_;  // [table] -> first row of that table
    const std::uint32_t* rowCounts_;    // [table] -> rows
};

}  // namespace LotSys
using LotSys::DrawChooser;
using LotSys::Lot;
}  // namespace TBX310_LotData
