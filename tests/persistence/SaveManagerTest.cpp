/*
 * Runs the save operations against an in-memory key-value store and checks them from both sides:
 * the value a load returns and the raw key and text left in the store. Most tests attach a store
 * for their own scope, call the static SaveManager operations, and then look into that store
 * directly. The attached store and the play mode saved in it are shared state: the mode decides
 * which keys later calls touch, so it is set before them. Damaged values are planted straight into
 * the store, past the save functions, and a log capture opened before the call picks up the
 * diagnostics.
 */
#include "persistence/SaveManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>

#include "persistence/SaveStore.h"
#include "persistence/ScopedSaveStore.h"
#include "support/CommaLocale.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using Mode = SaveManager::GAMEPLAY_MODE_TYPE;

// Nothing is saved first, so each expectation is the value a load gives for an absent key. The
// balance starts at 1000, while the free spin sums start at 0.
TEST(SaveManagerTest, FreshInstallationReadsTheDefaults) {
    ScopedSaveStore save;
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 1000.0);
    EXPECT_FALSE(SaveManager::IsMedalSaveExist());
    EXPECT_EQ(SaveManager::LoadPlayBetNum(), 0);
    EXPECT_EQ(SaveManager::LoadGamePlayMode(), 0);
    EXPECT_EQ(SaveManager::LoadLanguageType(), 0);
    EXPECT_FALSE(SaveManager::IsLanguageTypeSeted());
    EXPECT_EQ(SaveManager::LoadBgmVolume(), 1.0f);
    EXPECT_EQ(SaveManager::LoadSeVolume(), 1.0f);
    EXPECT_EQ(SaveManager::LoadFreeSpinDuringGetMedalSum(), 0.0);
    EXPECT_EQ(SaveManager::LoadFreeSpinDuringGetPaySum(), 0.0);
    EXPECT_FALSE(SaveManager::LoadFreeSpinGameSpinNow());
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    EXPECT_FALSE(SaveManager::LoadDartsResultHattrick());
    // An absent time has no default to stand for it, so the load returns an empty optional and the
    // caller has to test it.
    EXPECT_FALSE(SaveManager::LoadGetDateTimeNow().has_value());
    // The first five reel positions have stop defaults of their own; the other five read 0.
    const int reels[10] = {39, 48, 29, 12, 57, 0, 0, 0, 0, 0};
    for (int r = 0; r < 10; ++r) EXPECT_EQ(SaveManager::LoadReelPosition(r), reels[r]) << "reel " << r;
    const int cards[10] = {0, 0, 0, 15, 30, 40, 60, 100, 150, 300};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(SaveManager::LoadClearGameMedalArray(i), cards[i]) << "entry " << i;
    // Reading writes nothing.
    EXPECT_EQ(static_cast<platform::MemoryKeyValueStore&>(save.Store()).KeyCount(), 0u);
}

TEST(SaveManagerTest, OperationsWithoutAStoreFailWithTheFix) {
    // Attaching null detaches whatever an earlier test may have left, so the load below really has
    // no store.
    SaveManager::AttachStore(nullptr);
    try {
        SaveManager::LoadHaveMedalNum();
        FAIL() << "expected std::logic_error";
    } catch (const std::logic_error& e) {
        // The exception is caught by hand because its text matters too: it has to name the call
        // that cures the error.
        EXPECT_NE(std::string(e.what()).find("SaveManager::AttachStore"), std::string::npos);
    }
}

