#include "persistence/SaveManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "persistence/MedalJournal.h"
#include "persistence/MoneyParser.h"
#include "platform/core/Log.h"

thread_local platform::KeyValueStore* SaveManager::store_ = nullptr;
thread_local MedalJournal* SaveManager::journal_ = nullptr;
thread_local bool SaveManager::warnedBadMode_ = false;

// ---- attachment -----------------------------------------------------------

int SaveManager::OutOfRange(std::string_view key, int value, int absent, int lo, int hi) {
    platform::Log::Warning("SaveManager: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                           ", outside " + std::to_string(lo) + ".." + std::to_string(hi) + "; reading it as " +
                           std::to_string(absent));
    return absent;
}

void SaveManager::AttachStore(platform::KeyValueStore* store, MedalJournal* journal) {
    if (journal && store && &journal->Store() != store) {
        throw std::logic_error(
            "SaveManager::AttachStore: the journal writes to another store; build the MedalJournal on the "
            "store you attach");
    }
    store_ = store;
    journal_ = store ? journal : nullptr;
    warnedBadMode_ = false;
}

platform::KeyValueStore* SaveManager::AttachedStore() { return store_; }
MedalJournal* SaveManager::AttachedJournal() { return journal_; }

// Out of line and cold, so the check in Store() stays a load and a branch
// that every operation can afford.
[[noreturn, gnu::cold, gnu::noinline]] void SaveManager::ThrowNoStore() {
    throw std::logic_error(
        "SaveManager: no store attached. Call SaveManager::AttachStore(&store) at start-up "
        "(tests: hold a ScopedSaveStore for the test's scope).");
}

platform::StoreTransaction SaveManager::Transaction() { return platform::StoreTransaction(Store()); }
platform::StoreTransaction SaveManager::ProgressTransaction() {
    return platform::StoreTransaction(Store(), platform::StoreTransaction::Durability::Relaxed);
}

int SaveManager::BadModeIndex(int mode) {
    if (!warnedBadMode_) {
        warnedBadMode_ = true;
        platform::Log::Error("SaveManager: stored gameplay_mode " + std::to_string(mode) +
                             " is neither 0 (OFFLINE) nor 1 (ONLINE); using the OFFLINE keys");
    }
    return 0;
}

// ---- money ----------------------------------------------------------------

std::size_t SaveManager::FormatMoney(double value, MoneyText& out) {
    double v;
    if (value < kMoneyCeiling) {
        // Minus infinity has no two-decimal text; a balance can never owe
        // without limit, so it is stored as nothing.
        // A finite value below -kMoneyCeiling keeps its sign at the cap's size.
        v = std::isinf(value) ? 0.0 : value > -kMoneyCeiling ? value + 0.0 : -kMoneyCeiling;  // + 0.0 turns -0 into 0
    } else {
        v = kMoneyCeiling;  // also NaN, which compares false
    }
    // Within +-kMoneyCeiling the text has at most 16 characters, so it fits.
    const auto result = std::to_chars(out.data(), out.data() + out.size(), v, std::chars_format::fixed, 2);
    return static_cast<std::size_t>(result.ptr - out.data());
}

std::optional<double> SaveManager::DecodeMoney(std::string_view text) {
    if (text.empty()) return 0.0;
    return MoneyParser::Parse(text);
}

double SaveManager::ParseMoney(std::string_view text, double absent, std::string_view key) {
    if (const std::optional<double> value = DecodeMoney(text)) return *value;
    std::string message = "SaveManager: the money text \"";
    message.append(text.substr(0, 64));
    message.append("\" under \"").append(key).append("\" is not a number; reading it as ");
    MoneyText buffer;
    message.append(buffer.data(), FormatMoney(absent, buffer));
    platform::Log::Warning(message);
    return absent;
}

void SaveManager::SaveMoney(std::string_view key, double value) {
    MoneyText buffer;
    const std::size_t n = FormatMoney(value, buffer);
    Store().SetString(key, std::string_view(buffer.data(), n));
}

double SaveManager::LoadMoney(std::string_view key, double absent) {
    auto text = Store().FindString(key);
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
    return ParseMoney(*text, absent, key);
}

