// What is drawn at a game time does not depend on the frame rate: the same
// spin at 48, 60 and 120 frames per second shows its reels in the same
// place, the same symbol art (blurred or sharp) and the same meters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/SlotMachine.h"
#include "platform/ui/SpriteRenderer.h"
#include "reels/Tile.h"
#include "support/GameSceneRun.h"

namespace {

struct Picture {
    std::vector<float> cellY;         // every cell's height in its column
    std::vector<std::string> cellArt; // the sprite each cell draws
    std::string balance, win;
};

// Spins at game time 1 and looks at game times `at` (multiples of 1/48,
// 1/60 and 1/120 of a second, so every rate has a frame there, and between
// two reel steps, which come every 0.04 s from the spin on).
std::vector<Picture> PlayAt(double fps, const std::vector<double>& at) {
    GameSceneRun g({.engineSeed = 3, .seed = 20261223, .launch = GameSceneRun::StopsAt({4, 54, 20, 16, 24}), .fps = fps});
    auto now = [&] { return g.engine.time().time(); };
    while (now() < 1.0 - 1e-6) g.Step();
    g.slot->Spin();
    std::vector<Picture> out;
    for (double t : at) {
        while (now() < t - 1e-6) g.Step();
        Picture p;
        for (Tile* cell : g.slot->items) {
            p.cellY.push_back(cell->transform().localPosition.y);
            p.cellArt.push_back(cell->shapeRenderer ? cell->shapeRenderer->SpriteName() : "");
        }
        p.balance = g.Text("MoneyLabel");
        p.win = g.Text("WinLabel");
        out.push_back(std::move(p));
    }
    return out;
}

TEST(FrameRateTest, TheSameGameTimeDrawsTheSamePictureAt48_60And120Fps) {
    const std::vector<double> at{1.25, 1.75, 2.25, 2.75};
    const auto reference = PlayAt(60, at);
    for (double fps : {48.0, 120.0}) {
        SCOPED_TRACE(fps);
        const auto other = PlayAt(fps, at);
        for (std::size_t k = 0; k < at.size(); ++k) {
            SCOPED_TRACE(at[k]);
            ASSERT_EQ(other[k].cellY.size(), reference[k].cellY.size());
            for (std::size_t c = 0; c < reference[k].cellY.size(); ++c) {
                // A cell is about 1.24 units high: within a 50th of a cell.
                EXPECT_NEAR(other[k].cellY[c], reference[k].cellY[c], 0.025f) << "cell " << c;
                EXPECT_EQ(other[k].cellArt[c], reference[k].cellArt[c]) << "cell " << c;
            }
            EXPECT_EQ(other[k].balance, reference[k].balance);
            EXPECT_EQ(other[k].win, reference[k].win);
        }
    }
}

}  // namespace