// The service form: each SaveStore works on the store it was built on,
// whatever is attached, and one without a store fails as the static
// operations do.
TEST(SaveManagerTest, EachSaveStoreWorksOnItsOwnStoreAndAttachesNothing) {
    // This store is attached but should stay untouched by the SaveStore objects; its key count
    // further down shows whether any write leaked into it.
    ScopedSaveStore attached;
    platform::MemoryKeyValueStore a, b;
    SaveStore first(a), second(b);
    first.SaveHaveMedalNum(12.5);
    second.SaveHaveMedalNum(99);
    first.SaveReelPosition(2, 17);
    {
        // The transaction comes from second, so its rollback takes back the free spin count in b.
        // The 99.00 saved before it began stays.
        platform::StoreTransaction transaction = second.Transaction();
        second.SaveFreeSpinGameNum(7);
        transaction.Rollback();
    }
    EXPECT_EQ(a.FindString("have_medal_num"), "12.50");
    EXPECT_EQ(b.FindString("have_medal_num"), "99.00");
    EXPECT_EQ(first.LoadReelPosition(2), 17);
    // Reel 2 was written through first alone, so second still falls back to the default stop.
    EXPECT_EQ(second.LoadReelPosition(2), SaveManager::DEFAULT_REEL_STOP_POS[2]);
    EXPECT_FALSE(b.HasKey("free_spin_game_num")) << "rolled back with its own transaction";
    EXPECT_EQ(static_cast<platform::MemoryKeyValueStore&>(attached.Store()).KeyCount(), 0u);
    EXPECT_EQ(SaveManager::AttachedStore(), &attached.Store());
    SaveManager::SavePlayBetNum(3);
    EXPECT_EQ(SaveManager::Attached().LoadPlayBetNum(), 3) << "the static operations are the attached store's";
    // A SaveStore built without a store throws even while another store is attached; it does not
    // fall back to the attached one.
    SaveStore none;
    EXPECT_THROW(none.LoadHaveMedalNum(), std::logic_error);
}

TEST(SaveManagerTest, BalanceEncodingAndDefaults) {
    ScopedSaveStore save;
    auto& store = save.Store();
    SaveManager::SaveHaveMedalNum(1000);
    EXPECT_EQ(store.FindString("have_medal_num"), "1000.00");
    // Money is stored as text with two decimals, so 12.3456 is rounded to 12.35 on saving and the
    // lost digits do not come back on loading.
    SaveManager::SaveHaveMedalNum(12.3456);
    EXPECT_EQ(store.FindString("have_medal_num"), "12.35");
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 12.35);
    // Negative zero is written without its sign, so the text never reads "-0.00".
    SaveManager::SaveHaveMedalNum(-0.0);
    EXPECT_EQ(store.FindString("have_medal_num"), "0.00");
    // An existing but empty text reads 0, not the fresh 1000.
    store.SetString("have_medal_num", "");
    EXPECT_TRUE(SaveManager::IsMedalSaveExist());
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 0.0);
}

// Finite amounts are cut to the ceiling on either side of zero: 1e15 becomes 999999999999.99 and
// -1e300 becomes -999999999999.99. The non-finite ones do not mirror each other: infinity and NaN
// give the ceiling, but negative infinity gives 0.00.
TEST(SaveManagerTest, MoneyAtOrAboveTheCapAndNonFiniteValues) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {999999999999.98, "999999999999.98"},
        {kMoneyCeiling, "999999999999.99"},
        {1e15, "999999999999.99"},
        {std::numeric_limits<double>::infinity(), "999999999999.99"},
        {std::numeric_limits<double>::quiet_NaN(), "999999999999.99"},
        {-std::numeric_limits<double>::infinity(), "0.00"},
        {-12.5, "-12.50"},
        {-1e300, "-999999999999.99"},
    };
    ScopedSaveStore save;
    for (const Case& c : cases) {
        SaveManager::SaveFreeSpinDuringGetMedalSum(c.value);
        EXPECT_EQ(save.Store().FindString("free_Spin_During_Get_Medal_Sum"), c.text) << c.value;
        // The text function is checked beside the stored key, so the save path and a direct call
        // must agree on each case.
        EXPECT_EQ(SaveManager::DoubleToStringHaveMedalNum(c.value), c.text);
        // Even a case that went in as infinity or NaN must come back as an ordinary number, since
        // the sum is used in further arithmetic.
        EXPECT_TRUE(std::isfinite(SaveManager::LoadFreeSpinDuringGetMedalSum()));
    }
}

