/*
 * Steps a Line cell by cell and compares its tiles with the strips in PayData. Build makes a reel
 * showing a given strip position, RollCells moves it one position back, and ExpectInvariant checks
 * that each slot's index and symbol agree with viewReelPos. No engine frames run, so the tests see
 * what RollCells has done by the time it returns.
 */
#include "reels/Line.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "reels/ReelTestCells.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

namespace {

class LineTest : public ::testing::Test {
protected:
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    FakeSlotMachine owner;
    Lottery lottery{7};
    Line* line = nullptr;

    // Each call makes a new reel and points line at it, so a test can build several in turn. Slot
    // s gets the symbol at pos + 4 - s: slot 4 shows pos itself and slot 6 shows pos - 2.
    void Build(int reel, int pos) {
        auto& obj = engine.CreateObject("Line00" + std::to_string(reel + 1));
        line = &obj.AddComponent<Line>();
        line->lottery = &lottery;
        line->idx = reel;
        line->viewReelPos = line->resultStopPos = pos;
        for (int s = 0; s < Line::kCells; ++s) {
            Tile& t = MakeTestCell(engine, obj, &owner);
            t.idx = s;
            t.SetTileType(line->StripSymbol(pos + 4 - s));
            line->items[static_cast<std::size_t>(s)] = &t;
        }
    }
    void ExpectInvariant() {
        for (int s = 0; s < Line::kCells; ++s) {
            EXPECT_EQ(line->items[static_cast<std::size_t>(s)]->idx, s);
            EXPECT_EQ(line->items[static_cast<std::size_t>(s)]->GetTileType(),
                      line->StripSymbol(line->SlotStripPosition(s)))
                << "slot " << s;
        }
    }
};

TEST_F(LineTest, OrdinaryStepGoesOneStripPositionBack) {
    Build(1, 0);
    line->RollCells(MoveType::NORMAL, 0.04f, false);
    // The strip has 60 positions, so one step back from 0 wraps to 59, and slot 6 then shows 59 -
    // 2 = 57.
    EXPECT_EQ(line->viewReelPos, 59);
    EXPECT_EQ(line->items[6]->GetTileType(), PayData::reelTable[57][1]);
    EXPECT_FLOAT_EQ(line->items[6]->axisPosition(), 7 * 1.1f);  // wrapped cell starts at the wrap position
    for (int i = 0; i < 20; ++i) line->RollCells(MoveType::NORMAL, 0.04f, false);
    ExpectInvariant();
}

// Whatever the reel showed, preparation on the fifth-last step lands the
// window on the result; prepared any earlier the window misses it.
TEST_F(LineTest, StopPreparationFiveStepsBeforeTheEndLandsOnTheResult) {
    for (int start : {0, 17, 58}) {
        for (int result : {58, 0, 33}) {
            SCOPED_TRACE(testing::Message() << start << " -> " << result);
            Build(3, start);
            line->SetResultPos(result);
            for (int i = 0; i < 13; ++i) line->RollCells(MoveType::NORMAL, 0.04f, false);
            // The true flag moves the reel to result + 4, whatever it showed before; the four
            // steps left bring it down to the result. For result 58 it goes 2, 1, 0, 59, 58.
            line->RollCells(MoveType::NORMAL, 0.04f, true);
            EXPECT_EQ(line->viewReelPos, (result + 4) % 60);
            // This cell moves down one slot per step and ends in slot 2, the first window row,
            // which is why it must already hold result + 2.
            EXPECT_EQ(line->items[6]->GetTileType(), PayData::reelTable[(result + 2) % 60][3]);
            for (int i = 0; i < 3; ++i) line->RollCells(MoveType::NORMAL, 0.04f, false);
            // The REVERSE step also counts as one position back.
            line->RollCells(MoveType::REVERSE, 0.04f, false);
            EXPECT_EQ(line->viewReelPos, result);
            for (int row = 0; row < 3; ++row) {
                EXPECT_EQ(line->items[static_cast<std::size_t>(row + 2)]->GetTileType(),
                          PayData::reelTable[(result + 2 - row) % 60][3]);
            }
        }
    }
    Build(0, 10);
    line->SetResultPos(40);
    line->RollCells(MoveType::NORMAL, 0.04f, true);
    // Five steps instead of four overshoot: 44 - 5 = 39, not 40.
    for (int i = 0; i < 5; ++i) line->RollCells(MoveType::NORMAL, 0.04f, false);
    EXPECT_NE(line->viewReelPos, 40);
}

TEST_F(LineTest, FreeSpinStateReadsTheFreeSpinStripAtEveryStep) {
    Build(2, 20);
    // Set after Build, so the cells start with ordinary strip symbols and must be rewritten as
    // they wrap for the final check to hold.
    lottery.NowSpinState = static_cast<int>(SPIN_STATE::FREE);
    for (int i = 0; i < 7; ++i) {
        line->RollCells(MoveType::NORMAL, 0.04f, false);
        // Adding 58 is the same as subtracting 2 modulo 60, without going negative.
        EXPECT_EQ(line->items[6]->GetTileType(), PayData::freeSpinReelTable[(line->viewReelPos + 58) % 60][2]);
    }
    ExpectInvariant();
}

}  // namespace
