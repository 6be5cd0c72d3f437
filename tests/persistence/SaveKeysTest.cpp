// The key table: every key once, and every key the game writes has an owner.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "persistence/SaveKeys.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "support/ForwardingStore.h"

namespace {

// A store that remembers the name of every key written.
struct KeyRecordingStore : ForwardingStore<platform::MemoryKeyValueStore> {
    // The name is recorded before the write is passed on, and each of the three typed setters does
    // the same, so whichever value type a save function uses, its key ends up in the set.
    void SetInt(std::string_view k, int v) override { written.emplace(k); inner.SetInt(k, v); }
    void SetFloat(std::string_view k, float v) override { written.emplace(k); inner.SetFloat(k, v); }
    void SetString(std::string_view k, std::string_view v) override { written.emplace(k); inner.SetString(k, v); }
    // The set holds its own copies because a string_view argument may point at text that lives
    // only for the call. A key that is deleted later keeps its name here.
    std::set<std::string> written;
};

TEST(SaveKeys, EveryKeyIsListedOnceWithItsOwner) {
    std::set<std::string_view> names;
    for (const SaveKeyRow& row : SaveKeyRows()) {
        EXPECT_FALSE(row.name.empty());
        // insert reports false in second when the name is already in the set, so a failure names
        // the repeated key itself.
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " is listed twice";
    }
    EXPECT_EQ(SaveKeyRows().size(), names.size());
}

TEST(SaveKeys, EveryKeyTheGameWritesHasARow) {
    // The list is kept by hand: a save function that is not called here has its key left unchecked
    // by this test. The calls are stored as functions so that the same list can run once for each
    // play mode.
    const std::vector<std::function<void()>> writes = {
        [] { SaveManager::SaveBeforeClientVersion(SaveManager::CLIENT_VERSION); },
        [] { SaveManager::SaveHaveMedalNum(12.5); },
        [] { SaveManager::SavePlayBetNum(3); },
        [] { SaveManager::SaveSpinType(1); },
        [] { SaveManager::SaveIgnoreInput(1); },
        [] { for (int reel = 0; reel < SaveManager::REEL_POSITION_NUM; ++reel) SaveManager::SaveReelPosition(reel, 7); },
        [] { SaveManager::SaveFreeSpinGameNum(5); },
        [] { SaveManager::SaveFreeSpinGameSpinNow(); },
        [] { SaveManager::SaveGetFreeSpinGame(); },
        [] { SaveManager::SaveFreeSpinDuringGetMedalSum(1.5); },
        [] { SaveManager::SaveFreeSpinDuringGetPaySum(40); },
        [] { SaveManager::SaveDartsScoreResult(1); },
        [] { SaveManager::SaveGetDateTimeNow("0"); },
        [] { SaveManager::SaveRewardVideoPending(1); },
        [] {
            SaveManager::SaveDartsThrowOne(0); SaveManager::SaveDartsThrowTwo(0); SaveManager::SaveDartsThrowThree(0);
            SaveManager::SaveDartsJoyOne(0); SaveManager::SaveDartsJoyTwo(0); SaveManager::SaveDartsJoyThree(0);
            SaveManager::SaveDartsMortifyOne(0); SaveManager::SaveDartsMortifyTwo(0); SaveManager::SaveDartsMortifyThree(0);
            SaveManager::SaveDartsResultMotionOne(0); SaveManager::SaveDartsResultMotionTwo(0);
            SaveManager::SaveDartsResultMotionThree(0);
            SaveManager::SaveDartsPointOne(1); SaveManager::SaveDartsPointTwo(1); SaveManager::SaveDartsPointThree(1);
            SaveManager::SaveDartsPointAll(3);
            SaveManager::SaveDartsResultHattrick(1);
            SaveManager::SaveDartsWinningNumOne(1); SaveManager::SaveDartsWinningNumTwo(1);
            SaveManager::SaveDartsWinningNumThree(1);
            SaveManager::SaveDartsModeStage(SaveManager::DARTS_MODE_STAGE_THROWS);
            // Each index is written in turn, so that if entries have keys of their own, every one
            // of them needs a row.
            for (int i = 0; i < SaveManager::CLEAR_GAME_MEDAL_NUM; ++i) SaveManager::SaveClearGameMedalArray(i, 15);
        },
        [] { SaveManager::SaveLanguageType(1); },
        [] { SaveManager::SaveBgmVolume(0.5f); },
        [] { SaveManager::SaveSeVolume(0.5f); },
        [] { SaveManager::SaveEvaluationShowNum(); },
        [] { SaveManager::SaveEvaluationShowStore(); },
        [] { SaveManager::SaveWindowFullScreen(true); },
        [] { SaveManager::SaveWindowPlace(SaveManager::WindowPlace{10, 20, 640, 360, 0}); },
        [] { SaveManager::SaveAutoStopFreeSpins(true); },
        [] { SaveManager::SaveAutoStopWinMultiple(SaveManager::AUTO_STOP_WIN_MULTIPLES[0]); },
        [] { SaveManager::SaveAutoStopBalanceDrop(SaveManager::AUTO_STOP_BALANCE_DROPS[0]); },
    };
    std::set<std::string_view> listed;
    for (const SaveKeyRow& row : SaveKeyRows()) listed.insert(row.name);
    // Both play modes: the mode's own keys differ.
    for (const auto mode : {SaveManager::GAMEPLAY_MODE_TYPE::OFFLINE, SaveManager::GAMEPLAY_MODE_TYPE::ONLINE}) {
        // A new store for each mode keeps the recorded names apart. It is declared before the
        // attachment, so it is destroyed after it.
        KeyRecordingStore store;
        ScopedSaveStore attach(store);
        // The mode has to be saved before the list runs, because the later saves choose between
        // the plain and the online keys by the stored mode.
        SaveManager::SaveGamePlayMode(mode);
        for (const auto& write : writes) write();
        // This lower bound keeps the next check from passing on nothing: if the writes never
        // reached this store, the loop below would have no keys to look at.
        EXPECT_GT(store.written.size(), 60u);
        // The check goes one way. A written key without a row fails, while a row whose key is
        // never written here goes unnoticed.
        for (const std::string& key : store.written) EXPECT_TRUE(listed.count(key)) << key << " has no row in SaveKeyRows";
    }
}

}  // namespace