// SavedMoney works the cent out without the text where it can; it must read
// back exactly what the text does, half cents, signs of zero and the limits
// included.
TEST(SaveManagerTest, SavedMoneyIsWhatTheMoneyTextReadsBack) {
    // The sign bit is compared as well because 0.0 == -0.0 holds in C++, and equality alone would
    // miss a lost or added sign. A NaN from either side fails, since NaN equals nothing.
    const auto same = [](double value) {
        const double fast = SaveManager::SavedMoney(value);
        const double text = SaveManager::SavedMoneyByText(value);
        EXPECT_TRUE(fast == text && std::signbit(fast) == std::signbit(text))
            << value << ": " << fast << " against the text's " << text;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Half cents are where two ways of rounding drift apart. 0.125 is held exactly in binary and
    // is a true tie, while 1.005 is held slightly below its decimal value, so it is no tie at all.
    for (double v : {0.0, -0.0, 0.004, 0.005, 0.015, 0.125, 0.135, 1.005, 2.675, 8.445, -0.003, -0.005, -1.005, 0.29,
                     1.1, 123456.785, 99999999999.995, 1e11, 1e11 + 0.005, -1e11, 999999999999.99, 1e12, 1e300, -1e300,
                     inf, -inf, std::nan("")}) {
        same(v);
    }
    // What a series adds up to: sums of cents and of line-bet products in
    // single precision, as the spins make them.
    double sum = 0;
    for (int i = 1; i <= 20000; ++i) {
        // The rounded sum is fed back into the next step, so a single wrong cent would carry on
        // through the series. The amounts added run from 0 to about 9.96, as i % 997 wraps round.
        sum = SaveManager::SavedMoney(sum + static_cast<double>(0.01f * static_cast<float>(i % 997)));
        same(sum + static_cast<double>(0.3f * static_cast<float>(i)));
        // Each odd i lands on a half cent, for example 3 * 0.005 = 0.015, and the next line covers
        // negative amounts close to half cents.
        same(static_cast<double>(i) * 0.005);
        same(-static_cast<double>(i) * 0.0051);
    }
}

// One text is placed under two money keys because the value for unreadable text depends on the
// key: "12,50" reads as 1000 for the balance and as 0 for the free spin sum.
TEST(SaveManagerTest, UnparsableMoneyReadsTheAbsentValueAndIsLeftAlone) {
    struct Case {
        const char* text;
        double balance;  // what the balance reads
        double sum;      // what a free spin sum reads
    } cases[] = {
        {"abc", 1000.0, 0.0},   {"12,50", 1000.0, 0.0}, {"nan", 1000.0, 0.0}, {"inf", 1000.0, 0.0},
        {"1e400", 1000.0, 0.0}, {"12.5x", 1000.0, 0.0}, {"-", 1000.0, 0.0},   {" 12.50 ", 12.5, 12.5},
        {"+7", 7.0, 7.0},       {"1e3", 1000.0, 0.0},
    };
    ScopedSaveStore save;
    auto& store = save.Store();
    for (const Case& c : cases) {
        store.SetString("have_medal_num", c.text);
        store.SetString("free_Spin_During_Get_Pay_Sum", c.text);
        platform::ScopedLogCapture log;
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), c.balance) << c.text;
        EXPECT_EQ(SaveManager::LoadFreeSpinDuringGetPaySum(), c.sum) << c.text;
        EXPECT_EQ(SaveManager::StringToDoubleHaveMedal(c.text), c.balance) << c.text;
        // A row counts as refused when both columns hold the absent values. That works only while
        // no readable text in the table is worth 1000, so a row such as "1000" would need a
        // separate flag.
        const bool bad = c.balance == 1000.0 && c.sum == 0.0;
        EXPECT_EQ(log.Contains("not a number"), bad) << c.text;
        // The text stays until the game writes the key again.
        EXPECT_EQ(store.FindString("have_medal_num"), c.text);
    }
    // A money key holding another type is unreadable the same way.
    store.SetInt("have_medal_num", 5);
    platform::ScopedLogCapture log;
    // The integer 5 is not converted to an amount; the balance falls back to 1000 just as for bad
    // text, with a different log line.
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 1000.0);
    EXPECT_TRUE(log.Contains("not a money text"));
}

