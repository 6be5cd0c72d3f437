#pragma once
// Points of every field of the darts board, by board index (DARTS_BORD_ARRY).
#include <array>

#include "rules/DARTS_BORD_ARRY.h"

class DartsMode_YakuDat {
public:
    // Sector numbers clockwise from the top of a standard board.
    static constexpr std::array<int, 20> SECTOR_ORDER{20, 1, 18, 4, 13, 6, 10, 15, 2, 17,
                                                      3,  19, 7, 16, 8,  11, 14, 9, 12, 5};

    static constexpr std::array<int, static_cast<int>(DARTS_BORD_ARRY::MAX)> DARTS_POINT_TBL = [] {
        std::array<int, static_cast<int>(DARTS_BORD_ARRY::MAX)> t{};
        for (int k = 0; k < 20; ++k) {
            const int n = SECTOR_ORDER[k];
            t[k] = 2 * n;       // double ring
            t[20 + k] = n;      // outer single area
            t[40 + k] = 3 * n;  // treble ring
            t[60 + k] = n;      // inner single area
        }
        t[static_cast<int>(DARTS_BORD_ARRY::BULL)] = 50;
        t[static_cast<int>(DARTS_BORD_ARRY::ZERO)] = 0;
        return t;
    }();
};

static_assert(DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<int>(DARTS_BORD_ARRY::SCORE_20_W_LINE1)] == 40);
static_assert(DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<int>(DARTS_BORD_ARRY::SCORE_1_T_LINE3)] == 3);
static_assert(DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<int>(DARTS_BORD_ARRY::SCORE_5_S_LINE4)] == 5);
