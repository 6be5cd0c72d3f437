// The darts board's geometry: every field's landing points lie in that field
// (so a dart lands where the rules drew it), and a save without fields gets
// a field worth its points.
#include <gtest/gtest.h>

#include "effects/DartsBoardLayout.h"
#include "rules/DARTS_BORD_ARRY.h"
#include "rules/DartsMode_YakuDat.h"

namespace {

TEST(DartsBoardLayoutTest, EveryLandingPointLiesInItsField) {
    for (int field = 0; field < static_cast<int>(DARTS_BORD_ARRY::MAX); ++field) {
        for (int variant = 0; variant < 6; ++variant) {
            EXPECT_EQ(DartsBoardLayout::FieldAt(DartsBoardLayout::FieldPoint(field, variant)), field)
                << DartsBoardLayout::FieldName(field) << " variant " << variant;
        }
    }
    // The top of the board is 20, its right neighbour 1, the bottom 3.
    EXPECT_EQ(DartsBoardLayout::FieldAt({0, 103}), static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3));
    EXPECT_EQ(DartsBoardLayout::FieldAt({30, 140}), static_cast<int>(DARTS_BORD_ARRY::SCORE_1_S_LINE2));
    EXPECT_EQ(DartsBoardLayout::FieldAt({0, -166}), static_cast<int>(DARTS_BORD_ARRY::SCORE_3_W_LINE1));
    EXPECT_EQ(DartsBoardLayout::FieldAt({0, 200}), static_cast<int>(DARTS_BORD_ARRY::ZERO));
    EXPECT_EQ(DartsBoardLayout::FieldName(static_cast<int>(DARTS_BORD_ARRY::SCORE_20_T_LINE3)), "T20");
}

TEST(DartsBoardLayoutTest, ASaveWithoutFieldsGetsAFieldWorthItsPoints) {
    for (int points : {0, 1, 5, 20, 22, 40, 50, 51, 57, 60}) {
        const int field = DartsBoardLayout::FieldForPoints(points);
        EXPECT_EQ(DartsMode_YakuDat::DARTS_POINT_TBL[static_cast<std::size_t>(field)], points) << points;
    }
    EXPECT_EQ(DartsBoardLayout::FieldForPoints(59), static_cast<int>(DARTS_BORD_ARRY::ZERO)) << "no field is worth 59";
}

}  // namespace