TEST(SaveManagerTest, MoneyTextIsTheSameUnderACommaLocale) {
    // Not every machine has a locale that writes a decimal comma, so an empty name skips the test
    // instead of failing it.
    const CommaLocale locale;
    if (locale.Name().empty()) GTEST_SKIP() << "no locale with a comma decimal point on this machine";
    ScopedSaveStore save;
    ASSERT_TRUE(std::setlocale(LC_ALL, locale.Name().c_str()));
    char probe[16];
    // Without this probe the test could pass without proving anything, if the locale were set but
    // still printed a point.
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");  // the locale really is a comma locale
    SaveManager::SaveHaveMedalNum(1234.5);
    // The text and the value are taken while the comma locale is active and checked after the
    // return to "C". Had the save followed the locale, the text would be "1234,50", which the
    // reader refuses.
    const auto text = save.Store().FindString("have_medal_num");
    const double back = SaveManager::LoadHaveMedalNum();
    // setlocale changes the whole process, so the locale is put back before the expectations run
    // and before later tests start.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(text, "1234.50");
    EXPECT_EQ(back, 1234.5);
}

// The same operations work on two sets of keys, chosen by the saved mode. The offline balance of
// 750 has to survive the online save of 500 and be there again after switching back.
TEST(SaveManagerTest, OnlineModeRoutesModeKeysAndBack) {
    ScopedSaveStore save;
    auto& store = save.Store();
    SaveManager::SaveHaveMedalNum(750);
    SaveManager::SaveGamePlayMode(Mode::ONLINE);
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 1000.0);  // the ONLINE balance is fresh
    SaveManager::SaveHaveMedalNum(500);
    SaveManager::SaveReelPosition(3, 7);
    SaveManager::SaveFreeSpinGameSpinNow();
    EXPECT_EQ(store.FindString("have_medal_num_online"), "500.00");
    EXPECT_EQ(store.FindString("have_medal_num"), "750.00");
    EXPECT_EQ(store.FindInt("reel_position_03_online"), 7);
    // The online write must not touch the plain key as well, which is why reel 3 reads its default
    // 12 once the mode is offline again.
    EXPECT_FALSE(store.HasKey("reel_position_03"));
    EXPECT_TRUE(store.HasKey("free_spin_game_spin_now_online"));
    SaveManager::SaveGamePlayMode(Mode::OFFLINE);
    EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 750.0);
    EXPECT_EQ(SaveManager::LoadReelPosition(3), 12);
    // The free spin flag was set online under its own key, so offline play does not see it.
    EXPECT_FALSE(SaveManager::LoadFreeSpinGameSpinNow());
}

TEST(SaveManagerTest, BadPlayModeUsesOfflineKeysAndLogsOnce) {
    ScopedSaveStore save;
    auto& store = save.Store();
    for (int bad : {2, -1, 1 << 30}) {
        SaveManager::AttachStore(&store);  // the warning is once per attached store
        // The bad mode is planted in the store directly, since SaveGamePlayMode refuses to write
        // one.
        store.SetInt("gameplay_mode", bad);
        platform::ScopedLogCapture log;
        SaveManager::SaveHaveMedalNum(321);
        SaveManager::SaveReelPosition(0, 5);
        EXPECT_EQ(SaveManager::LoadHaveMedalNum(), 321.0);
        EXPECT_EQ(SaveManager::LoadReelPosition(0), 5);
        EXPECT_EQ(store.FindString("have_medal_num"), "321.00");
        // Two saves and two loads have each had to pick a key by now, yet the warning appears
        // once.
        EXPECT_EQ(log.Count("gameplay_mode"), 1) << bad;
        EXPECT_EQ(SaveManager::LoadGamePlayMode(), bad);  // the stored value is reported as it is
    }
    // And no such value is ever written.
    SaveManager::SaveGamePlayMode(Mode::ONLINE);
    platform::ScopedLogCapture log;
    SaveManager::SaveGamePlayMode(Mode::MAX);
    // The refused MAX leaves the earlier ONLINE in place, and that is stored as 1.
    EXPECT_EQ(SaveManager::LoadGamePlayMode(), 1);
    EXPECT_TRUE(log.Contains("is not a play mode"));
}

