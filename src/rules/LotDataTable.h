#pragma once
// The 49 weighted lottery tables, indexed by LOT_TABLE_LIST. A table is a
// row-major [rows][columns] block of unsigned 32-bit weights; a row is one
// weight distribution whose weights sum to the table's denominator
// (LotNumTable). Read from the model file once at start and never written.
#include <cstdint>
#include <span>

#include "rules/LOT_TABLE_LIST.h"
#include "rules/ModelTables.h"

namespace TBX310_LotData {
namespace TableData {

// A read-only view of one table.
struct LotTable {
    const std::uint32_t* values;  // rows * columns weights, row-major
    std::uint32_t rows;
    std::uint32_t columns;

    // No range check: callers index within rows/columns (the draw checks its
    // own arguments).
    constexpr std::uint32_t At(std::uint32_t row, std::uint32_t column) const {
        return values[row * columns + column];
    }
    constexpr std::span<const std::uint32_t> Row(std::uint32_t row) const {
        return {values + row * columns, columns};
    }
};

// The views of the model file's tables, set once at start (MachineModel).
extern LotTable installedLotTables[static_cast<int>(LOT_TABLE_LIST::TABLE_MAX)];

class LotDataTable {
public:
    static constexpr const LotTable (&DataResultTable)[static_cast<int>(LOT_TABLE_LIST::TABLE_MAX)] =
        installedLotTables;
};

}  // namespace TableData
using TableData::LotDataTable;
using TableData::LotTable;
}  // namespace TBX310_LotData
