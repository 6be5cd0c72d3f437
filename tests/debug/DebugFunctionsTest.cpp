// The panel's own arithmetic: how its choices step and wrap, which reels a
// darts pattern names, and the window of forced stops on either strip set.
// The panel in the game scene, with its pages and real spins, is played in
// the scene tests.
#include <gtest/gtest.h>

#include <cctype>

#include "debug/DebugFunctions.h"
#include "platform/core/Engine.h"
#include "rules/Lottery.h"
#include "rules/PayData.h"

namespace {

TEST(DebugFunctionsTest, ChoicesStepAndWrapAsTheButtonsSay) {
    using Step = void (DebugFunctions::*)();
    struct Case {
        const char* what;
        int DebugFunctions::*value;
        Step step;
        int from, to;
    };
    const Case cases[] = {
        {"reel tease up past the top", &DebugFunctions::LocalReelAoriPat, &DebugFunctions::AddReelAoriPatKyousei, 7, 0},
        {"reel tease up", &DebugFunctions::LocalReelAoriPat, &DebugFunctions::AddReelAoriPatKyousei, 0, 1},
        {"reel tease down from 1", &DebugFunctions::LocalReelAoriPat, &DebugFunctions::SubtractReelAoriPatKyousei, 1, 7},
        {"reel tease down from 0", &DebugFunctions::LocalReelAoriPat, &DebugFunctions::SubtractReelAoriPatKyousei, 0, 7},
        {"reel tease down", &DebugFunctions::LocalReelAoriPat, &DebugFunctions::SubtractReelAoriPatKyousei, 5, 4},
        {"stop tease up past the top", &DebugFunctions::LocalStopAoriPat, &DebugFunctions::AddStopAoriPatKyousei, 9, 0},
        {"stop tease down from 1", &DebugFunctions::LocalStopAoriPat, &DebugFunctions::SubtractStopAoriPatKyousei, 1, 9},
        {"darts up past the top", &DebugFunctions::LocalDartsYokokuPat, &DebugFunctions::AddDartsYokokuPatKyousei, 15, 0},
        {"darts down from 1", &DebugFunctions::LocalDartsYokokuPat, &DebugFunctions::SubtractDartsYokokuPatKyousei, 1, 15},
        {"preset up past the top", &DebugFunctions::NORMALYokokuPresetSelect, &DebugFunctions::AddNORMALPresetSelection, 5, 0},
        {"preset down from 0", &DebugFunctions::NORMALYokokuPresetSelect, &DebugFunctions::SubtractNORMALPresetSelection, 0, 5},
        {"preset down", &DebugFunctions::NORMALYokokuPresetSelect, &DebugFunctions::SubtractNORMALPresetSelection, 3, 2},
    };
    for (const Case& c : cases) {
        DebugFunctions panel;
        panel.*c.value = c.from;
        (panel.*c.step)();
        EXPECT_EQ(panel.*c.value, c.to) << c.what;
    }
}

TEST(DebugFunctionsTest, ForcedStopsHaveNoUpperLimitAndStayAtOrAboveZero) {
    DebugFunctions panel;
    panel.reelStopPos = {59, 0, 3, 0, 0};
    panel.AddDemeKyousei_Reel1();
    panel.SubtractDemeKyousei_Reel2();
    panel.SubtractDemeKyousei_Reel3();
    panel.AddDemeKyousei_Reel5();
    EXPECT_EQ(panel.reelStopPos, (std::array<int, 5>{60, 0, 2, 0, 1}));
}

TEST(DebugFunctionsTest, EachDartsPatternNamesTheReelsOfItsName) {
    // The names list reels 1-based; DartsReelsOf answers 0-based.
    const std::vector<std::vector<int>> expected = {
        {}, {1}, {2}, {3}, {4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4},
        {1, 2, 3}, {1, 2, 4}, {2, 3, 4}, {1, 3, 4}, {1, 2, 3, 4},
    };
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(DebugFunctions::kDartsPatterns));
    for (int p = 0; p < DebugFunctions::kDartsPatterns; ++p) {
        EXPECT_EQ(DebugFunctions::DartsReelsOf(p), expected[static_cast<std::size_t>(p)])
            << DebugFunctions::DartsYokokuPattern[static_cast<std::size_t>(p)];
        // The display text names the same reels.
        std::string named;
        for (int reel : expected[static_cast<std::size_t>(p)]) named += (named.empty() ? "" : ",") + std::to_string(reel + 1);
        if (p > 0) {
            EXPECT_EQ(DebugFunctions::DartsYokokuPattern[static_cast<std::size_t>(p)], named + "番リールワイルド");
        }
    }
    EXPECT_TRUE(DebugFunctions::DartsReelsOf(16).empty());
}

