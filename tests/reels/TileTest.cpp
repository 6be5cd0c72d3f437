/*
 * Checks one reel cell on its own: how it moves and stops, which sprite it shows, and when its win
 * and tease animations start. The fixture joins a Tile to a FakeSlotMachine; a test sets the
 * owner's fields, calls the Tile and advances the engine by fixed frames, so results depend on
 * simulated time alone. Flags are often preset to the opposite of the expected value, so that a
 * pass proves the Tile wrote them.
 */
#include "reels/Tile.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "reels/ReelTestCells.h"
#include "rules/LotteryTypes.h"

namespace {

using platform::Engine;

class TileTest : public ::testing::Test {
protected:
    // Members are built in declaration order: the engine must precede everything created from it,
    // and the owner and column must exist before MakeTestCell receives them.
    Engine engine{1};
    platform::AnimationServices animation{engine};
    FakeSlotMachine owner;
    platform::GameObject& column = engine.CreateObject("Line001");
    Tile& tile = MakeTestCell(engine, column, &owner);

    void Run(double seconds, double fps = 60.0) {
        // Rounds to the nearest whole frame, so 0.3 s at 60 frames per second gives 18 steps even
        // if the product falls just under 18.
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
    std::string Shape() const { return tile.shapeRenderer->SpriteName(); }
};

// When each stopping move raises stopMotion, at 30, 60 and 144 frames per
// second: one frame before its length it is still moving, at its length it
// has stopped on the rest position.
TEST_F(TileTest, StoppingMovesEndOnTheRestPositionAfterTheirLength) {
    struct Case {
        MoveType move;
        double length;
    };
    for (Case c : {Case{MoveType::REVERSE, 0.225}, Case{MoveType::AORIREELSTOP, 0.1},
                   Case{MoveType::LOWSPEED_AORIREELSTOP, 0.8}}) {
        for (double fps : {30.0, 60.0, 144.0}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.move) << " at " << fps);
            Engine e(1);
            platform::AnimationServices services(e);
            auto& col = e.CreateObject("Line001");
            Tile& t = MakeTestCell(e, col, &owner);
            t.height = 1.24f;
            t.stopMotion = false;
            t.startAori = true;
            t.TweenMoveTo(0.04f, 3, c.move);
            // The last frame count still short of the length. REVERSE at 30 fps gives floor(6.75)
            // = 6, and the seventh frame crosses 0.225 s. AORIREELSTOP at 30 fps is exactly 3
            // frames; subtracting 1e-6 turns that into 2, so the third frame is the one that must
            // stop it.
            const int framesBefore = static_cast<int>(std::floor(c.length * fps - 1e-6));
            for (int i = 0; i < framesBefore; ++i) e.Advance(1.0 / fps);
            EXPECT_FALSE(t.stopMotion);
            e.Advance(1.0 / fps);
            EXPECT_TRUE(t.stopMotion);
            EXPECT_TRUE(t.startBackSpin);
            EXPECT_FALSE(t.startAori);
            EXPECT_NEAR(t.axisPosition(), 3 * 1.24f, 1e-5);
        }
    }
}

// The ordinary stop overshoots by a quarter of the spacing times the spacing
// and comes back; the turning point is where the stop sound starts.
TEST_F(TileTest, ReverseStopTurnsBelowTheRestPositionThenReturns) {
    for (float h : {1.0f, 1.24f}) {
        SCOPED_TRACE(h);
        tile.height = h;
        // Each pass starts from slot 4 again, because the previous one left the cell resting at
        // slot 3.
        tile.MoveTo(4);
        tile.stopMotion = tile.startBackSpin = false;  // a stop leaves the flags as the last step set them
        tile.TweenMoveTo(0.04f, 3, MoveType::REVERSE);
        Run(0.099, 1000.0);  // just before the turn
        EXPECT_FALSE(tile.startBackSpin);
        engine.Advance(0.001);
        EXPECT_TRUE(tile.startBackSpin);
        // With h = 1.24 the turn is at 1.24 * (3 - 0.31) = 3.3356, below the rest position of
        // 3.72; with h = 1 it is at 2.75, below 3.
        EXPECT_NEAR(tile.axisPosition(), h * (3 - 0.25f * h), 1e-3);
        EXPECT_FALSE(tile.stopMotion);
        Run(0.2);
        EXPECT_TRUE(tile.stopMotion);
        EXPECT_NEAR(tile.axisPosition(), 3 * h, 1e-5);
    }
}

