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

#include "platform/Random.h"
#include "rules/LOT_TABLE_LIST.h"

namespace TBX310_LotData {
namespace LotSys {

using TableData::LOT_TABLE_LIST;

class Lot {
public:
    // Seeded from entropy and the clock, as the game does at start-up.
    Lot();
    // A fixed seed, for tests, the simulator and replays.
    explicit Lot(std::uint64_t seed);
    // Takes over a prepared generator (e.g. one stream of a jumped sequence).
    explicit Lot(const platform::RandomGenerator& generator);

    std::uint32_t LotData(LOT_TABLE_LIST in_select_table, std::uint32_t in_dimention);

    // The generator of this Lot; draws advance it.
    platform::RandomGenerator test_random;

    // Compiled form of one table row; see Lot.cpp.
    struct CompiledRow;

private:
    const CompiledRow* const* tables_;  // [table] -> first row of that table
    const std::uint32_t* rowCounts_;    // [table] -> rows
};

}  // namespace LotSys
using LotSys::Lot;
}  // namespace TBX310_LotData