TEST(SaveManagerTest, OutOfRangeIndexesReadZeroAndWriteNothing) {
    ScopedSaveStore save;
    auto& store = static_cast<platform::MemoryKeyValueStore&>(save.Store());
    platform::ScopedLogCapture log;
    // The valid indexes run from 0 to 9, so -1 and 10 are the nearest misses on each side.
    for (int bad : {-1, 10, 1000}) {
        SaveManager::SaveReelPosition(bad, 3);
        SaveManager::SaveClearGameMedalArray(bad, 1);
        EXPECT_EQ(SaveManager::LoadReelPosition(bad), 0);
        EXPECT_EQ(SaveManager::LoadClearGameMedalArray(bad), 0);
    }
    EXPECT_EQ(store.KeyCount(), 0u);
    // Each of the three bad indexes goes through two saves and two loads, and each call logs once:
    // 3 * 4 = 12.
    EXPECT_EQ(log.Count("outside 0..9"), 12);
}

TEST(SaveManagerTest, PresenceFlagsCountOnlyExistence) {
    ScopedSaveStore save;
    // Even a stored 0 reads as true, because the load asks whether the key exists and not what it
    // holds. Clearing the flag therefore means deleting the key, not saving 0.
    SaveManager::SaveDartsResultHattrick(0);
    EXPECT_TRUE(SaveManager::LoadDartsResultHattrick());
    SaveManager::DeletDartsResultHattrick();
    EXPECT_FALSE(SaveManager::LoadDartsResultHattrick());
    // An empty string under a flag that is normally a number still counts, so the type of the
    // value plays no part either.
    save.Store().SetString("get_free_spin_game", "");
    EXPECT_TRUE(SaveManager::LoadGetFreeSpinGame());
    SaveManager::DeletGetFreeSpinGame();
    EXPECT_FALSE(SaveManager::LoadGetFreeSpinGame());
    SaveManager::SaveFreeSpinGameSpinNow();
    EXPECT_EQ(save.Store().FindInt("free_spin_game_spin_now"), 1);
}

TEST(SaveManagerTest, EvaluationCounterAndClearGameArray) {
    ScopedSaveStore save;
    SaveManager::SaveEvaluationShowNum();
    EXPECT_EQ(save.Store().FindInt("evaluation_show_num"), 1);
    SaveManager::SaveEvaluationShowNum();
    EXPECT_EQ(SaveManager::LoadEvaluationShowNum(), 2);
    // This call raises the same count as SaveEvaluationShowNum, from 2 to 3.
    SaveManager::SaveEvaluationShowStore();
    EXPECT_EQ(SaveManager::LoadEvaluationShowNum(), 3);
    // At the largest int the counter stays where it is; adding one would be signed overflow, which
    // is undefined in C++.
    save.Store().SetInt("evaluation_show_num", std::numeric_limits<int>::max());
    SaveManager::SaveEvaluationShowNum();  // no signed overflow
    EXPECT_EQ(SaveManager::LoadEvaluationShowNum(), std::numeric_limits<int>::max());

    // The alternating 0 and 1 differ from the defaults in the last entries: entry 9 holds 1 where
    // the default is 300, so the reset below is visible.
    for (int i = 0; i < 10; ++i) SaveManager::SaveClearGameMedalArray(i, i % 2);
    EXPECT_EQ(SaveManager::LoadClearGameMedalArray(9), 1);
    SaveManager::DeletClearGameMedalArray();
    for (int i = 0; i < 10; ++i) {
        // Deleting the array brings back the default entries, not ten zeros.
        EXPECT_EQ(SaveManager::LoadClearGameMedalArray(i), SaveManager::DEFAULT_CLEAR_GAME_MEDAL_ARRAY[i]);
    }
}

