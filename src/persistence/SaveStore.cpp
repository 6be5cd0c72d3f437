/*
 * Reads and writes the game's saved values under fixed keys of one key-value store. A SaveStore
 * holds the store and an optional journal, and the static SaveManager operations forward to one
 * SaveStore in this file, which AttachStore replaces; attach a store before using them. Balance,
 * bet, reels and free spins have a key for each play mode, picked by ModeIndex(), while darts
 * values and settings are shared by both modes. Loads fall back to a default when a key is absent.
 * A single save opens no transaction as a rule, so callers wrap saves that belong together.
 */
#include "persistence/SaveStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "persistence/MedalJournal.h"
#include "persistence/MoneyParser.h"
#include "platform/core/Log.h"

namespace {
// The store the static operations work on (see SaveManager::AttachStore).
SaveStore attached;
}  // namespace

// Hands out the one object behind the static operations. AttachStore assigns a new value to this
// same object, so a reference kept from here follows the next attachment.
SaveStore& SaveManager::Attached() { return attached; }

// Keeps pointers and takes no ownership, so store and journal must outlive this object. A null
// journal is allowed; DeleteAllKey then clears the store without a record.
SaveStore::SaveStore(platform::KeyValueStore& store, MedalJournal* journal) : store_(&store), journal_(journal) {
    // A transaction covers one store. With the journal on another, a value and the record of its
    // change could not be committed together.
    if (journal && &journal->Store() != &store) {
        throw std::logic_error(
            "SaveStore: the journal writes to another store; build the MedalJournal on the store it saves to");
    }
}

// ---- attachment -----------------------------------------------------------

void SaveManager::AttachStore(platform::KeyValueStore* store, MedalJournal* journal) {
    // Checked before the assignment, so a refused call leaves the earlier attachment in place.
    if (journal && store && &journal->Store() != store) {
        throw std::logic_error(
            "SaveManager::AttachStore: the journal writes to another store; build the MedalJournal on the "
            "store you attach");
    }
    // A null store detaches, and a journal passed with it is dropped. The whole object is
    // replaced, so state such as the bad mode flag does not carry over to the next store.
    attached = store ? SaveStore(*store, journal) : SaveStore();
}

// Together with AttachedJournal() this lets SaveSession remember the attachment it replaces and
// put it back at its end.
platform::KeyValueStore* SaveManager::AttachedStore() { return attached.AttachedStore(); }
MedalJournal* SaveManager::AttachedJournal() { return attached.Journal(); }

// Commits with the default durability of StoreTransaction, and is the form SaveSession uses for
// its repairs. Nothing is final until the caller calls Commit() on the result.
platform::StoreTransaction SaveStore::Transaction() { return platform::StoreTransaction(Store()); }
// The relaxed form does not wait for the disk at commit, so it suits progress that may be lost in
// a crash and not a change of the balance.
platform::StoreTransaction SaveStore::ProgressTransaction() {
    return platform::StoreTransaction(Store(), platform::StoreTransaction::Durability::Relaxed);
}

// Turns a stored mode that is neither 0 nor 1 into index 0, which keeps the key arrays within
// their bounds. The flag limits the error to one line for each object, since the mode is needed by
// many loads and saves.
int SaveStore::BadModeIndex(int mode) {
    if (!warnedBadMode_) {
        warnedBadMode_ = true;
        platform::Log::Error("SaveManager: stored gameplay_mode " + std::to_string(mode) +
                             " is neither 0 (OFFLINE) nor 1 (ONLINE); using the OFFLINE keys");
    }
    return 0;
}

// ---- money ----------------------------------------------------------------

void SaveStore::SaveMoney(std::string_view key, double value) {
    // Money is stored as text in a buffer on the stack. FormatMoney returns the length used, and
    // just that part of the buffer becomes the value.
    MoneyText buffer;
    const std::size_t n = FormatMoney(value, buffer);
    Store().SetString(key, std::string_view(buffer.data(), n));
}

// Tells three cases apart: a missing key gives the fallback silently, a key of another type gives
// it with a warning, and a text goes to the parser. A caller that must know which case it met asks
// HaveMedalNumState() for the balance.
double SaveStore::LoadMoney(std::string_view key, double absent) {
    auto text = Store().FindString(key);
    // FindString finds nothing both for a missing key and for one that holds another type; HasKey
    // below separates the two.
    if (!text) {
        // A key that holds another type is as unreadable as a bad text.
        if (Store().HasKey(key)) {
            MoneyText buffer;
            std::string message = "SaveManager: \"";
            message.append(key).append("\" holds a value that is not a money text; reading it as ");
            message.append(buffer.data(), FormatMoney(absent, buffer));
            platform::Log::Warning(message);
        }
        return absent;
    }
    // The fallback and the key go along for a text that is no valid amount, so a damaged text does
    // not stop the load.
    return ParseMoney(*text, absent, key);
}

// ---- play mode and version ------------------------------------------------

