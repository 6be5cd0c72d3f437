/*
 * Turns the weight tables into ready-to-draw rows and serves the parts of the draw that are not
 * inline. The first Lot constructed, or the first DrawCounts call, triggers one pass over every
 * table, filling four flat arrays that the compiled rows point into. Each Lot then keeps only two
 * pointers into that shared result, so its inline draw never goes back through the static
 * instance. DrawCounts runs the same column lookup over every possible r, and so reports exact
 * odds without touching a generator.
 */
#include "rules/Lot.h"

#include <limits>
#include <vector>

#include "platform/core/Log.h"
#include "rules/LotDataTable.h"
#include "rules/LotNumTable.h"

namespace TBX310_LotData {
namespace LotSys {

using TableData::LotDataTable;
using TableData::LotNumTable;
using TableData::LotTable;

namespace {

constexpr std::uint32_t kScan = Lot::kScan;
// Above every possible r, since r stays below a 32-bit denominator; this is what stops the column
// walks.
constexpr std::uint32_t kSentinel = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kMaxGuideBuckets = 64;
// Rows whose denominator is at most this get a direct lookup table.
constexpr std::uint32_t kMaxLookupDenominator = 1024;
constexpr int kTableCount = static_cast<int>(Lot::kTableCount);

// The compiled form of every table, built once on first use and read-only
// afterwards (so any number of Lot objects on any threads may share it).
class CompiledTables {
public:
    static const CompiledTables& Instance() {
        static const CompiledTables tables;
        return tables;
    }

    const Lot::CompiledRow* firstRow[kTableCount];
    std::uint32_t rowCount[kTableCount];

private:
    CompiledTables() {
        // Size everything first so the pointers taken below stay valid.
        std::size_t rowTotal = 0, cumulativeTotal = 0, guideTotal = 0, lookupTotal = 0;
        for (int t = 0; t < kTableCount; ++t) {
            const LotTable& table = LotDataTable::DataResultTable[t];
            rowTotal += table.rows;
            // One extra slot per row holds the sentinel.
            cumulativeTotal += static_cast<std::size_t>(table.rows) * (table.columns + 1);
            // An upper bound: a table may use fewer buckets than this, but never more.
            guideTotal += static_cast<std::size_t>(table.rows) * kMaxGuideBuckets;
            if (LotNumTable::DataLotTable[t] <= kMaxLookupDenominator) {
                lookupTotal += static_cast<std::size_t>(table.rows) * LotNumTable::DataLotTable[t];
            }
        }
        rows_.reserve(rowTotal);
        cumulative_.reserve(cumulativeTotal);
        guide_.reserve(guideTotal);
        lookup_.reserve(lookupTotal);

        for (int t = 0; t < kTableCount; ++t) {
            const LotTable& table = LotDataTable::DataResultTable[t];
            const std::uint32_t denominator = LotNumTable::DataLotTable[t];
            // Smallest shift that leaves at most 64 buckets. For 1024, 1023 >> 4 = 63 gives shift
            // 4 and 64 buckets; for 10000, 9999 >> 8 = 39 gives shift 8 and 40 buckets.
            std::uint32_t shift = 0;
            while (((denominator - 1) >> shift) >= kMaxGuideBuckets) ++shift;
            const std::uint32_t buckets = ((denominator - 1) >> shift) + 1;

            // Taken before this table's rows are pushed, so it is the address its row 0 will get;
            // the reserve above keeps it valid.
            firstRow[t] = rows_.data() + rows_.size();
            rowCount[t] = table.rows;
            for (std::uint32_t row = 0; row < table.rows; ++row) {
                Lot::CompiledRow compiled{denominator, shift, kScan, table.columns, nullptr, nullptr, nullptr};

                const std::size_t cumulativeStart = cumulative_.size();
                std::uint64_t sum = 0;
                for (std::uint32_t c = 0; c < table.columns; ++c) {
                    const std::uint32_t weight = table.At(row, c);
                    if (weight >= denominator) compiled.constant = c;  // every r in [1, d) lands here
                    // Summed in 64 bits and clamped below the sentinel, so the stored sums never
                    // wrap and never decrease, which both walks below rely on.
                    sum += weight;
                    cumulative_.push_back(static_cast<std::uint32_t>(
                        sum < kSentinel ? sum : kSentinel - 1));
                }
                cumulative_.push_back(kSentinel);
                compiled.cumulative = cumulative_.data() + cumulativeStart;
                // A full-weight column only decides alone if nothing before it
                // takes a share.
                if (compiled.constant != kScan && compiled.constant > 0 &&
                    compiled.cumulative[compiled.constant - 1] != 0) {
                    compiled.constant = kScan;
                }

                const std::size_t guideStart = guide_.size();
                // c carries over between buckets because both the sums and the bucket starts only
                // rise. With weights 24 and 1000 and shift 4, buckets 0 and 1 start at column 0
                // and bucket 2 (lowest r 32) at column 1; r = 30 falls in bucket 1 and steps once
                // from column 0 to 1.
                std::uint32_t c = 0;
                for (std::uint32_t b = 0; b < buckets; ++b) {
                    const std::uint32_t lowest = b << shift;
                    while (compiled.cumulative[c] <= lowest) ++c;
                    guide_.push_back(static_cast<std::uint8_t>(c));
                }
                compiled.guide = guide_.data() + guideStart;

                if (compiled.constant == kScan && denominator <= kMaxLookupDenominator && table.columns <= 255) {
                    const std::size_t lookupStart = lookup_.size();
                    // Entry 0 is never drawn, but filling it lets r index the table directly.
                    for (std::uint32_t r = 0; r < denominator; ++r) {
                        std::uint32_t column = 0;
                        while (r >= compiled.cumulative[column]) ++column;
                        // Stopping on the sentinel means the weights ran out, which yields column
                        // 0, as in ColumnOf.
                        lookup_.push_back(static_cast<std::uint8_t>(column < table.columns ? column : 0));
                    }
                    compiled.lookup = lookup_.data() + lookupStart;
                }
                rows_.push_back(compiled);
            }
        }
    }