// The key names are written out as literals because existing saves are found by them. A respelled
// key would read as absent and lose the player's value, so even the uneven capitals in
// free_Spin_During_Get_Pay_Sum have to stay.
TEST(SaveManagerTest, KeysAreSpelledAsTheSaveFormat) {
    ScopedSaveStore save;
    auto& store = save.Store();
    SaveManager::SaveBeforeClientVersion(SaveManager::CLIENT_VERSION);
    SaveManager::SavePlayBetNum(4);
    SaveManager::SaveSpinType(1);
    SaveManager::SaveIgnoreInput(1);
    SaveManager::SaveFreeSpinGameNum(8);
    SaveManager::SaveGetFreeSpinGame();
    SaveManager::SaveFreeSpinDuringGetPaySum(3.5);
    SaveManager::SaveDartsScoreResult(2);
    // The time is kept as text from end to end, so the long negative number comes back digit for
    // digit.
    SaveManager::SaveGetDateTimeNow("-8584000000000000000");
    SaveManager::SaveDartsThrowThree(1);
    SaveManager::SaveDartsJoyTwo(2);
    SaveManager::SaveDartsMortifyOne(3);
    SaveManager::SaveDartsResultMotionThree(4);
    SaveManager::SaveDartsPointAll(150);
    SaveManager::SaveLanguageType(1);
    SaveManager::SaveBgmVolume(0.25f);
    SaveManager::SaveSeVolume(0.5f);
    // This pins the value of CLIENT_VERSION as well as the key, so raising the constant means
    // changing this number too.
    EXPECT_EQ(store.FindInt("before_client_version"), 1201);
    EXPECT_EQ(store.FindInt("play_bet_num"), 4);
    EXPECT_EQ(store.FindInt("spin_mode"), 1);
    EXPECT_EQ(store.FindInt("ignore_input"), 1);
    EXPECT_EQ(store.FindInt("free_spin_game_num"), 8);
    EXPECT_TRUE(store.HasKey("get_free_spin_game"));
    EXPECT_EQ(store.FindString("free_Spin_During_Get_Pay_Sum"), "3.50");
    EXPECT_EQ(store.FindInt("bonus_zgr_num"), 2);
    EXPECT_EQ(store.FindString("date_time_now"), "-8584000000000000000");
    EXPECT_EQ(SaveManager::LoadGetDateTimeNow(), "-8584000000000000000");
    EXPECT_EQ(store.FindInt("darts_throw_pat_three"), 1);
    EXPECT_EQ(store.FindInt("darts_joy_pat_two"), 2);
    EXPECT_EQ(store.FindInt("darts_mortify_pat_one"), 3);
    EXPECT_EQ(store.FindInt("darts_result_pat_three"), 4);
    EXPECT_EQ(store.FindInt("darts_get_point_all"), 150);
    EXPECT_EQ(store.FindInt("language_type"), 1);
    // 0.25 and 0.5 are exact in binary, so the float comparisons need no tolerance.
    EXPECT_EQ(store.FindFloat("bgm_volume"), 0.25f);
    EXPECT_EQ(SaveManager::LoadSeVolume(), 0.5f);
    SaveManager::DeletFreeSpinGameNum();
    SaveManager::DeletFreeSpinDuringGetPaySum();
    SaveManager::DeletDartsScoreResult();
    EXPECT_EQ(SaveManager::LoadFreeSpinGameNum(), 0);
    EXPECT_FALSE(store.HasKey("free_Spin_During_Get_Pay_Sum"));
    EXPECT_EQ(SaveManager::LoadDartsScoreResult(), 0);
    SaveManager::DeleteAllKey();
    EXPECT_EQ(static_cast<platform::MemoryKeyValueStore&>(store).KeyCount(), 0u);
}