std::string SaveManager::DoubleToStringHaveMedalNum(double val) {
    MoneyText buffer;
    return std::string(buffer.data(), FormatMoney(val, buffer));
}
double SaveManager::StringToDoubleHaveMedal(std::string_view target) {
    return ParseMoney(target, 1000.0, SAVE_KEY_HAVE_MEDAL_NUM[0]);
}
std::string SaveManager::DoubleToStringFreeSpinDuringGetMedal(double val) { return DoubleToStringHaveMedalNum(val); }
double SaveManager::StringToDoubleFreeSpinDuringGetMedal(std::string_view target) {
    return ParseMoney(target, 0.0, SAVE_KEY_FREE_SPIN_DURING_GET_SUM[0]);
}
std::string SaveManager::DoubleToStringFreeSpinDuringGetPay(double val) { return DoubleToStringHaveMedalNum(val); }
double SaveManager::StringToDoubleFreeSpinDuringGetPay(std::string_view target) {
    return ParseMoney(target, 0.0, SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[0]);
}

// ---- play mode and version ------------------------------------------------

void SaveManager::SaveGamePlayMode(GAMEPLAY_MODE_TYPE playMode) {
    const int mode = static_cast<int>(playMode);
    if (mode != 0 && mode != 1) {  // the mode indexes the key arrays
        platform::Log::Error("SaveManager: SaveGamePlayMode: " + std::to_string(mode) +
                             " is not a play mode (OFFLINE or ONLINE); nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_GAMEPLAY_MODE_TYPE, mode);
}
int SaveManager::LoadGamePlayMode() { return Store().GetInt(SAVE_KEY_GAMEPLAY_MODE_TYPE, 0); }
void SaveManager::SaveBeforeClientVersion(int now_ver) { Store().SetInt(SAVE_KEY_BEFORE_CLIENT_VERSION, now_ver); }
int SaveManager::LoadBeforeClientVersion() { return Store().GetInt(SAVE_KEY_BEFORE_CLIENT_VERSION, 0); }

// ---- balance, bet, spin state ---------------------------------------------

void SaveManager::SaveHaveMedalNum(double num) { SaveMoney(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()], num); }
double SaveManager::LoadHaveMedalNum() {
    if (!IsMedalSaveExist()) return 1000.0;
    return LoadMoney(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()], 1000.0);
}
bool SaveManager::IsMedalSaveExist() { return Store().HasKey(SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()]); }
SaveManager::MoneyState SaveManager::HaveMedalNumState() {
    const std::string_view key = SAVE_KEY_HAVE_MEDAL_NUM[ModeIndex()];
    const auto text = Store().FindString(key);
    if (!text) return Store().HasKey(key) ? MoneyState::Unreadable : MoneyState::Absent;
    return DecodeMoney(*text) ? MoneyState::Readable : MoneyState::Unreadable;
}
void SaveManager::SavePlayBetNum(int num) { Store().SetInt(SAVE_KEY_PLAY_BET_NUM[ModeIndex()], num); }
int SaveManager::LoadPlayBetNum() { return LoadIntInRange(SAVE_KEY_PLAY_BET_NUM[ModeIndex()], 0, 0, BET_STEP_NUM - 1); }
void SaveManager::SaveSpinType(int num) { Store().SetInt(SAVE_KEY_SPIN_MODE[ModeIndex()], num); }
int SaveManager::LoadSpinType() { return LoadIntInRange(SAVE_KEY_SPIN_MODE[ModeIndex()], 0, 0, 1); }
void SaveManager::SaveIgnoreInput(int num) { Store().SetInt(SAVE_KEY_IGNOREINPUT[ModeIndex()], num); }
int SaveManager::LoadIgnoreInput() { return LoadIntInRange(SAVE_KEY_IGNOREINPUT[ModeIndex()], 0, 0, 1); }

// ---- reels ----------------------------------------------------------------

namespace {
// Out of line, so the five saves of every spin carry no message building.
[[gnu::cold, gnu::noinline]] void ReelOutOfRange(const char* operation, int num, const char* outcome) {
    platform::Log::Error(std::string("SaveManager: ") + operation + ": reel " + std::to_string(num) +
                         " is outside 0..9; " + outcome);
}
}  // namespace