TEST_F(TileTest, StepsSetTheirFlagsAndSpritesAndUnknownMovesDoNothing) {
    struct Case {
        MoveType move;
        bool blur;
        bool aori;
        const char* sprite;
    };
    tile.SetTileType(5);
    for (Case c : {Case{MoveType::NORMAL, false, false, "s5"}, Case{MoveType::NORMAL, true, false, "b5"},
                   Case{MoveType::HIGHSPEED, true, true, "b5"}, Case{MoveType::MIDDLESPEED, true, true, "s5"},
                   Case{MoveType::LOWSPEED, true, true, "s5"}, Case{MoveType::REVERSE, true, false, "s5"}}) {
        SCOPED_TRACE(static_cast<int>(c.move));
        owner.blur = c.blur;
        // All three flags start opposite to what a step should leave. For REVERSE the preset
        // stopMotion must survive the call, since a stop writes it only on arrival.
        tile.stopMotion = true;
        tile.startAori = !c.aori;
        tile.startBackSpin = true;
        tile.TweenMoveTo(0.04f, 2, c.move);
        EXPECT_EQ(Shape(), c.sprite);
        if (c.move != MoveType::REVERSE) {
            EXPECT_FALSE(tile.stopMotion);
            EXPECT_EQ(tile.startAori, c.aori);
            EXPECT_FALSE(tile.startBackSpin);
        } else {
            EXPECT_TRUE(tile.stopMotion);  // a stop changes no flag when it starts
        }
        // Outlasts the 0.225 s of REVERSE, so no move runs on into the next case or the check
        // after the loop.
        Run(0.3);
    }
    // A move type beyond the table: position, flags and sprite stay.
    Run(1.0);
    const float before = tile.axisPosition();
    // With blur on, an ordinary step would switch the sprite to "b5", so a sprite still at "s5"
    // shows that the call was ignored.
    owner.blur = true;
    tile.stopMotion = true;
    tile.TweenMoveTo(0.04f, 6, MoveType::MAX);
    Run(0.2);
    EXPECT_EQ(tile.axisPosition(), before);
    EXPECT_TRUE(tile.stopMotion);
    EXPECT_EQ(Shape(), "s5");
}

TEST_F(TileTest, WinAnimationIsOneShotUntilRemovedAndKeptWhileReelsTurn) {
    tile.SetTileType(3);
    tile.ShowAnime(1.7f);
    EXPECT_TRUE(tile.playAnimation);
    EXPECT_TRUE(tile.OneShotAnimCall);
    EXPECT_TRUE(tile.animeRenderer->enabled());
    EXPECT_FALSE(tile.shapeRenderer->enabled());
    EXPECT_EQ(tile.anime->lastTrigger(), "bull7");
    // Symbol 3 fired "bull7" and symbol 0 stands for "bonus". If the second ShowAnime fired again,
    // lastTrigger would return to "bull7".
    tile.anime->setAnime(0);  // mark another trigger to see whether ShowAnime fires again
    tile.ShowAnime(1.7f);
    EXPECT_EQ(tile.anime->lastTrigger(), "bonus");

    owner.rotating = true;
    // While the owner reports turning reels, UnSetAnime leaves the one-shot mark in place; the
    // same call clears it once they rest, which lets the last ShowAnime fire again.
    tile.UnSetAnime();
    EXPECT_TRUE(tile.OneShotAnimCall);
    owner.rotating = false;
    tile.UnSetAnime();
    EXPECT_FALSE(tile.playAnimation);
    EXPECT_FALSE(tile.OneShotAnimCall);
    EXPECT_TRUE(tile.shapeRenderer->enabled());
    EXPECT_FALSE(tile.anime->gameObject().activeSelf());
    tile.ShowAnime(1.7f);
    EXPECT_EQ(tile.anime->lastTrigger(), "bull7");
}

TEST_F(TileTest, HeldOrFullyExpandedWildReelsMarkButDoNotAnimate) {
    // Carries just the display link's arrays, so the test can set an expansion directly without
    // running a WildBrunch.
    struct Wilds : platform::Cloneable<Wilds>, LotteryWildDisplayLink {};
    auto& wild = engine.CreateObject("wildExpantionController").AddComponent<Wilds>();
    tile.thisLineNum = 2;
    tile.wildBrunch = &wild;
    tile.SetTileType(6);

    owner.hold[1][2] = static_cast<int>(WILD_STATE::HOLD);
    tile.ShowAnime(1.7f);
    EXPECT_TRUE(tile.playAnimation);
    EXPECT_FALSE(tile.OneShotAnimCall);
    // Cleared so that the next check rests on the whole-reel expansion alone.
    owner.hold[1][2] = 0;

    wild.WildExpantion[2] = static_cast<int>(WILD_EXPANSION_TYPE::TWO);
    wild.wild_pos[2] = 1;
    tile.ShowAnime(1.7f);
    EXPECT_FALSE(tile.OneShotAnimCall);

    // A two-cell wild covers slots 2 and 3 (wild at offset 2) or 3 and 4.
    wild.WildExpantion[2] = static_cast<int>(WILD_EXPANSION_TYPE::ONE);
    wild.wild_pos[2] = 2;
    for (int slot : {2, 3, 4}) {
        // Clears the marks of the previous pass. With the wild at offset 2, slots 2 and 3 lie
        // under the image and stay still, while slot 4 is uncovered and animates.
        tile.UnSetAnime();
        tile.idx = slot;
        tile.ShowAnime(1.7f);
        EXPECT_EQ(tile.OneShotAnimCall, slot == 4) << slot;
    }
}

TEST_F(TileTest, TeaseAnimationOnlyForScatters) {
    tile.SetTileType(4);
    tile.ShowAoriAnime(1.5f);
    // Unlike a win hidden by a wild, which still sets playAnimation, a symbol that is no scatter
    // leaves both flags untouched.
    EXPECT_FALSE(tile.playAnimation);
    EXPECT_FALSE(tile.OneShotAnimCall);
    tile.SetTileType(1);
    tile.ShowAoriAnime(1.5f);
    EXPECT_TRUE(tile.playAnimation);
    EXPECT_EQ(tile.anime->lastTrigger(), "freeSpin");
}

}  // namespace
