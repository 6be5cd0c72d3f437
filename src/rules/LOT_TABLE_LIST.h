#pragma once
// Index of the 49 weighted lottery tables. The L_D_ tables decide outcomes,
// the L_P_ tables choose presentation. The comment gives each table's shape
// [rows x columns].
namespace TBX310_LotData {
namespace TableData {

enum class LOT_TABLE_LIST : int {
    L_D_10_1 = 0,  // 4 x 62
    L_D_10_2 = 1,  // 4 x 62
    L_D_10_3 = 2,  // 4 x 62
    L_D_10_4 = 3,  // 4 x 62
    L_D_10_5 = 4,  // 4 x 62
    L_D_11_1 = 5,  // 4 x 62
    L_D_11_2 = 6,  // 4 x 62
    L_D_11_3 = 7,  // 4 x 62
    L_D_11_4 = 8,  // 4 x 62
    L_D_11_5 = 9,  // 4 x 62
    L_D_12_1 = 10,  // 4 x 6
    L_D_12_2 = 11,  // 4 x 6
    L_D_13_1 = 12,  // 4 x 6
    L_D_14_1 = 13,  // 4 x 5
    L_D_15_1 = 14,  // 4 x 5
    L_D_15_2 = 15,  // 4 x 5
    L_D_15_3 = 16,  // 4 x 5
    L_D_15_4 = 17,  // 4 x 5
    L_D_15_5 = 18,  // 4 x 5
    L_D_20_1 = 19,  // 4 x 86
    L_D_21_1 = 20,  // 4 x 14
    L_D_21_2 = 21,  // 4 x 14
    L_D_21_3 = 22,  // 4 x 14
    L_D_30_1 = 23,  // 4 x 4
    L_D_30_2 = 24,  // 4 x 4
    L_D_30_3 = 25,  // 4 x 4
    L_D_31_1 = 26,  // 4 x 4
    L_D_31_2 = 27,  // 4 x 4
    L_D_31_3 = 28,  // 4 x 4
    L_D_32_1 = 29,  // 4 x 4
    L_D_32_2 = 30,  // 4 x 4
    L_D_32_3 = 31,  // 4 x 4
    L_D_33_1 = 32,  // 4 x 7
    L_P_51_1 = 33,  // 12 x 9
    L_P_51_2 = 34,  // 12 x 13
    L_P_51_3 = 35,  // 12 x 13
    L_P_52_1 = 36,  // 9 x 7
    L_P_53_1 = 37,  // 6 x 7
    L_P_53_2 = 38,  // 6 x 11
    L_P_54_1 = 39,  // 13 x 8
    L_P_55_1 = 40,  // 12 x 7
    L_P_61_1 = 41,  // 12 x 11
    L_P_62_1 = 42,  // 13 x 13
    L_P_62_2 = 43,  // 13 x 13
    L_P_62_3 = 44,  // 13 x 13
    L_P_62_4 = 45,  // 13 x 13
    L_P_63_1 = 46,  // 14 x 7
    L_P_64_1 = 47,  // 14 x 7
    L_P_80_1 = 48,  // 6 x 24
    TABLE_MAX = 49,
};

// Offset from a table, for the families read by index (reel 0..4 of
// L_D_10_1 / L_D_11_1, the four L_P_62 tables). No range check here: the
// draw rejects an index past TABLE_MAX with its console text.
constexpr LOT_TABLE_LIST operator+(LOT_TABLE_LIST table, int offset) {
    return static_cast<LOT_TABLE_LIST>(static_cast<int>(table) + offset);
}

}  // namespace TableData
using TableData::LOT_TABLE_LIST;
}  // namespace TBX310_LotData