void SaveManager::SaveReelPosition(int num, int reelPos) {
    if (num < 0 || num >= REEL_POSITION_NUM) [[unlikely]] {
        ReelOutOfRange("SaveReelPosition", num, "nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_REEL_POSITION[ModeIndex()][num], reelPos);
}

int SaveManager::LoadReelPosition(int num) {
    if (num < 0 || num >= REEL_POSITION_NUM) [[unlikely]] {
        ReelOutOfRange("LoadReelPosition", num, "reading 0");
        return 0;
    }
    const int absent = num < static_cast<int>(DEFAULT_REEL_STOP_POS.size()) ? DEFAULT_REEL_STOP_POS[num] : 0;
    return LoadIntInRange(SAVE_KEY_REEL_POSITION[ModeIndex()][num], absent, 0, REEL_STRIP_LENGTH - 1);
}

// ---- free spins -----------------------------------------------------------

void SaveManager::SaveFreeSpinGameNum(int num) { Store().SetInt(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()], num); }
int SaveManager::LoadFreeSpinGameNum() {
    return LoadIntInRange(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()], 0, 0, FREE_SPIN_GAME_NUM_MAX);
}
void SaveManager::DeletFreeSpinGameNum() { Store().DeleteKey(SAVE_KEY_FREE_SPIN_GAME_NUM[ModeIndex()]); }

void SaveManager::SaveFreeSpinGameSpinNow() { Store().SetInt(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()], 1); }
bool SaveManager::LoadFreeSpinGameSpinNow() { return Store().HasKey(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()]); }
void SaveManager::DeletFreeSpinGameSpinNow() { Store().DeleteKey(SAVE_KEY_FREE_SPIN_GAME_SPIN_NOW[ModeIndex()]); }

void SaveManager::SaveGetFreeSpinGame() { Store().SetInt(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()], 1); }
bool SaveManager::LoadGetFreeSpinGame() { return Store().HasKey(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()]); }
void SaveManager::DeletGetFreeSpinGame() { Store().DeleteKey(SAVE_KEY_GET_FREE_SPIN_GAME[ModeIndex()]); }

void SaveManager::SaveFreeSpinDuringGetMedalSum(double num) {
    SaveMoney(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()], num);
}
double SaveManager::LoadFreeSpinDuringGetMedalSum() {
    return LoadMoney(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()], 0.0);
}
void SaveManager::DeletFreeSpinDuringGetMedalSum() {
    Store().DeleteKey(SAVE_KEY_FREE_SPIN_DURING_GET_SUM[ModeIndex()]);
}
void SaveManager::SaveFreeSpinDuringGetPaySum(double num) {
    SaveMoney(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()], num);
}
double SaveManager::LoadFreeSpinDuringGetPaySum() {
    return LoadMoney(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()], 0.0);
}
void SaveManager::DeletFreeSpinDuringGetPaySum() {
    Store().DeleteKey(SAVE_KEY_FREE_SPIN_DURING_GET_PAY_SUM[ModeIndex()]);
}

// ---- bonus game and time bonus --------------------------------------------

void SaveManager::SaveDartsScoreResult(int num) { Store().SetInt(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()], num); }
int SaveManager::LoadDartsScoreResult() {
    return LoadIntInRange(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()], 0, 0, BONUS_ZGR_NUM_MAX);
}
void SaveManager::DeletDartsScoreResult() { Store().DeleteKey(SAVE_KEY_BONUS_ZGR_NUM[ModeIndex()]); }

void SaveManager::SaveGetDateTimeNow(std::string_view num) {
    Store().SetString(SAVE_KEY_GET_DATE_TIME_NOW[ModeIndex()], num);
}
std::optional<std::string> SaveManager::LoadGetDateTimeNow() {
    return Store().FindString(SAVE_KEY_GET_DATE_TIME_NOW[ModeIndex()]);
}

void SaveManager::SaveRewardVideoPending(int count) {
    if (count <= 0) {
        Store().DeleteKey(SAVE_KEY_REWARD_VIDEO_PENDING);
    } else {
        Store().SetInt(SAVE_KEY_REWARD_VIDEO_PENDING, count);
    }
}
int SaveManager::LoadRewardVideoPending() { return std::max(0, Store().GetInt(SAVE_KEY_REWARD_VIDEO_PENDING, 0)); }

// ---- darts mode -----------------------------------------------------------

