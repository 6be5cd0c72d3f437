#pragma once
// The denominator of each lottery table: every row of table t sums exactly to
// DataLotTable[t], and a draw picks r uniformly in [1, DataLotTable[t]).
#include <cstdint>

#include "rules/LOT_TABLE_LIST.h"
#include "rules/ModelTables.h"

namespace TBX310_LotData {
namespace TableData {

class LotNumTable {
public:
    // The model file's denominators, read once at start.
    static constexpr const std::uint32_t (&DataLotTable)[static_cast<int>(LOT_TABLE_LIST::TABLE_MAX)] =
        model_tables::installed.denominators;
};

}  // namespace TableData
using TableData::LotNumTable;
}  // namespace TBX310_LotData