    // Storage behind every pointer in the compiled rows; growing any of these after construction
    // could leave those pointers dangling.
    std::vector<Lot::CompiledRow> rows_;
    std::vector<std::uint32_t> cumulative_;
    std::vector<std::uint8_t> guide_;
    std::vector<std::uint8_t> lookup_;
};

}  // namespace

Lot::Lot() : Lot(platform::RandomGenerator::FromEntropy()) {}

Lot::Lot(std::uint64_t seed) : Lot(platform::RandomGenerator(seed)) {}

Lot::Lot(const platform::RandomGenerator& generator) : test_random(generator) {
    const CompiledTables& tables = CompiledTables::Instance();
    tables_ = tables.firstRow;
    rowCounts_ = tables.rowCount;
}

std::vector<std::uint32_t> Lot::DrawCounts(LOT_TABLE_LIST in_select_table, std::uint32_t in_dimention) {
    // A negative value wraps to a huge unsigned one, so the single upper bound check rejects it
    // too.
    const auto table = static_cast<std::uint32_t>(in_select_table);
    const CompiledTables& tables = CompiledTables::Instance();
    if (table >= kTableCount || in_dimention >= tables.rowCount[table]) return {};
    const CompiledRow& row = tables.firstRow[table][in_dimention];
    std::vector<std::uint32_t> counts(row.columns, 0);
    // Starts at 1 like the real draw, so the counts add up to denominator - 1: weights 24 and 1000
    // of 1024 give 23 and 1000.
    for (std::uint32_t r = 1; r < row.denominator; ++r) ++counts[ColumnOf(row, r)];
    return counts;
}

std::uint32_t Lot::Denominator(LOT_TABLE_LIST in_select_table) {
    const auto table = static_cast<std::uint32_t>(in_select_table);
    return table < kTableCount ? LotNumTable::DataLotTable[table] : 0;
}

std::uint32_t Lot::BadArgument(std::uint32_t table) {
    // The table is tested first, so the row message appears only when the table itself was valid.
    if (table >= kTableCount) {
        platform::Log::Warning("指定したテーブルが範囲外を指定しています。");
    } else {
        platform::Log::Warning("指定した次元がテーブルの長さを超えています。");
    }
    return 0;
}

}  // namespace LotSys
}  // namespace TBX310_LotData
