#pragma once
// SaveManager: the one place that reads and writes what survives a restart.
//
// Sections: play mode and attachment - key constants - operations by group
// (mode and version, balance and bet, reels, free spins, bonus and date,
// darts, settings, erase) - money encoders.
//
// Contract:
//  - Stateless facade: every operation is static and goes to the attached
//    platform::KeyValueStore on every call; nothing is cached. Using any
//    operation with no store attached throws std::logic_error naming the fix.
//  - Mode-specific keys are two-element arrays (OFFLINE, ONLINE); each call
//    reads "gameplay_mode" anew and works on that mode's key. A stored mode
//    other than 0 or 1 works on the OFFLINE keys (logged once per store).
//  - Money is stored as text with two decimals in the C locale, whatever the
//    process locale. Values of kMoneyCeiling or more, and NaN, are stored
//    as kMoneyCeiling; minus infinity is stored as 0.00. A stored money text that
//    does not parse reads as the key's absent value with a diagnostic line,
//    and the text stays as it is until the game writes the key again.
//  - Reel numbers and clear game entries outside 0..9 read 0 and are not
//    written, with a diagnostic line.
//  - A stored integer that the game could never have written (a stop
//    position off the strip, a bet step the table lacks, a spin type other
//    than normal or free, a free spin count beyond any series, ...) reads as
//    the key's absent value, with a diagnostic line naming key and value;
//    the stored value stays until the game writes the key again.
//  - The static operations work on the one store attached for the process,
//    from the game's main thread (and tests); code that runs elsewhere, such
//    as the simulator's workers, is handed a SaveStore of its own
//    (SaveStore.h: the same operations on a store given to it).
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/BalanceCeiling.h"
#include "persistence/SaveKeys.h"
#include "platform/store/KeyValueStore.h"

class MedalJournal;
class SaveStore;

// Every key it reads and writes is listed, with the part of the game that
// owns it, in SaveKeys.h.
class SaveManager : public SaveKeys {
public:
    enum class GAMEPLAY_MODE_TYPE { OFFLINE = 0, ONLINE = 1, MAX };

    // ---- constants -------------------------------------------------------
    static constexpr int CLIENT_VERSION = 1201;
    static constexpr int REEL_POSITION_NUM = 10;
    static constexpr int CLEAR_GAME_MEDAL_NUM = 10;
    // Ranges of the stored integers that index the game's tables or are
    // counted on; the rules check the first two against their own tables.
    static constexpr int REEL_STRIP_LENGTH = 60;
    static constexpr int BET_STEP_NUM = 15;
    // Far beyond any series (5 to 10 spins, 10 more per retrigger), and far
    // enough below the int limit that adding a retrigger cannot overflow.
    static constexpr int FREE_SPIN_GAME_NUM_MAX = 99999;
    // The grades of a pending bonus game (0: none).
    static constexpr int BONUS_ZGR_NUM_MAX = 3;

    // Stop positions shown when nothing is saved; must equal
    // Lottery::defaultReelStopPos (the rules check this at compile time).
    static constexpr std::array<int, 5> DEFAULT_REEL_STOP_POS = {39, 48, 29, 12, 57};
    // What the cards of the darts clear game read when nothing is saved.
    static constexpr std::array<int, 10> DEFAULT_CLEAR_GAME_MEDAL_ARRAY = {0, 0, 0, 15, 30, 40, 60, 100, 150, 300};

    static constexpr std::array<int, 5> AUTO_STOP_WIN_MULTIPLES = {10, 25, 50, 100, 250};
    static constexpr std::array<int, 6> AUTO_STOP_BALANCE_DROPS = {10, 50, 100, 250, 500, 1000};
    // Player safety settings kept across restarts: keep every flashing
    // effect under three flashes a second (1) or not (0, absent); the
    // minutes of play between two reality checks (one of
    // REALITY_CHECK_MINUTES, 0 off; absent reads as 60).
    static constexpr std::string_view SAVE_KEY_REDUCE_FLASHING = "reduce_flashing";
    static constexpr std::string_view SAVE_KEY_REALITY_CHECK_MINUTES = "reality_check_minutes";
    static constexpr std::array<int, 3> REALITY_CHECK_MINUTES = {15, 30, 60};
    static constexpr int REALITY_CHECK_DEFAULT_MINUTES = 60;

    // ---- attachment ------------------------------------------------------
    // Attaches the store every operation works on (nullptr detaches). The
    // program attaches its SQLite store at start-up; tests use ScopedSaveStore.
    // There is one attachment, for the game's main thread; code on other
    // threads is handed a SaveStore instead.
    // A journal given with the store records the debug reset (DeleteAllKey)
    // as a "reset" entry, so the meter audit still adds up afterwards.
    static void AttachStore(platform::KeyValueStore* store, MedalJournal* journal = nullptr);
    static MedalJournal* AttachedJournal();
    static platform::KeyValueStore* AttachedStore();
    // The attached store as a SaveStore (the service form of every
    // operation below), for code that is not yet handed one.
    static SaveStore& Attached();
    // Groups the writes of a scope (one spin) into one commit.
    static platform::StoreTransaction Transaction();
    // The same for a scope that ends in Commit() or by an exception (see
    // StoreTransaction::CommitOrThrow): one decided spin.
    static platform::StoreTransaction Transaction(platform::StoreTransaction::CommitOrThrow form);
    // Groups progress marks (writes that start-up works out again, such as
    // the ignore-input flag cleared when a result has been shown) into one
    // commit that need not wait for the disk; see
    // KeyValueStore::BeginRelaxedTransaction.
    static platform::StoreTransaction ProgressTransaction();