void SaveManager::SaveDartsThrowOne(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_ONE, num); }
void SaveManager::SaveDartsThrowTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_TWO, num); }
void SaveManager::SaveDartsThrowThree(int num) { Store().SetInt(SAVE_KEY_DARTS_THROW_PAT_THREE, num); }
int SaveManager::LoadDartsThrowOne() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_ONE, 0); }
int SaveManager::LoadDartsThrowTwo() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_TWO, 0); }
int SaveManager::LoadDartsThrowThree() { return Store().GetInt(SAVE_KEY_DARTS_THROW_PAT_THREE, 0); }

void SaveManager::SaveDartsJoyOne(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_ONE, num); }
void SaveManager::SaveDartsJoyTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_TWO, num); }
void SaveManager::SaveDartsJoyThree(int num) { Store().SetInt(SAVE_KEY_DARTS_JOY_PAT_THREE, num); }
int SaveManager::LoadDartsJoyOne() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_ONE, 0); }
int SaveManager::LoadDartsJoyTwo() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_TWO, 0); }
int SaveManager::LoadDartsJoyThree() { return Store().GetInt(SAVE_KEY_DARTS_JOY_PAT_THREE, 0); }

void SaveManager::SaveDartsMortifyOne(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_ONE, num); }
void SaveManager::SaveDartsMortifyTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_TWO, num); }
void SaveManager::SaveDartsMortifyThree(int num) { Store().SetInt(SAVE_KEY_DARTS_MORTIFY_PAT_THREE, num); }
int SaveManager::LoadDartsMortifyOne() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_ONE, 0); }
int SaveManager::LoadDartsMortifyTwo() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_TWO, 0); }
int SaveManager::LoadDartsMortifyThree() { return Store().GetInt(SAVE_KEY_DARTS_MORTIFY_PAT_THREE, 0); }

void SaveManager::SaveDartsResultMotionOne(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_ONE, num); }
void SaveManager::SaveDartsResultMotionTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_TWO, num); }
void SaveManager::SaveDartsResultMotionThree(int num) { Store().SetInt(SAVE_KEY_DARTS_RESULTPAT_THREE, num); }
int SaveManager::LoadDartsResultMotionOne() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_ONE, 0); }
int SaveManager::LoadDartsResultMotionTwo() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_TWO, 0); }
int SaveManager::LoadDartsResultMotionThree() { return Store().GetInt(SAVE_KEY_DARTS_RESULTPAT_THREE, 0); }

void SaveManager::SaveDartsPointOne(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_ONE, num); }
void SaveManager::SaveDartsPointTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_TWO, num); }
void SaveManager::SaveDartsPointThree(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_THREE, num); }
void SaveManager::SaveDartsPointAll(int num) { Store().SetInt(SAVE_KEY_DARTS_GET_POINT_ALL, num); }
int SaveManager::LoadDartsPointOne() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_ONE, 0); }
int SaveManager::LoadDartsPointTwo() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_TWO, 0); }
int SaveManager::LoadDartsPointThree() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_THREE, 0); }
int SaveManager::LoadDartsPointAll() { return Store().GetInt(SAVE_KEY_DARTS_GET_POINT_ALL, 0); }

void SaveManager::SaveDartsResultHattrick(int fulag) { Store().SetInt(SAVE_KEY_DARTS_RESULT_HATTRICK, fulag); }
bool SaveManager::LoadDartsResultHattrick() { return Store().HasKey(SAVE_KEY_DARTS_RESULT_HATTRICK); }
void SaveManager::DeletDartsResultHattrick() { Store().DeleteKey(SAVE_KEY_DARTS_RESULT_HATTRICK); }

void SaveManager::SaveDartsWinningNumOne(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_ONE, num); }
void SaveManager::SaveDartsWinningNumTwo(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_TWO, num); }
void SaveManager::SaveDartsWinningNumThree(int num) { Store().SetInt(SAVE_KEY_DARTS_WINNING_NUM_THREE, num); }
int SaveManager::LoadDartsWinningNumOne() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_ONE, -1); }
int SaveManager::LoadDartsWinningNumTwo() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_TWO, -1); }
int SaveManager::LoadDartsWinningNumThree() { return Store().GetInt(SAVE_KEY_DARTS_WINNING_NUM_THREE, -1); }

