// The start-up notices about a damaged save: the save session hands out
// values, and the sentence is written here in the player's language with
// every value in it.
#include "texts/SaveNoticeText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = SaveNotice::Kind;
using What = SaveNotice::Finding::What;

// Checks the full sentence built from a SaveNotice, character by character, in English and
// Japanese. Each row of a table pairs one notice with both expected texts, and a loop asks for the
// text with language 1 for English and 0 for Japanese. The two notices that carry findings are
// filled in first and then placed in the table. A last check reuses the first row with a language
// number that is neither 0 nor 1.
TEST(SaveNoticeTextTest, EachNoticeReadsInBothLanguagesWithItsValues) {
    SaveNotice twoFindings{.kind = Kind::RewardRefused};
    // Two findings in one notice pin the joining: "; " between them in English, "、" in Japanese,
    // in the order they are listed here. Counts print whole, so 1000 stays 1000.
    twoFindings.findings = {{.what = What::VideoRewards, .found = 1000, .proven = 0},
                            {.what = What::DartsPoints, .found = 180, .proven = 60}};
    SaveNotice freeSpins{.kind = Kind::FreeSpinState};
    // Only the found side has a mark, so "with an award mark" must follow the 3 and nothing may
    // follow the 0. The series sum travels in the medal fields and prints with two decimals: 12.5
    // becomes 12.50.
    freeSpins.findings = {{.what = What::FreeSpinsLeft, .found = 3, .proven = 0, .foundMark = true, .provenMark = false},
                          {.what = What::SeriesSum, .foundMedals = 12.5, .provenMedals = 2.25}};
    // The two ChainBroken rows differ in balanceSet: only the row where it is true expects the
    // sentence about the balance being set.
    const struct {
        SaveNotice notice;
        const char* english;
        const char* japanese;
    } cases[] = {
        {{.kind = Kind::BalanceFromRecords, .balance = 1234.5},
         "The medal balance in the save could not be read. It was set to 1234.50, the balance after the last recorded play.",
         "セーブデータのメダル数が読めなかったため、最後に記録されたプレイのあとのメダル数 1234.50 に戻しました。"},
        {{.kind = Kind::BalanceFresh, .balance = 1000},
         "The medal balance in the save could not be read and no play is recorded, so it starts again at 1000.00.",
         "セーブデータのメダル数が読めず、プレイの記録もないため、1000.00 から始めます。"},
        {{.kind = Kind::ChainBroken, .log = "spin_history", .sequence = 42},
         "The medal records do not add up (spin_history record 42). The records are kept as they are for inspection.",
         "メダルの記録が合いません（spin_history の記録 42）。記録は調べられるようにそのまま残してあります。"},
        {{.kind = Kind::ChainBroken, .balance = 990, .balanceSet = true, .log = "medal_journal", .sequence = 7},
         "The medal records do not add up (medal_journal record 7). The balance was set to 990.00, what the records show. "
         "The records are kept as they are for inspection.",
         "メダルの記録が合いません（medal_journal の記録 7）。記録が示すメダル数 990.00 に戻しました。"
         "記録は調べられるようにそのまま残してあります。"},
        {twoFindings,
         "A reward the records do not explain was not paid (1000 video rewards owed where the journal shows 0 videos "
         "watched and not paid; darts points 180 where the spin drew 60).",
         "記録にない報酬はお支払いできません（動画の報酬 1000 回分、記録では視聴済みで未払いは 0 回、ダーツの得点 180、"
         "スピンの抽選では 60）。"},
        {freeSpins,
         "The free spin state in the save did not follow from the records (free spins left 3 with an award mark, where "
         "the records leave 0; a series sum of 12.50, where its spins won 2.25). It was set to what the records show.",
         "フリースピンの状態が記録と合わなかったため、記録のとおりに戻しました（残りフリースピン 3 回（当選の印つき）、"
         "記録では 0 回、フリースピン合計 12.50、その回転で獲得したのは 2.25）。"},
    };
    for (const auto& c : cases) {
        // EXPECT_EQ carries on after a mismatch, so one run reports every row that differs.
        EXPECT_EQ(SaveNoticeText(c.notice, 1), c.english);
        EXPECT_EQ(SaveNoticeText(c.notice, 0), c.japanese);
    }
    // A language value outside the two reads as English, as the notice popup
    // shows it.
    EXPECT_EQ(SaveNoticeText(cases[0].notice, 7), cases[0].english);
}

}  // namespace
