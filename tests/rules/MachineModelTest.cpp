// The machine's model file: the shipped one is the one the rules read, its
// digest is pinned, and a damaged file is refused naming file, table and row.
#include "rules/MachineModel.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "../support/TempFolder.h"
#include "rules/LotDataTable.h"
#include "rules/LotNumTable.h"
#include "rules/PayData.h"

namespace {

using nlohmann::json;
using namespace TBX310_LotData;

// FNV-1a 64 of the canonical bytes of assets/model/dartsbar_model.json. A
// change of any table changes it: update it only with a model change that is
// meant (and its par sheet).
constexpr std::uint64_t kShippedModelDigest = 0x856f498f2eebb7dfull;

// Parses the shipped file directly, without machine_model::Read, so the tests have a second source
// to compare the reader with. A file that cannot be opened or parsed throws and fails the test.
// The value returned is the caller's own copy, which the tests change freely.
json ShippedJson() {
    std::ifstream in(machine_model::ShippedModelPath());
    return json::parse(in);
}

TEST(MachineModel, ShippedModelIsFoundCheckedAndPinned) {
    const auto path = machine_model::ShippedModelPath();
    ASSERT_FALSE(path.empty()) << "the asset lookup found no folder";
    std::string error;
    const auto model = machine_model::Read(path, error);
    // Read gives an empty result when it refuses a file and puts the reason in error, so the
    // result is checked before it is used.
    ASSERT_TRUE(model) << error;
    EXPECT_EQ(model->digest, kShippedModelDigest) << std::hex << model->digest;
    // The rules read the shipped model, installed at start.
    EXPECT_EQ(machine_model::InstalledDigest(), model->digest);
    EXPECT_EQ(machine_model::InstalledPath(), path);
}

TEST(MachineModel, DigestIgnoresSpacingButNotValues) {
    TempFolder folder("h-model");
    const json shipped = ShippedJson();
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Read opens it. A named stream would have to be closed first.
    std::ofstream(folder / "spaced.json") << shipped.dump(7);
    json changed = shipped;
    // The new pay stays within the range of 0 to 1000000, so the file is still accepted and the
    // change shows in the digest alone.
    changed["pay_table"][3]["pays"][4] = 2501;
    std::ofstream(folder / "changed.json") << changed.dump();
    std::string error;
    const auto spaced = machine_model::Read(folder / "spaced.json", error);
    ASSERT_TRUE(spaced) << error;
    EXPECT_EQ(spaced->digest, kShippedModelDigest);
    const auto other = machine_model::Read(folder / "changed.json", error);
    ASSERT_TRUE(other) << error;
    EXPECT_NE(other->digest, kShippedModelDigest);
    // Makes sure that the digest differs because this entry was read with its new value.
    EXPECT_EQ(other->pay.payTable[3][4], 2501);
}

// The tables the rules read are the file's, row for row.
TEST(MachineModel, InstalledTablesAreTheFilesTables) {
    const json m = ShippedJson();
    // In the file as in the arrays, the strip position comes first and the reel second. Both strip
    // sets have the same number of positions, so one loop covers them.
    for (int p = 0; p < PayData::REEL_CELL_NUM; ++p) {
        for (int r = 0; r < PayData::REEL_NUM; ++r) {
            ASSERT_EQ(PayData::reelTable[p][r], m["reel_strips"]["normal"][p][r].get<int>());
            ASSERT_EQ(PayData::freeSpinReelTable[p][r], m["reel_strips"]["free_spin"][p][r].get<int>());
        }
    }
    for (int k = 0; k < PayData::LINE_NUM; ++k) {
        for (int r = 0; r < PayData::REEL_NUM; ++r) ASSERT_EQ(PayData::lineTable[k][r], m["lines"][k][r].get<int>());
    }
    for (int s = 0; s < static_cast<int>(SYMBOL_TYPE::MAX); ++s) {
        for (int c = 0; c < PayData::REEL_NUM; ++c) {
            ASSERT_EQ(PayData::payTable[s][c], m["pay_table"][s]["pays"][c].get<int>());
        }
    }
    for (int b = 0; b < PayData::BET_STEP_NUM; ++b) {
        // The file's number is read as a double and narrowed like the table's entry. Without the
        // cast, a step such as 0.01 would never equal its float.
        ASSERT_EQ(PayData::bettingTable[b], static_cast<float>(m["bet_steps"][b].get<double>()));
    }
    for (int t = 0; t < static_cast<int>(LOT_TABLE_LIST::TABLE_MAX); ++t) {
        const json& table = m["lottery_tables"][t];
        const LotTable& view = LotDataTable::DataResultTable[t];
        // The denominators live in an array apart from the weights. Checking both under the same
        // index proves that they are still lined up.
        ASSERT_EQ(LotNumTable::DataLotTable[t], table["denominator"].get<std::uint32_t>());
        // The row and column counts are checked before the entries, so the loops neither miss rows
        // the file has nor index past the end of the JSON.
        ASSERT_EQ(view.rows, table["rows"].size());
        for (std::uint32_t row = 0; row < view.rows; ++row) {
            ASSERT_EQ(view.columns, table["rows"][row].size());
            for (std::uint32_t c = 0; c < view.columns; ++c) ASSERT_EQ(view.At(row, c), table["rows"][row][c]);
        }
    }
    // A few well-known figures, so a model that reads back the wrong way
    // round cannot pass as the same.
    EXPECT_EQ(PayData::payTable[static_cast<int>(SYMBOL_TYPE::BULL)][4], 2500);
    EXPECT_EQ(PayData::reelTable[57][0], static_cast<int>(SYMBOL_TYPE::DARTS_BOARD));
    EXPECT_EQ(PayData::bettingTable[0], 0.01f);
    EXPECT_EQ(LotNumTable::DataLotTable[static_cast<int>(LOT_TABLE_LIST::L_D_10_1)], 1024u);
}

// One file that must be refused. It is made either by changing a copy of the shipped JSON or, for
// files that are no valid model text at all, from fixed text.
struct DamagedModel {
    const char* name;
    std::function<void(json&)> damage;  // empty: the text below is the file
    const char* text;
    const char* message;  // expected after "FILE: "
};

// Rows and entries in the messages count from 0, like the indexes in the damage: normal[12][3] is
// reported as row 12, entry 3. Each case does one kind of damage, so the message cannot come from
// another fault. The weight set to 9999 is the only one in its row that is not 0, which is why the
// sum is 9999, one short of 10000. Swapped lottery tables are caught by name, because a table's
// place in the list decides which one the rules read.
const DamagedModel kDamagedModels[] = {
    {"symbol id past the last", [](json& m) { m["reel_strips"]["normal"][12][3] = 11; }, nullptr,
     "table reel_strips.normal, row 12, symbol id 11 (entry 3) is out of range 0 to 10"},
    {"negative symbol id", [](json& m) { m["reel_strips"]["free_spin"][0][0] = -1; }, nullptr,
     "table reel_strips.free_spin, row 0, symbol id -1 (entry 0) is out of range 0 to 10"},
    {"strip a position short", [](json& m) { m["reel_strips"]["free_spin"].erase(59); }, nullptr,
     "table reel_strips.free_spin, has 59 rows, not 60"},
    {"strip row a reel short", [](json& m) { m["reel_strips"]["normal"][7].erase(4); }, nullptr,
     "table reel_strips.normal, row 7, has 4 entries, not 5"},
    {"line below the window", [](json& m) { m["lines"][4][2] = 3; }, nullptr,
     "table lines, row 4, window row 3 (entry 2) is out of range 0 to 2"},
    {"lines missing", [](json& m) { m.erase("lines"); }, nullptr, "table lines, \"lines\" is missing"},
    {"negative pay", [](json& m) { m["pay_table"][3]["pays"][2] = -250; }, nullptr,
     "table pay_table, row 3, pay -250 (entry 2) is out of range 0 to 1000000"},
    {"pay row for another symbol", [](json& m) { m["pay_table"][5]["symbol"] = "COCKTAIL"; }, nullptr,
     "table pay_table, row 5, is for \"COCKTAIL\", not \"SHIRT\""},
    {"pay as a fraction", [](json& m) { m["pay_table"][9]["pays"][3] = 20.5; }, nullptr,
     "table pay_table, row 9, entry 3 is not a whole number"},
    {"bet steps out of order", [](json& m) { m["bet_steps"][6] = 0.09; }, nullptr,
     "table bet_steps, row 6, bet per line 0.09 is not above the step before it"},
    {"bet step of nothing", [](json& m) { m["bet_steps"][0] = 0; }, nullptr,
     "table bet_steps, row 0, bet per line 0 is out of range"},
    {"lottery row off its denominator", [](json& m) { m["lottery_tables"][10]["rows"][2][0] = 9999; }, nullptr,
     "table lottery_tables.L_D_12_1, row 2, weights sum to 9999, not the denominator 10000"},
    {"lottery row a column short", [](json& m) { m["lottery_tables"][0]["rows"][3].erase(61); }, nullptr,
     "table lottery_tables.L_D_10_1, row 3, has 61 entries, not 62"},
    {"lottery table a row short", [](json& m) { m["lottery_tables"][48]["rows"].erase(5); }, nullptr,
     "table lottery_tables.L_P_80_1, has 5 rows, not 6"},
    {"lottery tables out of order",
     [](json& m) { std::swap(m["lottery_tables"][33], m["lottery_tables"][34]); }, nullptr,
     "table lottery_tables[33], is named \"L_P_51_2\", not \"L_P_51_1\""},
    {"negative weight", [](json& m) { m["lottery_tables"][13]["rows"][0][1] = -5; }, nullptr,
     "table lottery_tables.L_D_14_1, row 0, weight -5 (entry 1) is out of range 0 to 10000"},
    {"symbols renamed", [](json& m) { m["symbols"][7] = "EIGHTEEN"; }, nullptr,
     "table symbols, row 7, is \"EIGHTEEN\", not \"_18\""},
    {"held wilds not a yes or no", [](json& m) { m["held_wilds"] = "yes"; }, nullptr,
     "table held_wilds, is \"yes\", not true or false"},
    {"a later version", [](json& m) { m["version"] = 2; }, nullptr,
     "table version, is 2, and only version 1 is read"},
    {"cut short", nullptr, "{\"format\": \"dartsbar-model\", \"version\": 1, \"lines\": [[1, 1",
     "not a JSON model file"},
    {"a list, not an object", nullptr, "[1, 2, 3]", "is not a JSON object"},
};

TEST(MachineModel, DamagedModelFilesAreRefusedNamingTableAndRow) {
    TempFolder folder("h-model");
    const json shipped = ShippedJson();
    for (const DamagedModel& c : kDamagedModels) {
        SCOPED_TRACE(c.name);
        const auto path = folder / "damaged.json";
        // A nullptr in the list makes an empty std::function, which tests as false and selects the
        // fixed text.
        if (c.damage) {
            // The damage is done to a fresh copy, so the faults do not pile up from case to case.
            json m = shipped;
            c.damage(m);
            // The same path is written for every case. Opening the stream empties the file first,
            // so a short text leaves no tail of the longer one before it.
            std::ofstream(path) << m.dump(2);
        } else {
            std::ofstream(path) << c.text;
        }
        std::string error;
        EXPECT_FALSE(machine_model::Read(path, error));
        // Searching backwards from position 0 can only match at the very start, so this asks for
        // the full path as the prefix of the message.
        EXPECT_EQ(error.rfind(path.string() + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(machine_model::Read(folder / "absent.json", error));
    // For a file that is not there the whole message is compared, since there is no table or row
    // to name.
    EXPECT_EQ(error, (folder / "absent.json").string() + ": cannot be read (no model file there?)");
}

// The designers' second model: held wilds on, and only the free spins'
// strips and award table differ from the shipped model (the base game is
// the same machine). Its figures are pinned by the dartsbar_par ctests.
TEST(MachineModel, HeldWildsModelChangesOnlyTheFreeSpins) {
    const auto path = machine_model::ShippedModelPath().parent_path() / "dartsbar_model_held_wilds.json";
    std::string error;
    const auto held = machine_model::Read(path, error);
    ASSERT_TRUE(held) << error;
    const auto shipped = machine_model::Read(machine_model::ShippedModelPath(), error);
    ASSERT_TRUE(shipped) << error;
    EXPECT_TRUE(held->pay.heldWilds);
    EXPECT_FALSE(shipped->pay.heldWilds) << "the shipped machine plays without held wilds";
    EXPECT_EQ(held->digest, 0x5f16f9f1fd9b6e5full) << std::hex << held->digest;
    // The sizeof covers the whole table because the field is an array. If it became a pointer,
    // only the first few bytes would be compared and the check would pass too easily.
    EXPECT_EQ(std::memcmp(held->pay.reelTable, shipped->pay.reelTable, sizeof held->pay.reelTable), 0);
    EXPECT_EQ(std::memcmp(held->pay.lineTable, shipped->pay.lineTable, sizeof held->pay.lineTable), 0);
    EXPECT_EQ(std::memcmp(held->pay.payTable, shipped->pay.payTable, sizeof held->pay.payTable), 0);
    int wilds[5] = {};
    for (int p = 0; p < PayData::FREE_SPIN_REEL_CELL_NUM; ++p) {
        // The comparison adds 0 or 1, so this counts the positions with symbol id 2 on each reel:
        // one on each of the three middle reels, none on the first and the last.
        for (int r = 0; r < 5; ++r) wilds[r] += held->pay.freeSpinReelTable[p][r] == 2;
    }
    EXPECT_EQ(std::vector<int>(wilds, wilds + 5), (std::vector<int>{0, 1, 1, 1, 0}));
    const int award = static_cast<int>(LOT_TABLE_LIST::L_D_13_1);
    for (int t = 0; t < static_cast<int>(LOT_TABLE_LIST::TABLE_MAX); ++t) {
        // Whole weight lists are compared. A row must add up to its denominator to be read at all,
        // so equal weights also mean equal denominators. The name in the message tells which table
        // differs.
        if (t != award) EXPECT_EQ(held->weights[t], shipped->weights[t]) << machine_model::ShapeOf(t).name;
    }
    // The weights of a table lie in one flat list, so these are the first two columns of its first
    // row; together they already make 10000.
    EXPECT_EQ(held->weights[award][0], 6500u);
    EXPECT_EQ(held->weights[award][1], 3500u);
}

// GoogleTest runs suites whose name ends in DeathTest before the others.
TEST(MachineModelDeathTest, DamagedModelEndsTheProgramWithCode2) {
    TempFolder folder("h-model");
    json m = ShippedJson();
    m["lines"][4][2] = 3;
    std::ofstream(folder / "damaged.json") << m.dump(2);
    const std::string path = (folder / "damaged.json").string();
    // The call runs in a child process, so neither the exit nor the model being installed touches
    // this one. The pattern is matched against what the child writes to stderr, and its .* skips
    // the temporary folder's path, which is not known beforehand.
    EXPECT_EXIT(machine_model::InstallOrExit(path), testing::ExitedWithCode(machine_model::kRefusedExitCode),
                "refused: .*damaged.json: table lines, row 4, window row 3");
}

}  // namespace