void SaveStore::SaveGamePlayMode(GAMEPLAY_MODE_TYPE playMode) {
    // The enum is checked as a number because a cast can give it a value outside its two names. A
    // refused mode leaves the stored one as it was.
    const int mode = static_cast<int>(playMode);
    if (mode != 0 && mode != 1) {  // the mode indexes the key arrays
        platform::Log::Error("SaveManager: SaveGamePlayMode: " + std::to_string(mode) +
                             " is not a play mode (OFFLINE or ONLINE); nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_GAMEPLAY_MODE_TYPE, mode);
}
// Returns the number as stored, with 0 (OFFLINE) for a save that has none. The guard against other
// numbers lies in BadModeIndex, where the keys are chosen.
int SaveStore::LoadGamePlayMode() { return Store().GetInt(SAVE_KEY_GAMEPLAY_MODE_TYPE, 0); }
// The version key is shared by both play modes, and a save that never stored one reads as version
// 0.
void SaveStore::SaveBeforeClientVersion(int now_ver) { Store().SetInt(SAVE_KEY_BEFORE_CLIENT_VERSION, now_ver); }
int SaveStore::LoadBeforeClientVersion() { return Store().GetInt(SAVE_KEY_BEFORE_CLIENT_VERSION, 0); }

// ---- balance, bet, spin state ---------------------------------------------

void SaveStore::SaveHaveMedalNum(double num) { SaveMoney(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()], num); }
// A fresh save starts with 1000.0, and an unreadable balance reads as the same amount. The result
// alone therefore does not show whether 1000.00 was really saved.
double SaveStore::LoadHaveMedalNum() {
    if (!IsMedalSaveExist()) return 1000.0;
    return LoadMoney(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()], 1000.0);
}
// Asks for the key only, so it is also true for a balance that cannot be read.
bool SaveStore::IsMedalSaveExist() { return Store().HasKey(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()]); }
// Classifies the balance without replacing it by a default. A missing key is Absent; another type,
// or a text such as "abc", is Unreadable; a text that decodes is Readable. SaveSession relies on
// this before it trusts a loaded balance.
SaveManager::MoneyState SaveStore::HaveMedalNumState() {
    const std::string_view key = SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()];
    const auto text = Store().FindString(key);
    if (!text) return Store().HasKey(key) ? MoneyState::Unreadable : MoneyState::Absent;
    return DecodeMoney(*text) ? MoneyState::Readable : MoneyState::Unreadable;
}
// Writes the number unchecked; the limits are applied when it is loaded.
void SaveStore::SavePlayBetNum(int num) { Store().SetInt(SAVE_KEY_PLAY_BET_NUM[ModeIndex()], num); }
// The value is a position among the bet steps, so the highest one allowed is BET_STEP_NUM - 1. A
// save without a bet starts at step 0.
int SaveStore::LoadPlayBetNum() { return LoadIntInRange(SAVE_KEY_PLAY_BET_NUM[ModeIndex()], 0, 0, BET_STEP_NUM - 1); }
void SaveStore::SaveSpinType(int num) { Store().SetInt(SAVE_KEY_SPIN_MODE[ModeIndex()], num); }
// Two spin types exist for the load, 0 and 1, with 0 for a save that has none.
int SaveStore::LoadSpinType() { return LoadIntInRange(SAVE_KEY_SPIN_MODE[ModeIndex()], 0, 0, 1); }
void SaveStore::SaveIgnoreInput(int num) { Store().SetInt(SAVE_KEY_IGNOREINPUT[ModeIndex()], num); }
int SaveStore::LoadIgnoreInput() { return LoadIntInRange(SAVE_KEY_IGNOREINPUT[ModeIndex()], 0, 0, 1); }

// ---- reels ----------------------------------------------------------------

namespace {
// Out of line, so the five saves of every spin carry no message building.
[[gnu::cold, gnu::noinline]] void ReelOutOfRange(const char* operation, int num, const char* outcome) {
    platform::Log::Error(std::string("SaveManager: ") + operation + ": reel " + std::to_string(num) +
                         " is outside 0..9; " + outcome);
}
}  // namespace

void SaveStore::SaveReelPosition(int num, int reelPos) {
    // The number picks an element of the key array, so it has to be checked before the access.
    // Reel 9 is the last one accepted; -1 and 10 are logged and leave the store untouched.
    if (num < 0 || num >= REEL_POSITION_NUM) [[unlikely]] {
        ReelOutOfRange("SaveReelPosition", num, "nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_REEL_POSITION[ModeIndex()][num], reelPos);
}

int SaveStore::LoadReelPosition(int num) {
    if (num < 0 || num >= REEL_POSITION_NUM) [[unlikely]] {
        ReelOutOfRange("LoadReelPosition", num, "reading 0");
        return 0;
    }
    // The table of default stops may be shorter than the list of reel keys; a reel past its end
    // starts at 0.
    const int absent = num < static_cast<int>(DEFAULT_REEL_STOP_POS.size()) ? DEFAULT_REEL_STOP_POS[num] : 0;
    // The limit keeps the result a valid index into the reel strip, from 0 to REEL_STRIP_LENGTH -
    // 1.
    return LoadIntInRange(SAVE_KEY_REEL_POSITION[ModeIndex()][num], absent, 0, REEL_STRIP_LENGTH - 1);
}

// ---- free spins -----------------------------------------------------------

void SaveStore::SaveFreeSpinGameNum(int num) { Store().SetInt(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()], num); }
// The count is limited on load, to between 0 and FREE_SPIN_GAME_NUM_MAX. The save above takes any
// number.
int SaveStore::LoadFreeSpinGameNum() {
    return LoadIntInRange(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()], 0, 0, FREE_SPIN_GAME_NUM_MAX);
}
// Equal to storing 0 for LoadFreeSpinGameNum(), which reads a missing key as 0.
void SaveStore::DeletFreeSpinGameNum() { Store().DeleteKey(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()]); }

