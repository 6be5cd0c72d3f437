#pragma once
// SaveStore: the save store as a service. Every operation of SaveManager
// (same names, same contract, see SaveManager.h) on the store this object
// was built on, with the journal that records the debug reset. Whoever owns
// a store builds one and hands it to the code that saves (the rules, the
// simulator's machines); nothing about it is global. SaveManager's static
// operations are the SaveStore attached to the calling thread, for code
// that is not yet handed one.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/SaveManager.h"
#include "platform/store/KeyValueStore.h"

class MedalJournal;

class SaveStore : public SaveManager {
public:
    // No store: every operation throws std::logic_error naming the fix.
    SaveStore() = default;
    // `journal`, when given, must write to `store`.
    explicit SaveStore(platform::KeyValueStore& store, MedalJournal* journal = nullptr);

    // The store and journal this object works on (null for none).
    platform::KeyValueStore* AttachedStore() const { return store_; }
    MedalJournal* Journal() const { return journal_; }

    platform::StoreTransaction Transaction();
    platform::StoreTransaction Transaction(platform::StoreTransaction::CommitOrThrow form) {
        return platform::StoreTransaction(Store(), form);
    }
    platform::StoreTransaction ProgressTransaction();

    // ---- play mode and version --------------------------------------------
    void SaveGamePlayMode(GAMEPLAY_MODE_TYPE playMode);
    int LoadGamePlayMode();
    void SaveBeforeClientVersion(int now_ver);
    int LoadBeforeClientVersion();
    // ---- balance, bet, spin state ----------------------------------------
    void SaveHaveMedalNum(double num);
    double LoadHaveMedalNum();
    bool IsMedalSaveExist();
    // Whether the balance key of the current mode is absent, holds a money
    // text that decodes, or holds something that does not (another type, a
    // text that is no number). Start-up recovery looks here before it
    // trusts LoadHaveMedalNum.
    MoneyState HaveMedalNumState();
    void SavePlayBetNum(int num);
    int LoadPlayBetNum();
    void SaveSpinType(int num);
    int LoadSpinType();
    void SaveIgnoreInput(int num);
    int LoadIgnoreInput();
    // ---- reels -----------------------------------------------------------
    void SaveReelPosition(int num, int reelPos);
    int LoadReelPosition(int num);
    // ---- free spins ------------------------------------------------------
    void SaveFreeSpinGameNum(int num);
    int LoadFreeSpinGameNum();
    void DeletFreeSpinGameNum();
    void SaveFreeSpinGameSpinNow();
    bool LoadFreeSpinGameSpinNow();
    void DeletFreeSpinGameSpinNow();
    void SaveGetFreeSpinGame();
    bool LoadGetFreeSpinGame();
    void DeletGetFreeSpinGame();
    void SaveFreeSpinDuringGetMedalSum(double num);
    double LoadFreeSpinDuringGetMedalSum();
    void DeletFreeSpinDuringGetMedalSum();
    void SaveFreeSpinDuringGetPaySum(double num);
    double LoadFreeSpinDuringGetPaySum();
    void DeletFreeSpinDuringGetPaySum();
    // ---- bonus game and time bonus ---------------------------------------
    void SaveDartsScoreResult(int num);
    int LoadDartsScoreResult();
    void DeletDartsScoreResult();
    // The text is stored unchanged; an absent key reads as no text.
    void SaveGetDateTimeNow(std::string_view num);
    std::optional<std::string> LoadGetDateTimeNow();
    // Rewards reported and not yet paid (absent reads 0; never below 0).
    void SaveRewardVideoPending(int count);
    int LoadRewardVideoPending();
    // ---- darts mode ------------------------------------------------------
    void SaveDartsThrowOne(int num);
    void SaveDartsThrowTwo(int num);
    void SaveDartsThrowThree(int num);
    int LoadDartsThrowOne();
    int LoadDartsThrowTwo();
    int LoadDartsThrowThree();
    void SaveDartsJoyOne(int num);
    void SaveDartsJoyTwo(int num);
    void SaveDartsJoyThree(int num);
    int LoadDartsJoyOne();
    int LoadDartsJoyTwo();
    int LoadDartsJoyThree();
    void SaveDartsMortifyOne(int num);
    void SaveDartsMortifyTwo(int num);
    void SaveDartsMortifyThree(int num);
    int LoadDartsMortifyOne();
    int LoadDartsMortifyTwo();
    int LoadDartsMortifyThree();
    void SaveDartsResultMotionOne(int num);
    void SaveDartsResultMotionTwo(int num);
    void SaveDartsResultMotionThree(int num);
    int LoadDartsResultMotionOne();
    int LoadDartsResultMotionTwo();
    int LoadDartsResultMotionThree();
    void SaveDartsPointOne(int num);
    void SaveDartsPointTwo(int num);
    void SaveDartsPointThree(int num);
    void SaveDartsPointAll(int num);
    int LoadDartsPointOne();
    int LoadDartsPointTwo();
    int LoadDartsPointThree();
    int LoadDartsPointAll();
    // Presence flag: only whether the key exists counts.
    void SaveDartsResultHattrick(int fulag);
    bool LoadDartsResultHattrick();
    void DeletDartsResultHattrick();
    // Board fields per throw; an absent key reads -1 (a save made before
    // the fields were kept).
    void SaveDartsWinningNumOne(int num);
    void SaveDartsWinningNumTwo(int num);
    void SaveDartsWinningNumThree(int num);
    int LoadDartsWinningNumOne();
    int LoadDartsWinningNumTwo();
    int LoadDartsWinningNumThree();
    // The darts mode under way (DARTS_MODE_STAGE_*); 0 when none is.
    void SaveDartsModeStage(int stage);
    int LoadDartsModeStage();
    void DeletDartsModeStage();
    void SaveClearGameMedalArray(int arrayNum, int num);
    int LoadClearGameMedalArray(int arrayNum);
    void DeletClearGameMedalArray();
    // ---- settings and rating prompt --------------------------------------
    void SaveLanguageType(int num);
    int LoadLanguageType();
    bool IsLanguageTypeSeted();
    void SaveBgmVolume(float num);
    float LoadBgmVolume();
    void SaveSeVolume(float num);
    float LoadSeVolume();
    void SaveEvaluationShowNum();
    int LoadEvaluationShowNum();
    void SaveEvaluationShowStore();
    void SaveWindowFullScreen(bool fullScreen);
    // The player's mute (the M key), apart from the two volumes.
    void SaveSoundMuted(bool muted);
    bool LoadSoundMuted();
    bool LoadWindowFullScreen();
    // The window's place (the keys above), written in one transaction. A
    // place with any key missing or out of range (sizes 1..32767, positions
    // -32768..32767, screens 0..63) reads as none.
    void SaveWindowPlace(const WindowPlace& place);
    std::optional<WindowPlace> LoadWindowPlace();
    // Autoplay limits (the keys above). A value the game never writes (a
    // multiple or drop that is no preset, a flag other than 0 or 1) reads as
    // off with a diagnostic line; saving one writes nothing and says so.
    void SaveAutoStopFreeSpins(bool on);
    bool LoadAutoStopFreeSpins();
    void SaveAutoStopWinMultiple(int multiple);
    int LoadAutoStopWinMultiple();
    void SaveAutoStopBalanceDrop(int medals);
    int LoadAutoStopBalanceDrop();
    void SaveReduceFlashing(bool on);
    bool LoadReduceFlashing();
    void SaveRealityCheckMinutes(int minutes);
    int LoadRealityCheckMinutes();
    // Erases the whole store, keys of every subsystem included (the spin
    // history and medal journal are history and stay; with a journal
    // attached, the balance dropping back to its fresh value is journaled
    // in the same transaction).
    void DeleteAllKey();

private:
    // The store; throws (ThrowNoStore) when there is none.
    platform::KeyValueStore& Store() const {
        if (!store_) [[unlikely]] ThrowNoStore();
        return *store_;
    }
    // The play mode indexes the key arrays directly, so anything but 0 or 1
    // would read outside them: such a value works on the OFFLINE keys. The
    // mode is read anew on every call (another part of the game may switch
    // it between two saves); what keeps that cheap is the store's own lookup
    // and keeping the message of a bad value off this path.
    int ModeIndex() {
        const std::optional<int> mode = Store().FindInt(SAVE_KEY_GAMEPLAY_MODE_TYPE);
        if (!mode) return 0;
        if (*mode == 0 || *mode == 1) [[likely]] return *mode;
        return BadModeIndex(*mode);
    }
    // A stored mode other than 0 or 1: logs once per store, works on OFFLINE.
    [[gnu::cold, gnu::noinline]] int BadModeIndex(int mode);
    void SaveMoney(std::string_view key, double value);
    double LoadMoney(std::string_view key, double absent);
    // The stored integer when it lies in lo..hi, else `absent` (an out of
    // range value with a diagnostic line).
    int LoadIntInRange(std::string_view key, int absent, int lo, int hi) {
        const std::optional<int> v = Store().FindInt(key);
        if (!v) return absent;
        if (*v >= lo && *v <= hi) [[likely]] return *v;
        return OutOfRange(key, *v, absent, lo, hi);
    }
    // The stored integer when it is 0 or one of `presets`, else 0 (with a
    // diagnostic line naming key and value).
    template <std::size_t N>
    int LoadPresetOrOff(std::string_view key, const std::array<int, N>& presets) {
        const std::optional<int> v = Store().FindInt(key);
        if (!v || *v == 0) return 0;
        for (int p : presets) {
            if (*v == p) return p;
        }
        return NotAPreset(key, *v);
    }

    platform::KeyValueStore* store_ = nullptr;
    MedalJournal* journal_ = nullptr;
    bool warnedBadMode_ = false;
};