    // ---- play mode and version --------------------------------------------
    static void SaveGamePlayMode(GAMEPLAY_MODE_TYPE playMode);
    static int LoadGamePlayMode();
    static void SaveBeforeClientVersion(int now_ver);
    static int LoadBeforeClientVersion();

    // ---- balance, bet, spin state ----------------------------------------
    static void SaveHaveMedalNum(double num);
    static double LoadHaveMedalNum();
    static bool IsMedalSaveExist();
    // Whether the balance key of the current mode is absent, holds a money
    // text that decodes, or holds something that does not (another type, a
    // text that is no number). Start-up recovery looks here before it
    // trusts LoadHaveMedalNum.
    enum class MoneyState { Absent, Readable, Unreadable };
    static MoneyState HaveMedalNumState();
    static void SavePlayBetNum(int num);
    static int LoadPlayBetNum();
    static void SaveSpinType(int num);
    static int LoadSpinType();
    static void SaveIgnoreInput(int num);
    static int LoadIgnoreInput();

    // ---- reels -----------------------------------------------------------
    static void SaveReelPosition(int num, int reelPos);
    static int LoadReelPosition(int num);

    // ---- free spins ------------------------------------------------------
    static void SaveFreeSpinGameNum(int num);
    static int LoadFreeSpinGameNum();
    static void DeletFreeSpinGameNum();
    static void SaveFreeSpinGameSpinNow();
    static bool LoadFreeSpinGameSpinNow();
    static void DeletFreeSpinGameSpinNow();
    static void SaveGetFreeSpinGame();
    static bool LoadGetFreeSpinGame();
    static void DeletGetFreeSpinGame();
    static void SaveFreeSpinDuringGetMedalSum(double num);
    static double LoadFreeSpinDuringGetMedalSum();
    static void DeletFreeSpinDuringGetMedalSum();
    static void SaveFreeSpinDuringGetPaySum(double num);
    static double LoadFreeSpinDuringGetPaySum();
    static void DeletFreeSpinDuringGetPaySum();

    // ---- bonus game and time bonus ---------------------------------------
    static void SaveDartsScoreResult(int num);
    static int LoadDartsScoreResult();
    static void DeletDartsScoreResult();
    // The text is stored unchanged; an absent key reads as no text.
    static void SaveGetDateTimeNow(std::string_view num);
    static std::optional<std::string> LoadGetDateTimeNow();
    // Rewards reported and not yet paid (absent reads 0; never below 0).
    static void SaveRewardVideoPending(int count);
    static int LoadRewardVideoPending();

    // ---- darts mode ------------------------------------------------------
    static void SaveDartsThrowOne(int num);
    static void SaveDartsThrowTwo(int num);
    static void SaveDartsThrowThree(int num);
    static int LoadDartsThrowOne();
    static int LoadDartsThrowTwo();
    static int LoadDartsThrowThree();
    static void SaveDartsJoyOne(int num);
    static void SaveDartsJoyTwo(int num);
    static void SaveDartsJoyThree(int num);
    static int LoadDartsJoyOne();
    static int LoadDartsJoyTwo();
    static int LoadDartsJoyThree();
    static void SaveDartsMortifyOne(int num);
    static void SaveDartsMortifyTwo(int num);
    static void SaveDartsMortifyThree(int num);
    static int LoadDartsMortifyOne();
    static int LoadDartsMortifyTwo();
    static int LoadDartsMortifyThree();
    static void SaveDartsResultMotionOne(int num);
    static void SaveDartsResultMotionTwo(int num);
    static void SaveDartsResultMotionThree(int num);
    static int LoadDartsResultMotionOne();
    static int LoadDartsResultMotionTwo();
    static int LoadDartsResultMotionThree();
    static void SaveDartsPointOne(int num);
    static void SaveDartsPointTwo(int num);
    static void SaveDartsPointThree(int num);
    static void SaveDartsPointAll(int num);
    static int LoadDartsPointOne();
    static int LoadDartsPointTwo();
    static int LoadDartsPointThree();
    static int LoadDartsPointAll();
    // Presence flag: only whether the key exists counts.
    static void SaveDartsResultHattrick(int fulag);
    static bool LoadDartsResultHattrick();
    static void DeletDartsResultHattrick();
    // Board fields per throw; an absent key reads -1 (a save made before
    // the fields were kept).
    static void SaveDartsWinningNumOne(int num);
    static void SaveDartsWinningNumTwo(int num);
    static void SaveDartsWinningNumThree(int num);
    static int LoadDartsWinningNumOne();
    static int LoadDartsWinningNumTwo();
    static int LoadDartsWinningNumThree();
    // The darts mode under way (DARTS_MODE_STAGE_*); 0 when none is.
    static constexpr int DARTS_MODE_STAGE_THROWS = 1;
    static constexpr int DARTS_MODE_STAGE_GLASS_GAME = 2;
    static void SaveDartsModeStage(int stage);
    static int LoadDartsModeStage();
    static void DeletDartsModeStage();
    static void SaveClearGameMedalArray(int arrayNum, int num);
    static int LoadClearGameMedalArray(int arrayNum);
    static void DeletClearGameMedalArray();