// This mark lives in the presence of its key. The 1 is never looked at, so the mark is cleared by
// deleting the key and not by writing 0.
void SaveStore::SaveFreeSpinGameSpinNow() { Store().SetInt(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()], 1); }
bool SaveStore::LoadFreeSpinGameSpinNow() { return Store().HasKey(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()]); }
void SaveStore::DeletFreeSpinGameSpinNow() { Store().DeleteKey(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()]); }

void SaveStore::SaveGetFreeSpinGame() { Store().SetInt(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()], 1); }
// Also a mark by presence. SaveSession reads it as an award mark and accepts it, with the spin
// count, only where the records leave an award or a retrigger owed.
bool SaveStore::LoadGetFreeSpinGame() { return Store().HasKey(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()]); }
void SaveStore::DeletGetFreeSpinGame() { Store().DeleteKey(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()]); }

void SaveStore::SaveFreeSpinDuringGetMedalSum(double num) {
    SaveMoney(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()], num);
}
// Reads 0.0 when no series sum is stored, so the first win of a series can be added without a
// check for the key.
double SaveStore::LoadFreeSpinDuringGetMedalSum() {
    return LoadMoney(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()], 0.0);
}
void SaveStore::DeletFreeSpinDuringGetMedalSum() {
    Store().DeleteKey(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()]);
}
// The pay sum has a key of its own beside the medal sum. SaveSession checks the two as a pair, so
// a change to one usually calls for the other in the same transaction.
void SaveStore::SaveFreeSpinDuringGetPaySum(double num) {
    SaveMoney(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()], num);
}
double SaveStore::LoadFreeSpinDuringGetPaySum() {
    return LoadMoney(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()], 0.0);
}
// Removes the pay sum alone; the medal sum has its own delete, and ending a series takes both.
void SaveStore::DeletFreeSpinDuringGetPaySum() {
    Store().DeleteKey(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()]);
}

// ---- bonus game and time bonus --------------------------------------------

void SaveStore::SaveDartsScoreResult(int num) { Store().SetInt(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()], num); }
// 0 means that no bonus game is waiting. SaveSession takes a number above 0 as the grade of a
// bonus game won and refuses it if it differs from the recorded one.
int SaveStore::LoadDartsScoreResult() {
    return LoadIntInRange(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()], 0, 0, BONUS_ZGR_NUM_MAX);
}
void SaveStore::DeletDartsScoreResult() { Store().DeleteKey(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()]); }

// The text is stored as given, with no check that it is a date; its form is a matter between the
// code that saves and the code that loads it.
void SaveStore::SaveGetDateTimeNow(std::string_view num) {
    Store().SetString(SAVE_KEY_GET_DATE_TIME_NOW[ModeIndex()], num);
}
// Returns an empty optional when no text is stored, so callers can tell a time never saved from
// one that was.
std::optional<std::string> SaveStore::LoadGetDateTimeNow() {
    return Store().FindString(SAVE_KEY_GET_DATE_TIME_NOW[ModeIndex()]);
}

// Keeps the key only while something is owed. Zero and negative counts delete it, which the load
// reads as 0.
void SaveStore::SaveRewardVideoPending(int count) {
    if (count <= 0) {
        Store().DeleteKey(SAVE_KEY_REWARD_VIDEO_PENDING);
    } else {
        Store().SetInt(SAVE_KEY_REWARD_VIDEO_PENDING, count);
    }
}
// A negative number in the store counts as nothing owed. There is no upper limit here; SaveSession
// lowers a count above what the journal explains.
int SaveStore::LoadRewardVideoPending() { return std::max(0, Store().GetInt(SAVE_KEY_REWARD_VIDEO_PENDING, 0)); }

// ---- darts mode -----------------------------------------------------------

void SaveStore::SaveDartsThrowOne(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_ONE, num); }
// The darts values use keys without a play mode, so a darts mode begun in one play mode is also
// seen in the other.
void SaveStore::SaveDartsThrowTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_TWO, num); }
void SaveStore::SaveDartsThrowThree(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_THREE, num); }
// The throw patterns come back as stored, without a range check, and 0 is both a possible value
// and the result for a missing key.
int SaveStore::LoadDartsThrowOne() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_ONE, 0); }
int SaveStore::LoadDartsThrowTwo() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_TWO, 0); }
int SaveStore::LoadDartsThrowThree() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_THREE, 0); }

void SaveStore::SaveDartsJoyOne(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_ONE, num); }
void SaveStore::SaveDartsJoyTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_TWO, num); }
void SaveStore::SaveDartsJoyThree(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_THREE, num); }
// Follows the throw patterns: shared keys, 0 when absent, and no limit on the number. Code that
// uses it as an index has to check it first.
int SaveStore::LoadDartsJoyOne() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_ONE, 0); }
int SaveStore::LoadDartsJoyTwo() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_TWO, 0); }
int SaveStore::LoadDartsJoyThree() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_THREE, 0); }

void SaveStore::SaveDartsMortifyOne(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_ONE, num); }
void SaveStore::SaveDartsMortifyTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_TWO, num); }
void SaveStore::SaveDartsMortifyThree(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_THREE, num); }
int SaveStore::LoadDartsMortifyOne() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_ONE, 0); }
int SaveStore::LoadDartsMortifyTwo() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_TWO, 0); }
int SaveStore::LoadDartsMortifyThree() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_THREE, 0); }

