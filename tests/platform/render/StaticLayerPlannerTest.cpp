#include "platform/render/StaticLayerPlanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

using Item = StaticLayerPlanner::Item;

// A backdrop over the whole stage, a reel cell that moves every frame in
// the middle, a frame drawn over the reel, and a button off to the side.
struct Screen {
    Item backdrop{1, {-568, -320, 1136, 640}};
    Item cell{100, {-50, -50, 100, 100}};
    Item frame{2, {-60, -60, 120, 120}};
    Item button{3, {400, -300, 100, 60}};

    std::vector<Item> Frame(int n) {
        cell.signature = 100 + static_cast<std::uint64_t>(n);  // it moves
        return {backdrop, cell, frame, button};
    }
};

StaticLayerPlanner::Plan Play(StaticLayerPlanner& p, Screen& s, int frames, int& n) {
    StaticLayerPlanner::Plan plan;
    for (int i = 0; i < frames; ++i) plan = p.Next(s.Frame(n++), 7);
    return plan;
}

// What stays the same is composed once it has held still long enough; what
// is painted over something moving stays out, so the order of paint holds.
TEST(StaticLayerPlannerTest, StillDrawsAreComposedAndWhatCoversAMovingOneIsNot) {
    StaticLayerPlanner planner;
    Screen screen;
    int n = 0;
    auto plan = Play(planner, screen, StaticLayerPlanner::kStableFrames, n);
    EXPECT_FALSE(plan.useLayer) << "nothing has held still long enough";
    plan = planner.Next(screen.Frame(n++), 7);
    ASSERT_TRUE(plan.compose);
    EXPECT_EQ(plan.inLayer, (std::vector<bool>{true, false, false, true}));
    plan = Play(planner, screen, 5, n);
    EXPECT_TRUE(plan.useLayer);
    EXPECT_FALSE(plan.compose) << "a usable layer is kept";
    EXPECT_EQ(plan.inLayer, (std::vector<bool>{true, false, false, true}));
}

// Many draws changing every frame (five turning reels) do not hide the
// still ones painted after them.
TEST(StaticLayerPlannerTest, ARunOfMovingDrawsDoesNotHideTheStillOnesAfterIt) {
    StaticLayerPlanner planner;
    StaticLayerPlanner::Plan plan;
    for (int frame = 0; frame <= StaticLayerPlanner::kStableFrames; ++frame) {
        std::vector<Item> items{{1, {-568, -320, 1136, 640}}};
        for (int cell = 0; cell < 40; ++cell) {
            items.push_back({1000u + static_cast<std::uint64_t>(frame * 100 + cell), {-300.0f + cell * 10, 0, 8, 8}});
        }
        items.push_back({2, {400, -300, 100, 60}});
        plan = planner.Next(items, 7);
    }
    ASSERT_TRUE(plan.useLayer);
    EXPECT_TRUE(plan.inLayer.front());
    EXPECT_TRUE(plan.inLayer.back());
    EXPECT_EQ(planner.layerSize(), 2u);
}

// A composed draw that changes, goes away or is repainted over something
// new makes the layer unusable in that very frame; it is composed again at
// once from what is still static.
TEST(StaticLayerPlannerTest, AChangeToAComposedDrawRecomposesAtOnce) {
    struct Case {
        const char* name;
        void (*change)(std::vector<Item>&);
        std::vector<bool> layer;  // of the frame's draws after the change
    };
    const Case cases[] = {
        {"the button lights up", [](std::vector<Item>& f) { f[3].signature = 33; }, {true, false, false, false}},
        {"the button goes", [](std::vector<Item>& f) { f.pop_back(); }, {true, false, false}},
        {"a popup appears under the button",
         [](std::vector<Item>& f) { f.insert(f.begin() + 3, Item{50, {380, -310, 200, 100}}); },
         {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StaticLayerPlanner planner;
        Screen screen;
        int n = 0;
        Play(planner, screen, StaticLayerPlanner::kStableFrames + 2, n);
        std::vector<Item> frame = screen.Frame(n++);
        c.change(frame);
        const auto plan = planner.Next(frame, 7);
        EXPECT_TRUE(plan.compose);
        EXPECT_EQ(plan.inLayer, c.layer);
    }
    // A new clear colour is a new picture too.
    StaticLayerPlanner planner;
    Screen screen;
    int n = 0;
    Play(planner, screen, StaticLayerPlanner::kStableFrames + 2, n);
    EXPECT_TRUE(planner.Next(screen.Frame(n++), 8).compose);
}

// Draws that become still later join at the next recomposition, not on
// every frame; draws that show nothing never count.
TEST(StaticLayerPlannerTest, NewlyStillDrawsJoinAtTheNextRecomposition) {
    StaticLayerPlanner planner;
    Screen screen;
    int n = 0;
    Play(planner, screen, StaticLayerPlanner::kStableFrames + 1, n);
    const std::size_t before = planner.layerSize();
    // The reel stops: the cell holds still from now on.
    std::vector<Item> still = screen.Frame(n++);
    still.push_back(Item{9, {0, 0, 0, 0}});  // shows nothing
    int composed = 0;
    StaticLayerPlanner::Plan plan;
    for (int i = 0; i < StaticLayerPlanner::kRebakeFrames + 1; ++i) {
        plan = planner.Next(still, 7);
        composed += plan.compose ? 1 : 0;
        EXPECT_TRUE(plan.useLayer);
    }
    EXPECT_EQ(composed, 1);
    EXPECT_EQ(planner.layerSize(), before + 2) << "the cell and the frame over it";
    EXPECT_EQ(plan.inLayer, (std::vector<bool>{true, true, true, true, false}));
}

}  // namespace
}  // namespace platform
