#pragma once
// The denominator of each lottery table: every row of table t sums exactly to
// DataLotTable[t], and a draw picks r uniformly in [1, DataLotTable[t]).
#include <cstdint>

#include "rules/LOT_TABLE_LIST.h"

namespace TBX310_LotData {
namespace TableData {

class LotNumTable {
public:
    static constexpr std::uint32_t DataLotTable[static_cast<int>(LOT_TABLE_LIST::TABLE_MAX)] = {
        // L_D_10_1 .. L_D_11_5: the reel stop tables
        1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024, 1024,
        // L_D_12_1 .. L_P_80_1
        10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000,
        10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000,
        10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000,
        10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000, 10000,
    };
};

}  // namespace TableData
using TableData::LotNumTable;
}  // namespace TBX310_LotData