void SaveStore::SaveDartsResultMotionOne(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_ONE, num); }
void SaveStore::SaveDartsResultMotionTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_TWO, num); }
void SaveStore::SaveDartsResultMotionThree(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_THREE, num); }
int SaveStore::LoadDartsResultMotionOne() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_ONE, 0); }
int SaveStore::LoadDartsResultMotionTwo() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_TWO, 0); }
int SaveStore::LoadDartsResultMotionThree() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_THREE, 0); }

void SaveStore::SaveDartsPointOne(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_ONE, num); }
void SaveStore::SaveDartsPointTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_TWO, num); }
void SaveStore::SaveDartsPointThree(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_THREE, num); }
// The total is a value of its own and is not computed from the three points. Whoever changes a
// single point has to save the matching total too.
void SaveStore::SaveDartsPointAll(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_ALL, num); }
int SaveStore::LoadDartsPointOne() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_ONE, 0); }
int SaveStore::LoadDartsPointTwo() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_TWO, 0); }
int SaveStore::LoadDartsPointThree() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_THREE, 0); }
// Decides at start-up whether a darts mode may go on: SaveSession compares it with 100 for a save
// without causes, and with the points the spin drew for one that has them.
int SaveStore::LoadDartsPointAll() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_ALL, 0); }

void SaveStore::SaveDartsResultHattrick(int fulag) { Store().SetInt(SAVE_KEY_DARTS_RESULT_HATTRICK, fulag); }
bool SaveStore::LoadDartsResultHattrick() { return Store().HasKey(SAVE_KEY_DARTS_RESULT_HATTRICK); }
void SaveStore::DeletDartsResultHattrick() { Store().DeleteKey(SAVE_KEY_DARTS_RESULT_HATTRICK); }

void SaveStore::SaveDartsWinningNumOne(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_ONE, num); }
void SaveStore::SaveDartsWinningNumTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_TWO, num); }
void SaveStore::SaveDartsWinningNumThree(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_THREE, num); }
// The fallback is -1 here, unlike the 0 of the other darts values, so a saved 0 can be told from
// no number at all. The other two winning numbers follow the same rule.
int SaveStore::LoadDartsWinningNumOne() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_ONE, -1); }
int SaveStore::LoadDartsWinningNumTwo() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_TWO, -1); }
int SaveStore::LoadDartsWinningNumThree() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_THREE, -1); }

void SaveStore::SaveDartsModeStage(int stage) { Store().SetInt(SAVE_KEY_DARTS_MODE_STAGE, stage); }
// 0 stands for no darts mode under way; SaveSession checks the stage only when it is above 0.
int SaveStore::LoadDartsModeStage() { return Store().GetInt(SAVE_KEY_DARTS_MODE_STAGE, 0); }
// Ends the darts mode by removing the stage. The throws, patterns and points stay in the store
// until they are written again.
void SaveStore::DeletDartsModeStage() { Store().DeleteKey(SAVE_KEY_DARTS_MODE_STAGE); }