    // ---- settings and rating prompt --------------------------------------
    static void SaveLanguageType(int num);
    static int LoadLanguageType();
    static bool IsLanguageTypeSeted();
    static void SaveBgmVolume(float num);
    static float LoadBgmVolume();
    static void SaveSeVolume(float num);
    static float LoadSeVolume();
    static void SaveEvaluationShowNum();
    static int LoadEvaluationShowNum();
    static void SaveEvaluationShowStore();
    static void SaveWindowFullScreen(bool fullScreen);
    // The player's mute (the M key), apart from the two volumes.
    static void SaveSoundMuted(bool muted);
    static bool LoadSoundMuted();
    static bool LoadWindowFullScreen();
    // The window's place (the keys above), written in one transaction. A
    // place with any key missing or out of range (sizes 1..32767, positions
    // -32768..32767, screens 0..63) reads as none.
    struct WindowPlace {
        int x = 0, y = 0, width = 0, height = 0, display = 0;
    };
    static void SaveWindowPlace(const WindowPlace& place);
    static std::optional<WindowPlace> LoadWindowPlace();
    // Autoplay limits (the keys above). A value the game never writes (a
    // multiple or drop that is no preset, a flag other than 0 or 1) reads as
    // off with a diagnostic line; saving one writes nothing and says so.
    static void SaveAutoStopFreeSpins(bool on);
    static bool LoadAutoStopFreeSpins();
    static void SaveAutoStopWinMultiple(int multiple);
    static int LoadAutoStopWinMultiple();
    static void SaveAutoStopBalanceDrop(int medals);
    static int LoadAutoStopBalanceDrop();
    static void SaveReduceFlashing(bool on);
    static bool LoadReduceFlashing();
    static void SaveRealityCheckMinutes(int minutes);
    static int LoadRealityCheckMinutes();

    // Erases the whole store, keys of every subsystem included (the spin
    // history and medal journal are history and stay; with a journal
    // attached, the balance dropping back to its fresh value is journaled
    // in the same transaction).
    static void DeleteAllKey();

    // ---- money encoders --------------------------------------------------
    static std::string DoubleToStringHaveMedalNum(double val);
    static double StringToDoubleHaveMedal(std::string_view target);
    static std::string DoubleToStringFreeSpinDuringGetMedal(double val);
    static double StringToDoubleFreeSpinDuringGetMedal(std::string_view target);
    static std::string DoubleToStringFreeSpinDuringGetPay(double val);
    static double StringToDoubleFreeSpinDuringGetPay(std::string_view target);

    // Money text buffer: fits "-999999999999.99" with room to spare.
    using MoneyText = std::array<char, 32>;
    // Writes the money encoding of `value` into `out`; returns its length.
    static std::size_t FormatMoney(double value, MoneyText& out);
    // Decodes a money text: empty reads 0; a text that is not a finite
    // decimal number reads `absent`, with a diagnostic line naming `key`.
    static double ParseMoney(std::string_view text, double absent, std::string_view key);
    // The value of a money text (MoneyParser: the one reader the records
    // use too), or nothing when it is not one; empty reads 0. No
    // diagnostic: for checks and fuzzing.
    static std::optional<double> DecodeMoney(std::string_view text);
    // What a money key reads back once `value` is saved under it (the
    // value to the cent, within the ceiling). No store is touched.
    static double SavedMoney(double value) {
        // Well inside the ceiling, |value * 100| < 2^44, so the product is
        // within 2^-9 of the exact one: away from half a cent the nearest
        // whole cent is the one the text rounds to, and its quotient by 100
        // is the double the text reads back as. Near a half, or near the
        // limits, the text itself decides.
        if (value > -1e11 && value < 1e11) [[likely]] {
            const double scaled = (value + 0.0) * 100.0;  // + 0.0: -0 is saved as 0
            const double cents = std::nearbyint(scaled);
            if (std::fabs(scaled - cents) < 0.49) return cents / 100.0;
        }
        return SavedMoneyByText(value);
    }
    static double SavedMoneyByText(double value) {
        MoneyText buffer;
        return DecodeMoney(std::string_view(buffer.data(), FormatMoney(value, buffer))).value_or(0.0);
    }

protected:
    [[noreturn]] static void ThrowNoStore();
    [[gnu::cold, gnu::noinline]] static int OutOfRange(std::string_view key, int value, int absent, int lo, int hi);
    [[gnu::cold, gnu::noinline]] static int NotAPreset(std::string_view key, int value);
};
