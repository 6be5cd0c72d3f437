// The pay line display with its scene content, and auto spin going on
// after wins without a tap.
#include "reels/PayLine.h"

#include <deque>

#include "platform/render/SpriteRegistry.h"
#include "reels/HighlightLine.h"
#include "reels/VantrelUtility.h"
#include "scenes/WinPresentationFixture.h"

namespace {

using PayLineTest = WinPresentationFixture;

TEST_F(PayLineTest, OneLineInManualPlayStaysUp) {
    host->lottery.bingoList = {3};
    payLine->ShowPayLine();
    RunFor(3.0);
    ASSERT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(ShownPicture(), 0);
    EXPECT_EQ(Pictures()[0]->GetComponent<platform::Image>()->SpriteName(), "Line/PayLine04");
    EXPECT_TRUE(payLine->isShowLine);
    EXPECT_EQ(host->spinRequests, 0);
}

// Auto spin: each picture alone for 0.5 s in winning-line order; 1 s after
// the third the next spin is requested and the third stays up.
TEST_F(PayLineTest, ThreeLinesInAutoSpinCycleOnceThenRequestTheNextSpin) {
    host->lottery.bingoList = {0, 5, 24};
    host->autoSpinGameNum = 5;
    payLine->ShowPayLine();
    std::vector<int> shown;
    RunFor(0.25);
    shown.push_back(ShownPicture());
    for (int i = 0; i < 2; ++i) {
        RunFor(0.5);
        shown.push_back(ShownPicture());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(Pictures()[2]->GetComponent<platform::Image>()->SpriteName(), "Line/PayLine25");
    RunFor(0.65);  // 1.9 s after the start: 0.9 s after the third
    EXPECT_EQ(host->spinRequests, 0);
    RunFor(0.2);
    EXPECT_EQ(host->spinRequests, 1);
    EXPECT_FALSE(payLine->isShowLine);
    EXPECT_EQ(ShownPicture(), 2);
    RunFor(3.0);
    EXPECT_EQ(host->spinRequests, 1);  // the end comes once per display
}

TEST_F(PayLineTest, ASecondShowWhileRunningCreatesNothing) {
    host->lottery.bingoList = {1, 2};
    payLine->ShowPayLine();
    RunFor(0.3);
    payLine->ShowPayLine();
    RunFor(0.3);
    EXPECT_EQ(Pictures().size(), 2u);
    EXPECT_EQ(payLine->payLineImage.size(), 2u);
}

// A pay without lines (scatters alone) creates no pictures, and the display
// neither runs nor ends by itself.
TEST_F(PayLineTest, AWinWithoutLinesCreatesNoPictures) {
    host->autoSpinGameNum = 3;
    payLine->ShowPayLine();
    RunFor(3.0);
    EXPECT_TRUE(Pictures().empty());
    EXPECT_FALSE(payLine->isShowLine);
    EXPECT_EQ(host->spinRequests, 0);
}

TEST_F(PayLineTest, HideRemovesThePicturesAndCancelsAPendingEnd) {
    host->lottery.bingoList = {7};
    host->autoSpinGameNum = 2;
    payLine->ShowPayLine();
    RunFor(0.7);
    payLine->HidePayLine();
    RunFor(0.05);
    EXPECT_TRUE(Pictures().empty());
    RunFor(2.0);
    EXPECT_EQ(host->spinRequests, 0);
}

// A line whose picture the art lacks keeps the template's.
TEST_F(PayLineTest, ALineWithoutItsPictureKeepsTheTemplatesPicture) {
    platform::SpriteRegistry sprites;  // no backend: only registered names exist
    sprites.Register("Line/PayLine05", {});
    engine.Provide(sprites);
    host->lottery.bingoList = {4, 6};
    payLine->ShowPayLine();
    EXPECT_EQ(payLine->payLineImage[0]->SpriteName(), "Line/PayLine05");
    EXPECT_EQ(payLine->payLineImage[1]->SpriteName(), "Line/PayLine01");
    engine.Withdraw<platform::SpriteRegistry>();
}

TEST_F(PayLineTest, HighlightLineDrawsOneCyanSegmentPerReelGap) {
    HighlightLine& line = BuildHighlightLine(engine, nullptr);
    RunFor(0.05);
    ASSERT_EQ(line.lineRenderers.size(), 4u);
    line.path = {{-2, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}, {2, 1, 0}};
    line.DrawLines();
    for (std::size_t k = 0; k < 4; ++k) {
        const platform::LineRenderer& r = *line.lineRenderers[k];
        EXPECT_TRUE(r.enabled());
        EXPECT_FLOAT_EQ(r.startWidth, 0.05f);
        EXPECT_EQ(r.startColor, (platform::Color{0, 1, 1, 1}));
        EXPECT_EQ(r.GetPosition(0), line.path[k]);
        EXPECT_EQ(r.GetPosition(1), line.path[k + 1]);
    }
    line.SetVisible(false);
    for (auto& r : line.lineRenderers) EXPECT_FALSE(r->enabled());
}

// Auto spin with wins among its spins runs to its end by itself: the
// counter presses its own logo skip after the end animation, the pay lines
// end themselves and request the next spin. The stand-in controller plays
// each spin as the real one does: input refused while the reels turn, the
// counter started for a win, a follow-up after 0.75 s for a loss.
TEST_F(PayLineTest, TwentyAutoSpinsWithWinsRunToTheEndByThemselves) {
    struct Result {
        int total;
        std::vector<int> lines;
    };
    std::deque<Result> results = {
        {0, {}},      {12, {2}},     {0, {}}, {150, {0, 3}}, {0, {}},  {0, {}},   {600, {1, 4, 9}},
        {40, {7}},    {0, {}},       {0, {}}, {2500, {0, 1, 2, 3, 4}}, {0, {}},   {5, {11}},
        {0, {}},      {0, {}},       {100, {6}}, {0, {}}, {0, {}}, {30, {8, 12}}, {0, {}},
    };
    int played = 0;
    double lastSpin = 0;
    host->autoSpinGameNum = 20;
    host->onSpin = [&] {
        host->isInput = false;
        --host->autoSpinGameNum;
        ++played;
        lastSpin = engine.time().time();
        score->HideValue();
        payLine->HidePayLine();
        const Result r = results.front();
        results.pop_front();
        host->StartRoutine(Vantrel::Utility::DelayAction(1.6f, [&, r] {  // the reels turn and stop
            host->isInput = true;
            host->lottery.bingoList = r.lines;
            host->lottery.totalScore = r.total;
            if (r.total > 0) {
                score->SetDigit(r.total);
            } else if (host->autoSpinGameNum > 0) {
                host->StartRoutine(Vantrel::Utility::DelayAction(0.75f, [&] { host->SlotMachineSpin(); }));
            }
        }));
    };
    host->SlotMachineSpin();
    ASSERT_TRUE(RunUntil([&] { return played == 20 && host->isInput && !score->AnimetionStart; }, 400.0))
        << "spins played: " << played;
    EXPECT_EQ(host->autoSpinGameNum, 0);
    EXPECT_TRUE(results.empty());
    // Auto spin is over: nothing more starts by itself.
    RunFor(10.0);
    EXPECT_EQ(played, 20);
    EXPECT_EQ(host->spinRequests, 20);
}

// After a win in auto spin or free spins the presentation leads to the next
// spin by itself (to the shaker choice when a free spin game is pending);
// the last free spin of a series leaves the way to its result screen.
TEST(WinContinuationTest, AutoSpinAndFreeSpinsGoOnAfterAWinWithoutATap) {
    struct Case {
        const char* mode;
        int autoSpins;
        int freeSpins;
        bool pendingFreeSpinGame;
        std::vector<int> lines;
        int spins;
        int shakers;
    };
    for (const Case& c : {Case{"auto spin", 4, 0, false, {2, 3}, 1, 0}, Case{"free spins", 0, 5, false, {0}, 1, 0},
                          Case{"award pending", 3, 0, true, {1}, 0, 1}, Case{"scatter pay only", 2, 0, false, {}, 1, 0}}) {
        SCOPED_TRACE(c.mode);
        WinScene s;
        s.host->autoSpinGameNum = c.autoSpins;
        s.host->lottery.totalFreeSpins = c.freeSpins;
        s.host->freeSpinDuring = c.freeSpins > 0;
        if (c.pendingFreeSpinGame) SaveManager::SaveGetFreeSpinGame();
        s.host->lottery.bingoList = c.lines;
        s.score->SetDigit(120);
        ASSERT_TRUE(s.RunUntil([&] { return s.host->spinRequests + s.host->shakerShown > 0; }, 15.0));
        EXPECT_EQ(s.host->spinRequests, c.spins);
        EXPECT_EQ(s.host->shakerShown, c.shakers);
        EXPECT_FALSE(s.score->AnimetionStart);
    }
}

// In manual play the counter waits for the player's tap.
TEST_F(PayLineTest, ManualPlayWaitsForTheLogoSkipTap) {
    host->lottery.bingoList = {0};
    score->SetDigit(150);
    RunFor(15.0);
    EXPECT_TRUE(score->AnimetionStart);
    EXPECT_FALSE(payLine->isShowLine);
    EXPECT_EQ(host->spinRequests, 0);
}

}  // namespace