void SaveStore::SaveClearGameMedalArray(int arrayNum, int num) {
    // The entry picks one of the fixed keys, so it is checked before the array is touched. Entries
    // 0 to 9 are valid.
    if (arrayNum < 0 || arrayNum >= CLEAR_GAME_MEDAL_NUM) {
        platform::Log::Error("SaveManager: SaveClearGameMedalArray: entry " + std::to_string(arrayNum) +
                             " is outside 0..9; nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY[arrayNum], num);
}

int SaveStore::LoadClearGameMedalArray(int arrayNum) {
    if (arrayNum < 0 || arrayNum >= CLEAR_GAME_MEDAL_NUM) {
        platform::Log::Error("SaveManager: LoadClearGameMedalArray: entry " + std::to_string(arrayNum) +
                             " is outside 0..9; reading 0");
        return 0;
    }
    // An entry never saved takes its own default from the table, not a common 0, so a partly saved
    // array reads as a mix of saved and default entries.
    return Store().GetInt(SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY[arrayNum], DEFAULT_CLEAR_GAME_MEDAL_ARRAY[arrayNum]);
}

// After this each entry reads as its default again. The keys go one by one with no transaction
// here, so a caller that needs them gone together has to open one.
void SaveStore::DeletClearGameMedalArray() {
    platform::KeyValueStore& store = Store();
    for (std::string_view key : SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY) store.DeleteKey(key);
}

// ---- settings and rating prompt -------------------------------------------

void SaveStore::SaveLanguageType(int num) { Store().SetInt(SAVE_KEY_LANGUAGE_TYPE, num); }
// 0 is both a language number and the answer for no choice made. Ask IsLanguageTypeSeted() when
// the difference matters.
int SaveStore::LoadLanguageType() {
    if (!IsLanguageTypeSeted()) return 0;
    return Store().GetInt(SAVE_KEY_LANGUAGE_TYPE, 0);
}
bool SaveStore::IsLanguageTypeSeted() { return Store().HasKey(SAVE_KEY_LANGUAGE_TYPE); }
void SaveStore::SaveBgmVolume(float num) { Store().SetFloat(SAVE_KEY_BGM_VOLUME, num); }
// A save without a volume reads 1.0, so sound is not silent at the first start. Neither the save
// nor the load limits the number.
float SaveStore::LoadBgmVolume() { return Store().GetFloat(SAVE_KEY_BGM_VOLUME, 1.0f); }
void SaveStore::SaveSeVolume(float num) { Store().SetFloat(SAVE_KEY_SE_VOLUME, num); }
float SaveStore::LoadSeVolume() { return Store().GetFloat(SAVE_KEY_SE_VOLUME, 1.0f); }
// Adds one to the stored counter: a save without it goes from 0 to 1. This is a read followed by a
// write, with no transaction of its own.
void SaveStore::SaveEvaluationShowNum() {
    const int shown = LoadEvaluationShowNum();
    // A counter at the top of the int range stays there rather than wrap.
    Store().SetInt(SAVE_KEY_EVALUATION_SHOWNUM, shown == std::numeric_limits<int>::max() ? shown : shown + 1);
}
// The lower limit of 0 keeps a negative counter from being counted up from below zero.
int SaveStore::LoadEvaluationShowNum() {
    return LoadIntInRange(SAVE_KEY_EVALUATION_SHOWNUM, 0, 0, std::numeric_limits<int>::max());
}
// Writes 3 into the same counter that SaveEvaluationShowNum() raises, whatever it held before. A
// further call of that method would make it 4.
void SaveStore::SaveEvaluationShowStore() { Store().SetInt(SAVE_KEY_EVALUATION_SHOWNUM, 3); }
void SaveStore::SaveWindowFullScreen(bool fullScreen) { Store().SetInt(SAVE_KEY_WINDOW_FULL_SCREEN, fullScreen ? 1 : 0); }
// Just a stored 1 means full screen; another number counts as a window.
bool SaveStore::LoadWindowFullScreen() { return Store().GetInt(SAVE_KEY_WINDOW_FULL_SCREEN, 0) == 1; }
// The five numbers describe one place and are committed together, so a stop between two writes
// cannot leave the position of one place with the size of another.
void SaveStore::SaveWindowPlace(const WindowPlace& place) {
    platform::KeyValueStore& store = Store();
    // A setting, not money: no need to wait for the disk.
    platform::StoreTransaction transaction(store, platform::StoreTransaction::Durability::Relaxed);
    store.SetInt(SAVE_KEY_WINDOW_X, place.x);
    store.SetInt(SAVE_KEY_WINDOW_Y, place.y);
    store.SetInt(SAVE_KEY_WINDOW_WIDTH, place.width);
    store.SetInt(SAVE_KEY_WINDOW_HEIGHT, place.height);
    store.SetInt(SAVE_KEY_WINDOW_DISPLAY, place.display);
    transaction.Commit();
}
std::optional<SaveManager::WindowPlace> SaveStore::LoadWindowPlace() {
    // The width serves as the sign that a place was ever saved, since SaveWindowPlace() writes it
    // together with the other four.
    if (!Store().FindInt(SAVE_KEY_WINDOW_WIDTH)) return std::nullopt;  // never saved
    // The smallest int lies outside each range below, so it cannot be mistaken for a real
    // coordinate, size or display.
    constexpr int kAbsent = std::numeric_limits<int>::min();
    WindowPlace p;
    // Positions may be negative, because a display can lie to the left of or above the main one.
    // Sizes start at 1, which rules out an empty window.
    p.x = LoadIntInRange(SAVE_KEY_WINDOW_X, kAbsent, -32768, 32767);
    p.y = LoadIntInRange(SAVE_KEY_WINDOW_Y, kAbsent, -32768, 32767);
    p.width = LoadIntInRange(SAVE_KEY_WINDOW_WIDTH, kAbsent, 1, 32767);
    p.height = LoadIntInRange(SAVE_KEY_WINDOW_HEIGHT, kAbsent, 1, 32767);
    p.display = LoadIntInRange(SAVE_KEY_WINDOW_DISPLAY, kAbsent, 0, 63);
    // One missing number makes the whole place unusable. With a width but no display stored, the
    // caller gets an empty optional and not a place filled up with guesses.
    for (int v : {p.x, p.y, p.width, p.height, p.display}) {
        if (v == kAbsent) return std::nullopt;
    }
    return p;
}
void SaveStore::SaveSoundMuted(bool muted) { Store().SetInt(SAVE_KEY_SOUND_MUTED, muted ? 1 : 0); }
// As with full screen, only a stored 1 counts, so a save without the key starts with sound.
bool SaveStore::LoadSoundMuted() { return Store().GetInt(SAVE_KEY_SOUND_MUTED, 0) == 1; }

// ---- autoplay limits ------------------------------------------------------

namespace {
// 0 means off and is accepted even when the list does not hold it. The array size is a template
// parameter, so lists of different lengths share this one check.
template <std::size_t N>
bool IsPresetOrOff(int value, const std::array<int, N>& presets) {
    return value == 0 || std::find(presets.begin(), presets.end(), value) != presets.end();
}
[[gnu::cold, gnu::noinline]] void RefusedSetting(const char* operation, int value) {
    platform::Log::Error(std::string("SaveManager: ") + operation + ": " + std::to_string(value) +
                         " is no setting the game offers; nothing written");
}
}  // namespace

void SaveStore::SaveReduceFlashing(bool on) { Store().SetInt(SAVE_KEY_REDUCE_FLASHING, on ? 1 : 0); }
bool SaveStore::LoadReduceFlashing() { return LoadIntInRange(SAVE_KEY_REDUCE_FLASHING, 0, 0, 1) == 1; }
void SaveStore::SaveRealityCheckMinutes(int minutes) {
    // Refuses a number the list does not offer before anything is written, so the earlier setting
    // stays in force. The return hands back the void result of the logging call.
    if (!IsPresetOrOff(minutes, REALITY_CHECK_MINUTES)) return RefusedSetting("SaveRealityCheckMinutes", minutes);
    Store().SetInt(SAVE_KEY_REALITY_CHECK_MINUTES, minutes);
}
int SaveStore::LoadRealityCheckMinutes() {
    // A save that never chose gets the default interval, while a stored 0 means the player turned
    // the check off. Without the test for the key the two could not be told apart.
    if (!Store().HasKey(SAVE_KEY_REALITY_CHECK_MINUTES)) return REALITY_CHECK_DEFAULT_MINUTES;
    return LoadPresetOrOff(SAVE_KEY_REALITY_CHECK_MINUTES, REALITY_CHECK_MINUTES);
}

void SaveStore::SaveAutoStopFreeSpins(bool on) { Store().SetInt(SAVE_KEY_AUTO_STOP_FREE_SPINS, on ? 1 : 0); }
// Off for a save that has no such setting; the range admits 0 and 1.
bool SaveStore::LoadAutoStopFreeSpins() {
    return LoadIntInRange(SAVE_KEY_AUTO_STOP_FREE_SPINS, 0, 0, 1) == 1;
}
void SaveStore::SaveAutoStopWinMultiple(int multiple) {
    // The multiple must come from the offered list or be 0 for off, by the same check as the other
    // limits.
    if (!IsPresetOrOff(multiple, AUTO_STOP_WIN_MULTIPLES)) return RefusedSetting("SaveAutoStopWinMultiple", multiple);
    Store().SetInt(SAVE_KEY_AUTO_STOP_WIN_MULTIPLE, multiple);
}
// Takes the same preset list as the save, so a change to AUTO_STOP_WIN_MULTIPLES affects both what
// can be stored and what is read back.
int SaveStore::LoadAutoStopWinMultiple() {
    return LoadPresetOrOff(SAVE_KEY_AUTO_STOP_WIN_MULTIPLE, AUTO_STOP_WIN_MULTIPLES);
}
void SaveStore::SaveAutoStopBalanceDrop(int medals) {
    // The drop is a whole number of medals from its own list. A refused number is logged with the
    // name of the operation, which tells the three settings apart in the log.
    if (!IsPresetOrOff(medals, AUTO_STOP_BALANCE_DROPS)) return RefusedSetting("SaveAutoStopBalanceDrop", medals);
    Store().SetInt(SAVE_KEY_AUTO_STOP_BALANCE_DROP, medals);
}
int SaveStore::LoadAutoStopBalanceDrop() {
    return LoadPresetOrOff(SAVE_KEY_AUTO_STOP_BALANCE_DROP, AUTO_STOP_BALANCE_DROPS);
}

void SaveStore::DeleteAllKey() {
    // With no journal, or one that is not enabled, there is no record to write, and clearing the
    // store is all that happens.
    if (!journal_ || !journal_->Enabled()) {
        Store().DeleteAll();
        return;
    }
    auto tx = Transaction();
    const double before = LoadHaveMedalNum();
    Store().DeleteAll();
    journal_->Append(MedalCause::Reset, before, LoadHaveMedalNum());
}

// ---- the static operations: the attached store's ----------------------------

platform::StoreTransaction SaveManager::Transaction() { return Attached().Transaction(); }
// The caller picks this form through its argument type, which is passed on to the attached store
// unchanged.
platform::StoreTransaction SaveManager::Transaction(platform::StoreTransaction::CommitOrThrow form) {
    return Attached().Transaction(form);
}
platform::StoreTransaction SaveManager::ProgressTransaction() { return Attached().ProgressTransaction(); }
// From here on the static operations add no checks of their own. Limits, defaults and log lines
// come from the SaveStore method of the same name, so a rule is changed there.
void SaveManager::SaveGamePlayMode(SaveManager::GAMEPLAY_MODE_TYPE playMode) { Attached().SaveGamePlayMode(playMode); }
int SaveManager::LoadGamePlayMode() { return Attached().LoadGamePlayMode(); }
void SaveManager::SaveBeforeClientVersion(int now_ver) { Attached().SaveBeforeClientVersion(now_ver); }
int SaveManager::LoadBeforeClientVersion() { return Attached().LoadBeforeClientVersion(); }
void SaveManager::SaveHaveMedalNum(double num) { Attached().SaveHaveMedalNum(num); }
double SaveManager::LoadHaveMedalNum() { return Attached().LoadHaveMedalNum(); }
bool SaveManager::IsMedalSaveExist() { return Attached().IsMedalSaveExist(); }
// SaveSession calls this first at start-up, before a load could hide a missing or damaged balance
// behind 1000.0.
SaveManager::MoneyState SaveManager::HaveMedalNumState() { return Attached().HaveMedalNumState(); }
void SaveManager::SavePlayBetNum(int num) { Attached().SavePlayBetNum(num); }
int SaveManager::LoadPlayBetNum() { return Attached().LoadPlayBetNum(); }
void SaveManager::SaveSpinType(int num) { Attached().SaveSpinType(num); }
int SaveManager::LoadSpinType() { return Attached().LoadSpinType(); }
void SaveManager::SaveIgnoreInput(int num) { Attached().SaveIgnoreInput(num); }
int SaveManager::LoadIgnoreInput() { return Attached().LoadIgnoreInput(); }
void SaveManager::SaveReelPosition(int num, int reelPos) { Attached().SaveReelPosition(num, reelPos); }
int SaveManager::LoadReelPosition(int num) { return Attached().LoadReelPosition(num); }
void SaveManager::SaveFreeSpinGameNum(int num) { Attached().SaveFreeSpinGameNum(num); }
int SaveManager::LoadFreeSpinGameNum() { return Attached().LoadFreeSpinGameNum(); }
void SaveManager::DeletFreeSpinGameNum() { Attached().DeletFreeSpinGameNum(); }
void SaveManager::SaveFreeSpinGameSpinNow() { Attached().SaveFreeSpinGameSpinNow(); }
bool SaveManager::LoadFreeSpinGameSpinNow() { return Attached().LoadFreeSpinGameSpinNow(); }
void SaveManager::DeletFreeSpinGameSpinNow() { Attached().DeletFreeSpinGameSpinNow(); }
// SaveSession uses this mark to leave an award to be drawn again, together with a spin count of 0.
void SaveManager::SaveGetFreeSpinGame() { Attached().SaveGetFreeSpinGame(); }
bool SaveManager::LoadGetFreeSpinGame() { return Attached().LoadGetFreeSpinGame(); }
void SaveManager::DeletGetFreeSpinGame() { Attached().DeletGetFreeSpinGame(); }
void SaveManager::SaveFreeSpinDuringGetMedalSum(double num) { Attached().SaveFreeSpinDuringGetMedalSum(num); }
double SaveManager::LoadFreeSpinDuringGetMedalSum() { return Attached().LoadFreeSpinDuringGetMedalSum(); }
void SaveManager::DeletFreeSpinDuringGetMedalSum() { Attached().DeletFreeSpinDuringGetMedalSum(); }
void SaveManager::SaveFreeSpinDuringGetPaySum(double num) { Attached().SaveFreeSpinDuringGetPaySum(num); }
double SaveManager::LoadFreeSpinDuringGetPaySum() { return Attached().LoadFreeSpinDuringGetPaySum(); }
void SaveManager::DeletFreeSpinDuringGetPaySum() { Attached().DeletFreeSpinDuringGetPaySum(); }
void SaveManager::SaveDartsScoreResult(int num) { Attached().SaveDartsScoreResult(num); }
int SaveManager::LoadDartsScoreResult() { return Attached().LoadDartsScoreResult(); }
void SaveManager::DeletDartsScoreResult() { Attached().DeletDartsScoreResult(); }
void SaveManager::SaveGetDateTimeNow(std::string_view num) { Attached().SaveGetDateTimeNow(num); }
std::optional<std::string> SaveManager::LoadGetDateTimeNow() { return Attached().LoadGetDateTimeNow(); }
// Also the way SaveSession lowers unexplained rewards: passing 0 removes the key.
void SaveManager::SaveRewardVideoPending(int count) { Attached().SaveRewardVideoPending(count); }
int SaveManager::LoadRewardVideoPending() { return Attached().LoadRewardVideoPending(); }
void SaveManager::SaveDartsThrowOne(int num) { Attached().SaveDartsThrowOne(num); }
void SaveManager::SaveDartsThrowTwo(int num) { Attached().SaveDartsThrowTwo(num); }
void SaveManager::SaveDartsThrowThree(int num) { Attached().SaveDartsThrowThree(num); }
int SaveManager::LoadDartsThrowOne() { return Attached().LoadDartsThrowOne(); }
int SaveManager::LoadDartsThrowTwo() { return Attached().LoadDartsThrowTwo(); }
int SaveManager::LoadDartsThrowThree() { return Attached().LoadDartsThrowThree(); }
void SaveManager::SaveDartsJoyOne(int num) { Attached().SaveDartsJoyOne(num); }
void SaveManager::SaveDartsJoyTwo(int num) { Attached().SaveDartsJoyTwo(num); }
void SaveManager::SaveDartsJoyThree(int num) { Attached().SaveDartsJoyThree(num); }
int SaveManager::LoadDartsJoyOne() { return Attached().LoadDartsJoyOne(); }
int SaveManager::LoadDartsJoyTwo() { return Attached().LoadDartsJoyTwo(); }
int SaveManager::LoadDartsJoyThree() { return Attached().LoadDartsJoyThree(); }
void SaveManager::SaveDartsMortifyOne(int num) { Attached().SaveDartsMortifyOne(num); }
void SaveManager::SaveDartsMortifyTwo(int num) { Attached().SaveDartsMortifyTwo(num); }
void SaveManager::SaveDartsMortifyThree(int num) { Attached().SaveDartsMortifyThree(num); }
int SaveManager::LoadDartsMortifyOne() { return Attached().LoadDartsMortifyOne(); }
int SaveManager::LoadDartsMortifyTwo() { return Attached().LoadDartsMortifyTwo(); }
int SaveManager::LoadDartsMortifyThree() { return Attached().LoadDartsMortifyThree(); }
void SaveManager::SaveDartsResultMotionOne(int num) { Attached().SaveDartsResultMotionOne(num); }
void SaveManager::SaveDartsResultMotionTwo(int num) { Attached().SaveDartsResultMotionTwo(num); }
void SaveManager::SaveDartsResultMotionThree(int num) { Attached().SaveDartsResultMotionThree(num); }
int SaveManager::LoadDartsResultMotionOne() { return Attached().LoadDartsResultMotionOne(); }
int SaveManager::LoadDartsResultMotionTwo() { return Attached().LoadDartsResultMotionTwo(); }
int SaveManager::LoadDartsResultMotionThree() { return Attached().LoadDartsResultMotionThree(); }
void SaveManager::SaveDartsPointOne(int num) { Attached().SaveDartsPointOne(num); }
void SaveManager::SaveDartsPointTwo(int num) { Attached().SaveDartsPointTwo(num); }
void SaveManager::SaveDartsPointThree(int num) { Attached().SaveDartsPointThree(num); }
void SaveManager::SaveDartsPointAll(int num) { Attached().SaveDartsPointAll(num); }
int SaveManager::LoadDartsPointOne() { return Attached().LoadDartsPointOne(); }
int SaveManager::LoadDartsPointTwo() { return Attached().LoadDartsPointTwo(); }
int SaveManager::LoadDartsPointThree() { return Attached().LoadDartsPointThree(); }
int SaveManager::LoadDartsPointAll() { return Attached().LoadDartsPointAll(); }
void SaveManager::SaveDartsResultHattrick(int fulag) { Attached().SaveDartsResultHattrick(fulag); }
bool SaveManager::LoadDartsResultHattrick() { return Attached().LoadDartsResultHattrick(); }
void SaveManager::DeletDartsResultHattrick() { Attached().DeletDartsResultHattrick(); }
void SaveManager::SaveDartsWinningNumOne(int num) { Attached().SaveDartsWinningNumOne(num); }
void SaveManager::SaveDartsWinningNumTwo(int num) { Attached().SaveDartsWinningNumTwo(num); }
void SaveManager::SaveDartsWinningNumThree(int num) { Attached().SaveDartsWinningNumThree(num); }
int SaveManager::LoadDartsWinningNumOne() { return Attached().LoadDartsWinningNumOne(); }
int SaveManager::LoadDartsWinningNumTwo() { return Attached().LoadDartsWinningNumTwo(); }
int SaveManager::LoadDartsWinningNumThree() { return Attached().LoadDartsWinningNumThree(); }
void SaveManager::SaveDartsModeStage(int stage) { Attached().SaveDartsModeStage(stage); }
int SaveManager::LoadDartsModeStage() { return Attached().LoadDartsModeStage(); }
// SaveSession calls this to refuse a darts mode whose stage or points no record explains.
void SaveManager::DeletDartsModeStage() { Attached().DeletDartsModeStage(); }
void SaveManager::SaveClearGameMedalArray(int arrayNum, int num) { Attached().SaveClearGameMedalArray(arrayNum, num); }
int SaveManager::LoadClearGameMedalArray(int arrayNum) { return Attached().LoadClearGameMedalArray(arrayNum); }
void SaveManager::DeletClearGameMedalArray() { Attached().DeletClearGameMedalArray(); }
void SaveManager::SaveLanguageType(int num) { Attached().SaveLanguageType(num); }
int SaveManager::LoadLanguageType() { return Attached().LoadLanguageType(); }
bool SaveManager::IsLanguageTypeSeted() { return Attached().IsLanguageTypeSeted(); }
void SaveManager::SaveBgmVolume(float num) { Attached().SaveBgmVolume(num); }
float SaveManager::LoadBgmVolume() { return Attached().LoadBgmVolume(); }
void SaveManager::SaveSeVolume(float num) { Attached().SaveSeVolume(num); }
float SaveManager::LoadSeVolume() { return Attached().LoadSeVolume(); }
void SaveManager::SaveEvaluationShowNum() { Attached().SaveEvaluationShowNum(); }
int SaveManager::LoadEvaluationShowNum() { return Attached().LoadEvaluationShowNum(); }
void SaveManager::SaveEvaluationShowStore() { Attached().SaveEvaluationShowStore(); }
void SaveManager::SaveWindowFullScreen(bool fullScreen) { Attached().SaveWindowFullScreen(fullScreen); }
void SaveManager::SaveSoundMuted(bool muted) { Attached().SaveSoundMuted(muted); }
bool SaveManager::LoadSoundMuted() { return Attached().LoadSoundMuted(); }
bool SaveManager::LoadWindowFullScreen() { return Attached().LoadWindowFullScreen(); }
// Opens its transaction inside the SaveStore method, so the caller needs none for the five window
// numbers.
void SaveManager::SaveWindowPlace(const SaveManager::WindowPlace& place) { Attached().SaveWindowPlace(place); }
std::optional<SaveManager::WindowPlace> SaveManager::LoadWindowPlace() { return Attached().LoadWindowPlace(); }
void SaveManager::SaveAutoStopFreeSpins(bool on) { Attached().SaveAutoStopFreeSpins(on); }
bool SaveManager::LoadAutoStopFreeSpins() { return Attached().LoadAutoStopFreeSpins(); }
void SaveManager::SaveAutoStopWinMultiple(int multiple) { Attached().SaveAutoStopWinMultiple(multiple); }
int SaveManager::LoadAutoStopWinMultiple() { return Attached().LoadAutoStopWinMultiple(); }
void SaveManager::SaveAutoStopBalanceDrop(int medals) { Attached().SaveAutoStopBalanceDrop(medals); }
int SaveManager::LoadAutoStopBalanceDrop() { return Attached().LoadAutoStopBalanceDrop(); }
void SaveManager::SaveReduceFlashing(bool on) { Attached().SaveReduceFlashing(on); }
bool SaveManager::LoadReduceFlashing() { return Attached().LoadReduceFlashing(); }
void SaveManager::SaveRealityCheckMinutes(int minutes) { Attached().SaveRealityCheckMinutes(minutes); }
int SaveManager::LoadRealityCheckMinutes() { return Attached().LoadRealityCheckMinutes(); }
// Works with the journal that was given to AttachStore, so a store attached without one is cleared
// with no record of it.
void SaveManager::DeleteAllKey() { Attached().DeleteAllKey(); }
