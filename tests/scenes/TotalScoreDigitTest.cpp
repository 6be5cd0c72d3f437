// The win counter with its scene content: count-up speeds, logos and their
// sounds, the end of a count, fading, skips and the free spin result.
#include "reels/TotalScoreDigit.h"

#include "scenes/WinPresentationFixture.h"

namespace {

using TotalScoreDigitTest = WinPresentationFixture;

const std::vector<std::string> kChimes = {"BigWinChime", "MegaWinChime", "GigaWinChime", "SuperGigaWinChime"};
const std::vector<std::string> kDecisions = {"BigWinDecisionCoin", "MegaWinDecisionCoin", "GigaWinDecisionCoin",
                                             "SuperGigaWinDecisionCoin"};

// A whole count to its end at each logo threshold: what the player sees and
// hears. Every logo sound plays once, as the count passes its threshold.
TEST(TotalScoreDigitEndTest, CountEndsWithTheLogoSoundsAndShowerOfItsTotal) {
    struct Case {
        int total;
        const char* logo;
        const char* end;
        const char* countSound;
        bool countLoops;
        std::vector<std::string> chimes;
        std::vector<std::string> decision;
        int shower;
    };
    const Case cases[] = {
        {99, "winStay", "GetMedalLittleNum", "CountShort", false, {}, {}, 0},
        {100, "bigWin", "GetMedalNumEf", "CountLoop", true, {"BigWinChime"}, {"BigWinDecisionCoin"}, 1},
        {500, "megaWin", "GetMedalNumEf", "CountLoop", true, {"BigWinChime", "MegaWinChime"}, {"MegaWinDecisionCoin"}, 2},
        {1999, "gigaWin", "GetMedalNumEf", "CountLoop", true, {"BigWinChime", "MegaWinChime", "GigaWinChime"},
         {"GigaWinDecisionCoin"}, 3},
        {2000, "superMegaWin", "GetMedalNumEf", "CountLoop", true, kChimes, {"SuperGigaWinDecisionCoin"}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        WinScene s;
        s.score->SetDigit(c.total);
        ASSERT_TRUE(s.RunUntil([&] { return s.CountEnded(); }));
        s.RunFor(0.5);
        EXPECT_EQ(s.score->ShownNumber(), std::to_string(c.total));
        EXPECT_EQ(s.Tag("FxTitles"), c.logo);
        EXPECT_EQ(s.Tag("TotalScore"), c.end);
        EXPECT_EQ(s.device.Count(c.countSound), 1);
        EXPECT_EQ(s.device.played.front().loop, c.countLoops);
        EXPECT_EQ(s.device.Among(kChimes), c.chimes);
        EXPECT_EQ(s.device.Among(kDecisions), c.decision);
        EXPECT_EQ(s.ShowerShown(), c.shower);
        EXPECT_EQ(s.score->logoType, c.shower);
        EXPECT_TRUE(s.engine.FindObject("TotalScore/LogoSkipButton")->activeSelf());
        EXPECT_FALSE(s.engine.FindObject("TotalScore/CloseButton", true)->activeSelf());
    }
}

// The count ticks as it shows, and a count that runs faster ticks faster:
// a 150 count at its first speed, a 5000 count once it has sped up.
TEST(TotalScoreDigitEndTest, CountTicksFollowTheCountsPace) {
    auto ticksPerSecond = [](int total) {
        WinScene s;
        s.score->SetDigit(total);
        const double start = s.engine.time().time();
        if (!s.RunUntil([&] { return s.CountEnded(); })) return -1.0;
        const double seconds = s.engine.time().time() - start;
        return s.device.Count("CountTick") / seconds;
    };
    const double slow = ticksPerSecond(150);
    const double fast = ticksPerSecond(5000);
    EXPECT_GE(slow, 6.0);
    EXPECT_GT(fast, slow * 1.5) << "slow " << slow << "/s, fast " << fast << "/s";
    EXPECT_LE(fast, 31.0) << "a patter, never a buzz";
}

// The big win logo comes with its sound in the step that reaches 100, before
// the count ends.
TEST_F(TotalScoreDigitTest, BigWinIsRaisedAsTheCountReaches100) {
    score->SetDigit(250);
    ASSERT_TRUE(RunUntil([&] { return !host->counts.empty() && host->counts.back().count >= 100; }));
    EXPECT_EQ(device.Count("BigWinChime"), 1);
    EXPECT_FALSE(CountEnded());
    RunFor(0.05);
    EXPECT_EQ(Tag("FxTitles"), "bigWin");
}

// 100 per second up to 99, then 200 per second; the hundreds digit shows
// from the first step at 100 on.
TEST_F(TotalScoreDigitTest, CountOf250RunsAt100ThenAt200PerSecond) {
    const double start = engine.time().time();
    score->SetDigit(250);
    ASSERT_TRUE(RunUntil([&] { return CountEnded(); }));
    double reached100 = -1, reached250 = -1;
    for (const auto& s : host->counts) {
        if (reached100 < 0 && s.count >= 100) reached100 = s.time - start;
        if (reached250 < 0 && s.count >= 250) reached250 = s.time - start;
    }
    EXPECT_NEAR(reached100, 1.0, 0.041);
    EXPECT_NEAR(reached250 - reached100, 0.75, 0.041);
    // Below 100 the hundreds image is hidden, from 100 it is shown.
    WinScene s;
    s.score->SetDigit(250);
    ASSERT_TRUE(s.RunUntil([&] { return !s.host->counts.empty() && s.host->counts.back().count >= 90; }));
    EXPECT_FALSE(s.score->digits[2]->gameObject().activeSelf());
    ASSERT_TRUE(s.RunUntil([&] { return s.host->counts.back().count >= 100; }));
    EXPECT_TRUE(s.score->digits[2]->gameObject().activeSelf());
    EXPECT_EQ(s.score->countSpeeed, 200);
}

// Totals below 100 fade 1 s after the end, by 0.03 a step; larger ones stay.
TEST(TotalScoreDigitFadeTest, SmallTotalsFadeASecondAfterTheEnd) {
    for (int total : {99, 100}) {
        SCOPED_TRACE(total);
        WinScene s;
        s.score->SetDigit(total);
        ASSERT_TRUE(s.RunUntil([&] { return s.CountEnded(); }));
        s.RunFor(0.95);
        EXPECT_FLOAT_EQ(s.score->digits[0]->color.a, 1.0f);
        s.RunFor(1.5);
        EXPECT_FLOAT_EQ(s.score->digits[0]->color.a, total < 100 ? 0.0f : 1.0f);
    }
}

// A count skipped early ends at the next step with the full total: its
// digits, end animation, logo, decision sound and shower; no logo passed on
// the way sounds.
TEST_F(TotalScoreDigitTest, SkipEndsTheCountWithEverythingOfTheFullTotal) {
    score->SetDigit(1999);
    RunFor(0.3);
    ASSERT_FALSE(CountEnded());
    engine.FindObject("TotalScore/CloseButton")->GetComponent<platform::Button>()->Press();
    RunFor(0.1);
    EXPECT_EQ(score->ShownNumber(), "1999");
    EXPECT_EQ(Tag("FxTitles"), "gigaWin");
    EXPECT_EQ(Tag("TotalScore"), "GetMedalNumEf");
    EXPECT_EQ(device.Among(kChimes), std::vector<std::string>{"GigaWinChime"});
    EXPECT_EQ(device.Among(kDecisions), std::vector<std::string>{"GigaWinDecisionCoin"});
    EXPECT_EQ(ShowerShown(), 3);
}

TEST_F(TotalScoreDigitTest, ValuesAboveTheCapCountTo999999999) {
    score->SetDigit(5e9);
    EXPECT_EQ(score->countMaxValue, 999999999);
    EXPECT_EQ(score->digit, 9);
    score->OnClicSkipButton();
    RunFor(0.1);
    EXPECT_EQ(score->ShownNumber(), "999999999");
    EXPECT_FLOAT_EQ(score->getMedalTrans->size.x, 9 * 80.0f);
}

// The logo skip clears the counter and opens the pay lines only while the
// controller accepts input and no free spin total is counting.
TEST_F(TotalScoreDigitTest, LogoSkipOpensThePayLinesOnlyWhenInputIsAccepted) {
    host->lottery.bingoList = {0, 4};
    struct Case {
        bool input;
        bool freeSpinTotal;
        bool opens;
    };
    for (Case c : {Case{true, false, true}, Case{false, false, false}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.input << c.freeSpinTotal);
        payLine->HidePayLine();
        score->SetDigit(150);
        score->OnClicSkipButton();
        RunFor(0.1);
        host->isInput = c.input;
        score->isShowFreeSpinGetDuring = c.freeSpinTotal;
        engine.FindObject("TotalScore/LogoSkipButton")->GetComponent<platform::Button>()->Press();
        RunFor(0.05);
        EXPECT_FALSE(score->AnimetionStart);
        EXPECT_TRUE(score->digits.empty());
        EXPECT_FALSE(coins->IsShowing(1));
        EXPECT_EQ(payLine->isShowLine, c.opens);
        EXPECT_EQ(engine.FindObject("TotalScore/LineSkipButton", true)->activeSelf(), c.opens);
        EXPECT_EQ(Tag("FxTitles"), "winStay");
    }
}

// A line skip starts the next spin, or the shaker choice when a free spin
// game is pending.
TEST_F(TotalScoreDigitTest, LineSkipLeadsToTheNextSpinOrTheShakers) {
    score->OnClicLineSkipButton();
    RunFor(0.05);
    EXPECT_EQ(host->spinRequests, 1);
    EXPECT_FALSE(score->isLineSkipButton);
    SaveManager::SaveGetFreeSpinGame();
    score->OnClicLineSkipButton();
    RunFor(0.05);
    EXPECT_EQ(host->spinRequests, 1);
    EXPECT_EQ(host->shakerShown, 1);
}

// The end of a free spin series: result screen, then after the voice the
// series total counted without logos, then the continue button.
TEST_F(TotalScoreDigitTest, FreeSpinResultCountsTheSeriesTotalThenContinues) {
    SaveManager::SaveFreeSpinDuringGetPaySum(350);
    SaveManager::SaveFreeSpinDuringGetMedalSum(87.5);
    SaveManager::SaveHaveMedalNum(1234.5);
    host->freeSpinDuring = true;
    RunFor(0.1);
    EXPECT_TRUE(engine.FindObject("TotalScore/FreeSpinResultIn", true)->activeSelf());
    EXPECT_FALSE(score->isShowFreeSpinGetDuring);
    ASSERT_TRUE(RunUntil([&] { return score->isShowFreeSpinGetDuring; }, 10));
    ASSERT_TRUE(RunUntil([&] { return engine.FindObject("TotalScore/FreeSpinResultEnd") != nullptr; }, 10));
    EXPECT_EQ(score->ShownNumber(), "350");
    EXPECT_TRUE(device.Among(kChimes).empty());
    EXPECT_TRUE(score->ResultFreespinContinueButton->raycastTarget);

    engine.FindObject("TotalScore/FreeSpinResultEnd/ResultContinueButton")->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(host->leftSeries, 1);
    EXPECT_EQ(host->clearAnime, 1);
    EXPECT_EQ(host->moneyShown, std::vector<double>{1234.5});
    EXPECT_FALSE(SaveManager::AttachedStore()->HasKey("free_Spin_During_Get_Pay_Sum"));
    EXPECT_FALSE(SaveManager::AttachedStore()->HasKey("free_Spin_During_Get_Medal_Sum"));
    EXPECT_FALSE(engine.FindObject("TotalScore/FreeSpinResultIn", true)->activeSelf());
    EXPECT_FALSE(score->ResultFreespinContinueButton->raycastTarget);
}

TEST_F(TotalScoreDigitTest, ASeriesThatPaidNothingShowsASingleZero) {
    host->freeSpinDuring = true;
    ASSERT_TRUE(RunUntil([&] { return engine.FindObject("TotalScore/FreeSpinResultEnd") != nullptr; }, 10));
    RunFor(0.5);
    EXPECT_EQ(score->ShownNumber(), "0");
    EXPECT_EQ(score->digits.size(), 1u);
    EXPECT_FALSE(score->AnimetionStart);
}

// The store-rating prompt follows the first three series' ends; from the
// fourth on an interstitial comes instead.
TEST_F(TotalScoreDigitTest, RatingPromptIsOfferedAtTheFirstThreeSeriesEnds) {
    std::vector<int> offered;
    std::vector<int> interstitials;
    std::vector<int> banners;
    for (int series = 0; series < 4; ++series) {
        host->evaluationsOffered = host->interstitialsRequested = host->bannersShown = 0;
        score->ResultEndButtonProcess();
        offered.push_back(host->evaluationsOffered);
        interstitials.push_back(host->interstitialsRequested);
        banners.push_back(host->bannersShown);
    }
    EXPECT_EQ(offered, (std::vector<int>{1, 1, 1, 0}));
    // The prompt comes with the banner; the fourth end asks for an interstitial.
    EXPECT_EQ(banners, (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(interstitials, (std::vector<int>{0, 0, 0, 1}));
    EXPECT_EQ(SaveManager::LoadEvaluationShowNum(), 3);
}

}  // namespace