void SaveManager::SaveDartsModeStage(int stage) { Store().SetInt(SAVE_KEY_DARTS_MODE_STAGE, stage); }
int SaveManager::LoadDartsModeStage() { return Store().GetInt(SAVE_KEY_DARTS_MODE_STAGE, 0); }
void SaveManager::DeletDartsModeStage() { Store().DeleteKey(SAVE_KEY_DARTS_MODE_STAGE); }

void SaveManager::SaveClearGameMedalArray(int arrayNum, int num) {
    if (arrayNum < 0 || arrayNum >= CLEAR_GAME_MEDAL_NUM) {
        platform::Log::Error("SaveManager: SaveClearGameMedalArray: entry " + std::to_string(arrayNum) +
                             " is outside 0..9; nothing written");
        return;
    }
    Store().SetInt(SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY[arrayNum], num);
}

int SaveManager::LoadClearGameMedalArray(int arrayNum) {
    if (arrayNum < 0 || arrayNum >= CLEAR_GAME_MEDAL_NUM) {
        platform::Log::Error("SaveManager: LoadClearGameMedalArray: entry " + std::to_string(arrayNum) +
                             " is outside 0..9; reading 0");
        return 0;
    }
    return Store().GetInt(SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY[arrayNum], DEFAULT_CLEAR_GAME_MEDAL_ARRAY[arrayNum]);
}

void SaveManager::DeletClearGameMedalArray() {
    platform::KeyValueStore& store = Store();
    for (std::string_view key : SAVE_KEY_CLEAR_GAME_MEDAL_ARRAY) store.DeleteKey(key);
}

// ---- settings and rating prompt -------------------------------------------

