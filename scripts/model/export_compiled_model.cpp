// Writes the machine's model (strips, lines, pay table, bet steps and the 49
// lottery tables) as assets/model/dartsbar_model.json, from the tables as
// they were compiled into the program. Run once to move the tables into the
// data file; from then on the file is the model and the program reads it.
//
//   g++ -std=c++20 -Isrc scripts/model/export_compiled_model.cpp \
//       src/rules/LotDataTable.cpp -o /tmp/export_model
//   /tmp/export_model > assets/model/dartsbar_model.json
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "rules/LotDataTable.h"
#include "rules/LotNumTable.h"
#include "rules/PayData.h"

using namespace TBX310_LotData;

namespace {

// Indexed by the value of SYMBOL_TYPE, so the order must follow that enum and there must be a name
// for each value below MAX. The compiler checks neither.
const char* const kSymbols[] = {"BONUS", "FREE_SPIN", "WILD", "BULL", "DARTS", "SHIRT",
                                "COCKTAIL", "_18", "_19", "_20", "DARTS_BOARD"};
// The position is the table's number in LOT_TABLE_LIST. The same number picks the rows and the
// denominator in main, so two names swapped here would label the wrong data without any error.
const char* const kTables[] = {
    "L_D_10_1", "L_D_10_2", "L_D_10_3", "L_D_10_4", "L_D_10_5", "L_D_11_1", "L_D_11_2",
    "L_D_11_3", "L_D_11_4", "L_D_11_5", "L_D_12_1", "L_D_12_2", "L_D_13_1", "L_D_14_1",
    "L_D_15_1", "L_D_15_2", "L_D_15_3", "L_D_15_4", "L_D_15_5", "L_D_20_1", "L_D_21_1",
    "L_D_21_2", "L_D_21_3", "L_D_30_1", "L_D_30_2", "L_D_30_3", "L_D_31_1", "L_D_31_2",
    "L_D_31_3", "L_D_32_1", "L_D_32_2", "L_D_32_3", "L_D_33_1", "L_P_51_1", "L_P_51_2",
    "L_P_51_3", "L_P_52_1", "L_P_53_1", "L_P_53_2", "L_P_54_1", "L_P_55_1", "L_P_61_1",
    "L_P_62_1", "L_P_62_2", "L_P_62_3", "L_P_62_4", "L_P_63_1", "L_P_64_1", "L_P_80_1"};

// The limits are positions in kTables, tested in rising order, so each group starts just after the
// previous limit: 5 to 9 are the L_D_11 tables, and 33, L_P_51_1, is the first to reach the last
// return. A table inserted in the list moves every later limit.
const char* GroupOf(int t) {
    if (t <= 4) return "reel stops, normal game (one table per reel)";
    if (t <= 9) return "reel stops, free spin (one table per reel)";
    if (t <= 13) return "wild expansion, free spin count, darts";
    if (t <= 32) return "tables nothing reads yet, jackpot chance";
    return "notices and teases";
}

std::string Shortest(float v) {
    char buffer[32];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    std::string s(buffer, r.ptr);
    // The loader reads a double and narrows it: it must give the same float.
    if (static_cast<float>(std::strtod(s.c_str(), nullptr)) != v) {
        // Goes to stderr because stdout carries the JSON. By now the earlier sections have been
        // written, so the exit code is what tells a cut-off file from a complete one.
        std::cerr << "bet step " << s << " does not read back\n";
        std::exit(1);
    }
    return s;
}

// Formats n values as a JSON array, the comma going before each value but the first: 0, 1, 2 gives
// [0, 1, 2], and n = 0 gives []. The pointer carries no length, so n must not exceed the values
// behind it.
template <class T>
std::string Row(const T* values, int n) {
    std::ostringstream out;
    out << '[';
    for (int i = 0; i < n; ++i) out << (i ? ", " : "") << values[i];
    out << ']';
    return out.str();
}

// N is deduced from the array, so the two strips may differ in length without a count being
// passed. JSON allows no trailing comma, so the caller says through last whether another strip
// follows.
template <int N>
void Strip(std::ostream& out, const char* name, const int (&strip)[N][PayData::REEL_NUM], bool last) {
    out << "    \"" << name << "\": [\n";
    for (int p = 0; p < N; ++p) out << "      " << Row(strip[p], PayData::REEL_NUM) << (p + 1 < N ? ",\n" : "\n");
    out << "    ]" << (last ? "\n" : ",\n");
}

}  // namespace

int main() {
    std::ostream& out = std::cout;
    out << "{\n";
    out << "  \"format\": \"dartsbar-model\",\n";
    out << "  \"version\": 1,\n";
    out << "  \"about\": \"The machine's model: reel strips [position][reel] of symbol ids, pay lines "
           "[line][reel] of window rows (0 bottom, 1 middle, 2 top), the pay table [symbol][count - 1] "
           "in multiples of the bet per line, the bet per line of each bet step, and the lottery tables, "
           "each row a weight distribution summing to the table's denominator.\",\n";
    out << "  \"symbols\": [";
    for (int s = 0; s < static_cast<int>(SYMBOL_TYPE::MAX); ++s) out << (s ? ", " : "") << '"' << kSymbols[s] << '"';
    out << "],\n";
    out << "  \"reel_strips\": {\n";
    Strip(out, "normal", PayData::reelTable, false);
    Strip(out, "free_spin", PayData::freeSpinReelTable, true);
    out << "  },\n";
    out << "  \"lines\": [\n";
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        out << "    " << Row(PayData::lineTable[k], PayData::REEL_NUM) << (k + 1 < PayData::LINE_NUM ? ",\n" : "\n");
    }
    out << "  ],\n";
    out << "  \"pay_table\": [\n";
    for (int s = 0; s < static_cast<int>(SYMBOL_TYPE::MAX); ++s) {
        // The entry at index 2 is the pay for three symbols, as the index is the count less one.
        out << "    {\"symbol\": \"" << kSymbols[s] << "\", \"pays\": " << Row(PayData::payTable[s], PayData::REEL_NUM)
            << (s + 1 < static_cast<int>(SYMBOL_TYPE::MAX) ? "},\n" : "}\n");
    }
    out << "  ],\n";
    out << "  \"bet_steps\": [";
    for (int b = 0; b < PayData::BET_STEP_NUM; ++b) out << (b ? ", " : "") << Shortest(PayData::bettingTable[b]);
    out << "],\n";
    out << "  \"lottery_tables\": [\n";
    // One bound serves the names, result tables and denominators, which must all have an entry for
    // each number below TABLE_MAX.
    constexpr int kCount = static_cast<int>(LOT_TABLE_LIST::TABLE_MAX);
    for (int t = 0; t < kCount; ++t) {
        const LotTable& table = LotDataTable::DataResultTable[t];
        // The denominator is copied from its own array, not added up from the rows.
        out << "    {\n      \"name\": \"" << kTables[t] << "\",\n      \"group\": \"" << GroupOf(t)
            << "\",\n      \"denominator\": " << LotNumTable::DataLotTable[t] << ",\n      \"rows\": [\n";
        for (std::uint32_t r = 0; r < table.rows; ++r) {
            // The member Row picks a row of the table; the free function Row above turns its
            // values into text.
            out << "        " << Row(table.Row(r).data(), static_cast<int>(table.columns))
                << (r + 1 < table.rows ? ",\n" : "\n");
        }
        out << "      ]\n    }" << (t + 1 < kCount ? ",\n" : "\n");
    }
    out << "  ]\n}\n";
    return 0;
}