// The autoplay limits are stored under their own keys and kept as written;
// a value the game never writes (a number that is no preset, a flag other
// than 0 or 1) reads as off with a line naming it, and is never written.
TEST(SaveManagerTest, AutoplayLimitsKeepTheirPresetsAndReadAnythingElseAsOff) {
    ScopedSaveStore save;
    auto& store = save.Store();
    // Off is the absent value of all three limits: false for the flag and 0 for the two numbers.
    EXPECT_FALSE(SaveManager::LoadAutoStopFreeSpins());
    EXPECT_EQ(SaveManager::LoadAutoStopWinMultiple(), 0);
    EXPECT_EQ(SaveManager::LoadAutoStopBalanceDrop(), 0);
    SaveManager::SaveAutoStopFreeSpins(true);
    SaveManager::SaveAutoStopWinMultiple(50);
    SaveManager::SaveAutoStopBalanceDrop(1000);
    EXPECT_EQ(store.FindInt("auto_stop_free_spins"), 1);
    EXPECT_EQ(store.FindInt("auto_stop_win_multiple"), 50);
    EXPECT_EQ(store.FindInt("auto_stop_balance_drop"), 1000);
    EXPECT_TRUE(SaveManager::LoadAutoStopFreeSpins());
    EXPECT_EQ(SaveManager::LoadAutoStopWinMultiple(), 50);
    EXPECT_EQ(SaveManager::LoadAutoStopBalanceDrop(), 1000);
    {
        // The capture has a block of its own, so it has ended before the loop below opens others.
        platform::ScopedLogCapture log;
        for (int bad : {37, -10, 2000}) {
            SaveManager::SaveAutoStopWinMultiple(bad);
            SaveManager::SaveAutoStopBalanceDrop(bad);
        }
        // Three values are tried on two settings, and each refused save logs one line, giving 6.
        // The presets saved earlier stay in place.
        EXPECT_EQ(log.Count("no setting the game offers; nothing written"), 6);
        EXPECT_EQ(store.FindInt("auto_stop_win_multiple"), 50);
        EXPECT_EQ(store.FindInt("auto_stop_balance_drop"), 1000);
    }
    struct Bad {
        const char* key;
        int value;
    };
    // Each case damages one setting while the other two hold good values, so the loop also shows
    // that one bad entry does not switch the others off.
    for (Bad b : {Bad{"auto_stop_free_spins", 2}, Bad{"auto_stop_free_spins", -1}, Bad{"auto_stop_win_multiple", 37},
                  Bad{"auto_stop_win_multiple", -25}, Bad{"auto_stop_balance_drop", 1}, Bad{"auto_stop_balance_drop", 999999}}) {
        SCOPED_TRACE(std::string(b.key) + " " + std::to_string(b.value));
        store.SetInt(b.key, b.value);
        platform::ScopedLogCapture log;
        const std::string key = b.key;
        // The comparison itself gives the expected flag: false when this key is the damaged one,
        // true otherwise. The next two lines choose between 0 and the saved preset in the same
        // way.
        EXPECT_EQ(SaveManager::LoadAutoStopFreeSpins(), key != "auto_stop_free_spins");
        EXPECT_EQ(SaveManager::LoadAutoStopWinMultiple(), key == "auto_stop_win_multiple" ? 0 : 50);
        EXPECT_EQ(SaveManager::LoadAutoStopBalanceDrop(), key == "auto_stop_balance_drop" ? 0 : 1000);
        // All three limits have been loaded by now, so a count of one also means that the two good
        // settings did not log this number.
        EXPECT_EQ(log.Count(std::to_string(b.value)), 1) << "the diagnostic names the value";
        EXPECT_EQ(store.FindInt(b.key), b.value) << "left as it is until the game writes it";
        // Back to good values for the next case.
        SaveManager::SaveAutoStopFreeSpins(true);
        SaveManager::SaveAutoStopWinMultiple(50);
        SaveManager::SaveAutoStopBalanceDrop(1000);
    }
    // Off is a value of its own, and the debug reset erases them with the rest.
    SaveManager::SaveAutoStopWinMultiple(0);
    // Turning a limit off stores a 0 under its key and does not delete it.
    EXPECT_EQ(store.FindInt("auto_stop_win_multiple"), 0);
    SaveManager::DeleteAllKey();
    EXPECT_FALSE(store.HasKey("auto_stop_free_spins"));
    EXPECT_EQ(SaveManager::LoadAutoStopBalanceDrop(), 0);
}

TEST(SaveManagerTest, TransactionGroupsWrites) {
    ScopedSaveStore save;
    {
        // The transaction is open before either save, so both writes belong to it and the rollback
        // has to undo them together.
        auto tx = SaveManager::Transaction();
        SaveManager::SaveHaveMedalNum(10);
        SaveManager::SaveReelPosition(0, 1);
        tx.Rollback();
    }
    // The balance is checked by the presence of its key, because its value alone could not tell an
    // undone write from a stored 1000. Reel 0 is back at its default 39.
    EXPECT_FALSE(SaveManager::IsMedalSaveExist());
    EXPECT_EQ(SaveManager::LoadReelPosition(0), 39);
}

}  // namespace