void SaveManager::SaveLanguageType(int num) { Store().SetInt(SAVE_KEY_LANGUAGE_TYPE, num); }
int SaveManager::LoadLanguageType() {
    if (!IsLanguageTypeSeted()) return 0;
    return Store().GetInt(SAVE_KEY_LANGUAGE_TYPE, 0);
}
bool SaveManager::IsLanguageTypeSeted() { return Store().HasKey(SAVE_KEY_LANGUAGE_TYPE); }
void SaveManager::SaveBgmVolume(float num) { Store().SetFloat(SAVE_KEY_BGM_VOLUME, num); }
float SaveManager::LoadBgmVolume() { return Store().GetFloat(SAVE_KEY_BGM_VOLUME, 1.0f); }
void SaveManager::SaveSeVolume(float num) { Store().SetFloat(SAVE_KEY_SE_VOLUME, num); }
float SaveManager::LoadSeVolume() { return Store().GetFloat(SAVE_KEY_SE_VOLUME, 1.0f); }
void SaveManager::SaveEvaluationShowNum() {
    const int shown = LoadEvaluationShowNum();
    // A counter at the top of the int range stays there rather than wrap.
    Store().SetInt(SAVE_KEY_EVALUATION_SHOWNUM, shown == std::numeric_limits<int>::max() ? shown : shown + 1);
}
int SaveManager::LoadEvaluationShowNum() {
    return LoadIntInRange(SAVE_KEY_EVALUATION_SHOWNUM, 0, 0, std::numeric_limits<int>::max());
}
void SaveManager::SaveEvaluationShowStore() { Store().SetInt(SAVE_KEY_EVALUATION_SHOWNUM, 3); }
void SaveManager::SaveWindowFullScreen(bool fullScreen) { Store().SetInt(SAVE_KEY_WINDOW_FULL_SCREEN, fullScreen ? 1 : 0); }
bool SaveManager::LoadWindowFullScreen() { return Store().GetInt(SAVE_KEY_WINDOW_FULL_SCREEN, 0) == 1; }
void SaveManager::SaveWindowPlace(const WindowPlace& place) {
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
std::optional<SaveManager::WindowPlace> SaveManager::LoadWindowPlace() {
    if (!Store().FindInt(SAVE_KEY_WINDOW_WIDTH)) return std::nullopt;  // never saved
    constexpr int kAbsent = std::numeric_limits<int>::min();
    WindowPlace p;
    p.x = LoadIntInRange(SAVE_KEY_WINDOW_X, kAbsent, -32768, 32767);
    p.y = LoadIntInRange(SAVE_KEY_WINDOW_Y, kAbsent, -32768, 32767);
    p.width = LoadIntInRange(SAVE_KEY_WINDOW_WIDTH, kAbsent, 1, 32767);
    p.height = LoadIntInRange(SAVE_KEY_WINDOW_HEIGHT, kAbsent, 1, 32767);
    p.display = LoadIntInRange(SAVE_KEY_WINDOW_DISPLAY, kAbsent, 0, 63);
    for (int v : {p.x, p.y, p.width, p.height, p.display}) {
        if (v == kAbsent) return std::nullopt;
    }
    return p;
}
void SaveManager::SaveSoundMuted(bool muted) { Store().SetInt(SAVE_KEY_SOUND_MUTED, muted ? 1 : 0); }
bool SaveManager::LoadSoundMuted() { return Store().GetInt(SAVE_KEY_SOUND_MUTED, 0) == 1; }

// ---- autoplay limits ------------------------------------------------------

int SaveManager::NotAPreset(std::string_view key, int value) {
    platform::Log::Warning("SaveManager: \"" + std::string(key) + "\" holds " + std::to_string(value) +
                           ", which is no setting the game offers; reading it as off");
    return 0;
}

namespace {
template <std::size_t N>
bool IsPresetOrOff(int value, const std::array<int, N>& presets) {
    return value == 0 || std::find(presets.begin(), presets.end(), value) != presets.end();
}
[[gnu::cold, gnu::noinline]] void RefusedSetting(const char* operation, int value) {
    platform::Log::Error(std::string("SaveManager: ") + operation + ": " + std::to_string(value) +
                         " is no setting the game offers; nothing written");
}
}  // namespace

void SaveManager::SaveReduceFlashing(bool on) { Store().SetInt(SAVE_KEY_REDUCE_FLASHING, on ? 1 : 0); }
bool SaveManager::LoadReduceFlashing() { return LoadIntInRange(SAVE_KEY_REDUCE_FLASHING, 0, 0, 1) == 1; }
void SaveManager::SaveRealityCheckMinutes(int minutes) {
    if (!IsPresetOrOff(minutes, REALITY_CHECK_MINUTES)) return RefusedSetting("SaveRealityCheckMinutes", minutes);
    Store().SetInt(SAVE_KEY_REALITY_CHECK_MINUTES, minutes);
}
int SaveManager::LoadRealityCheckMinutes() {
    if (!Store().HasKey(SAVE_KEY_REALITY_CHECK_MINUTES)) return REALITY_CHECK_DEFAULT_MINUTES;
    return LoadPresetOrOff(SAVE_KEY_REALITY_CHECK_MINUTES, REALITY_CHECK_MINUTES);
}

void SaveManager::SaveAutoStopFreeSpins(bool on) { Store().SetInt(SAVE_KEY_AUTO_STOP_FREE_SPINS, on ? 1 : 0); }
bool SaveManager::LoadAutoStopFreeSpins() {
    return LoadIntInRange(SAVE_KEY_AUTO_STOP_FREE_SPINS, 0, 0, 1) == 1;
}
void SaveManager::SaveAutoStopWinMultiple(int multiple) {
    if (!IsPresetOrOff(multiple, AUTO_STOP_WIN_MULTIPLES)) return RefusedSetting("SaveAutoStopWinMultiple", multiple);
    Store().SetInt(SAVE_KEY_AUTO_STOP_WIN_MULTIPLE, multiple);
}
int SaveManager::LoadAutoStopWinMultiple() {
    return LoadPresetOrOff(SAVE_KEY_AUTO_STOP_WIN_MULTIPLE, AUTO_STOP_WIN_MULTIPLES);
}
void SaveManager::SaveAutoStopBalanceDrop(int medals) {
    if (!IsPresetOrOff(medals, AUTO_STOP_BALANCE_DROPS)) return RefusedSetting("SaveAutoStopBalanceDrop", medals);
    Store().SetInt(SAVE_KEY_AUTO_STOP_BALANCE_DROP, medals);
}
int SaveManager::LoadAutoStopBalanceDrop() {
    return LoadPresetOrOff(SAVE_KEY_AUTO_STOP_BALANCE_DROP, AUTO_STOP_BALANCE_DROPS);
}

void SaveManager::DeleteAllKey() {
    if (!journal_ || !journal_->Enabled()) {
        Store().DeleteAll();
        return;
    }
    auto tx = Transaction();
    const double before = LoadHaveMedalNum();
    Store().DeleteAll();
    journal_->Append(MedalCause::Reset, before, LoadHaveMedalNum());
}