// The window of the forced stops is read from the strips of the spin state,
// row 2 (the top row) at the stop itself; stops past 59 wrap.
TEST(DebugFunctionsTest, TheForcedWindowFollowsTheStripsOfTheSpinState) {
    platform::Engine engine;
    auto& panel = engine.CreateObject("DebugPanel").AddComponent<DebugFunctions>();
    Lottery rules(1);
    panel.lottery = &rules;
    panel.reelStopPos = {0, 61, 119, 3, 150};
    const int wrapped[5] = {0, 1, 59, 3, 30};
    for (int state : {0, 1}) {
        rules.NowSpinState = state;
        panel.Update();
        for (int reel = 0; reel < 5; ++reel) {
            for (int row = 0; row < 3; ++row) {
                const int p = (wrapped[reel] + 2 - row) % 60;
                const int symbol = state ? PayData::freeSpinReelTable[p][reel] : PayData::reelTable[p][reel];
                EXPECT_EQ(panel.debugZgrArry[static_cast<std::size_t>(row)][static_cast<std::size_t>(reel)], symbol)
                    << "state " << state << " reel " << reel << " row " << row;
            }
        }
    }
    // Nothing switched on: nothing is forced.
    EXPECT_TRUE(panel.FollowLottery);
    EXPECT_FALSE(panel.YokokuFollowLottery);

    // A choice set out of range from code falls back to its first entry.
    panel.NORMALYokokuPresetSelect = 6;
    panel.LocalDartsYokokuPat = -1;
    panel.Update();
    EXPECT_EQ(panel.NORMALYokokuPresetSelect, 0);
    EXPECT_EQ(panel.LocalDartsYokokuPat, 0);
}

}  // namespace

namespace {

// The panel's names in Japanese are its tables, word for word; in English
// every one has its own text.
TEST(DebugFunctionsTest, NamesFollowTheLanguageAndJapaneseIsTheTables) {
    struct Table {
        const char* what;
        std::string (*name)(int, int);
        const char* const* japanese;
        int count;
    };
    const Table tables[] = {
        {"symbols", &DebugFunctions::SymbolName, DebugFunctions::Yaku.data(), static_cast<int>(DebugFunctions::Yaku.size())},
        {"darts", &DebugFunctions::DartsPatternName, DebugFunctions::DartsYokokuPattern.data(), DebugFunctions::kDartsPatterns},
        {"stop tease", &DebugFunctions::StopAoriName, DebugFunctions::StopAoriPattern.data(), DebugFunctions::kStopAoriPatterns},
        {"reel tease", &DebugFunctions::ReelAoriName, DebugFunctions::ReelAoriPattern.data(), DebugFunctions::kReelAoriPatterns},
        {"presets", &DebugFunctions::PresetName, DebugFunctions::YokokuPresetPatternName.data(), DebugFunctions::kPresets},
    };
    for (const Table& t : tables) {
        for (int i = 0; i < t.count; ++i) {
            EXPECT_EQ(t.name(i, 0), t.japanese[i]) << t.what << " " << i;
            const std::string english = t.name(i, 1);
            EXPECT_FALSE(english.empty()) << t.what << " " << i;
            // Only the digits and WILD read the same in both languages.
            const bool same = english == t.japanese[i];
            EXPECT_EQ(same, english == "WILD" || (english.size() == 2 && std::isdigit(english[0]))) << english;
        }
        EXPECT_EQ(t.name(t.count, 1), "") << t.what << " past its end";
        EXPECT_EQ(t.name(-1, 0), "") << t.what << " below its start";
    }
    EXPECT_EQ(DebugFunctions::DartsPatternName(5, 1), "Wilds on reels 2, 3");
    EXPECT_EQ(DebugFunctions::DartsPatternName(2, 1), "Wild on reel 3");
    EXPECT_EQ(DebugFunctions::PresetName(2, 1), "[False] no notice + Reel 5 tease");
}

// Steps of ten and typed positions: up without limit, down to 0 at the
// lowest; typing sets the stop digit by digit and ends on a step button.
TEST(DebugFunctionsTest, ForcedStopsStepByTenAndTakeTypedPositions) {
    DebugFunctions panel;
    panel.reelStopPos = {5, 59, 0, 0, 0};
    panel.SubtractDemeKyousei10(0);
    panel.AddDemeKyousei10(1);
    panel.AddDemeKyousei10(2);
    panel.SubtractDemeKyousei10(7);  // no such reel: nothing
    EXPECT_EQ(panel.reelStopPos, (std::array<int, 5>{0, 69, 10, 0, 0}));

    struct Case {
        const char* keys;  // digits, 'b' Backspace
        int stop;
    };
    const Case cases[] = {
        {"45", 45}, {"457", 457}, {"4579", 457},  // three digits at most
        {"07", 7},  {"0", 0},     {"45b", 4},    {"4bb", 0}, {"b3", 3},
    };
    for (const Case& c : cases) {
        panel.reelStopPos[3] = 33;
        panel.StartTyping(3);
        for (const char* k = c.keys; *k; ++k) {
            if (*k == 'b') {
                panel.EraseDigit();
            } else {
                panel.TypeDigit(*k - '0');
            }
        }
        EXPECT_EQ(panel.reelStopPos[3], c.stop) << c.keys;
        EXPECT_EQ(panel.TypingReel(), 3);
    }
    panel.AddDemeKyousei(3);  // a step button ends the typing
    EXPECT_EQ(panel.TypingReel(), -1);
    panel.TypeDigit(9);
    EXPECT_EQ(panel.reelStopPos[3], 4);
    panel.StartTyping(5);  // no such reel
    EXPECT_EQ(panel.TypingReel(), -1);
}

}  // namespace
