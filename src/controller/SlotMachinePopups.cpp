// SlotMachine: help, the sound and frame rate switches, the medal grants,
// reset and GoMenu, and the small queries. (The rating prompt, back home and
// not enough medals are in MachinePopups.cpp, the ad popup and the ads
// manager's calls in GetMedalsPopup.cpp, the free spin intro tap with the
// series in FreeSpinSeries.cpp.)
#include "controller/GameLinks.h"
#include "controller/SlotMachine.h"

#include "platform/audio/AudioSystem.h"
#include "persistence/JournalRecord.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "platform/services/Analytics.h"
#include "platform/core/Engine.h"
#include "platform/services/LinkOpener.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "texts/LanguageText.h"

namespace {
// Accepts null, so the handlers below can pass scene objects straight in, whether or not the scene
// has them.
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// ---- help and switches ----------------------------------------------------

void SlotMachine::OnClickShowHelpButton() {
    Show(getMedals.GetMedalPushEffect, false);
    Show(getMedals.GetMedalEffect, false);
    Show(getMedals.GetMedalEffect_Reward, false);
    if (helpMode) helpMode->OnclickInfo(0);
    Show(panel.helpModeObj, true);
    Show(panel.helpHideButton, true);
    Show(panel.helpShowButton, false);
}

void SlotMachine::OnClickHideHelpButton() {
    Show(panel.helpModeObj, false);
    Show(panel.helpHideButton, false);
    Show(panel.helpShowButton, true);
}

// Applies the saved volumes. It is also the way back from SetSoundVolumeOff, which passes zeros
// without itself writing to SaveManager.
void SlotMachine::SetSoundVolume() {
    if (!soundVolumeChange) return;
    soundVolumeChange->LoadSoundBgmVolume(SaveManager::LoadBgmVolume());
    soundVolumeChange->LoadSoundSeVolume(SaveManager::LoadSeVolume());
}

void SlotMachine::SetSoundVolumeOff() {
    if (!soundVolumeChange) return;
    soundVolumeChange->LoadSoundBgmVolume(0.0f);
    soundVolumeChange->LoadSoundSeVolume(0.0f);
}

void SlotMachine::FpsChange(platform::Text* text) {
    // The old value picks the new rate: isFpsChange false before the tap becomes true, and both
    // the target and the label go to 30. The next tap returns them to 60.
    const bool was = isFpsChange;
    isFpsChange = !isFpsChange;
    engine().time().SetTargetFrameRate(was ? 60 : 30);
    if (text) text->text = was ? "FPS : 60" : "FPS : 30";
}

// ---- medal grants, reset, menu ----------------------------------------------------------

bool SlotMachine::GrantMedals(double amount, int cause, const std::function<void()>& alsoInTransaction) {
    const double before = lottery->money;
    try {
        platform::StoreTransaction transaction = SaveManager::Transaction();
        SetMoney(before + amount);
        MedalJournal* journal = lottery->medalJournal ? lottery->medalJournal : SaveManager::AttachedJournal();
        if (journal) journal->Append(static_cast<MedalCause>(cause), before, lottery->money);
        if (alsoInTransaction) alsoInTransaction();
        transaction.Commit();
        return true;
    } catch (const std::exception& e) {
        // Nothing was granted: the balance, its label and the store agree on
        // the old amount.
        lottery->money = before;
        moneyTween_.Kill();
        tweenMoney(static_cast<float>(before));
        platform::Log::Error(std::string("SlotMachine: the medals were not granted: ") + e.what());
        // The player is told; what the grant paid for stays owed (an unpaid
        // reward is claimed again once the machine is idle).
        if (const auto* store = dynamic_cast<const platform::StoreError*>(&e)) saveNotices.ShowSaveError(*store, nullptr);
        return false;
    }
}

void SlotMachine::OnClickMedalInit() {
    // The reward it pays is no longer owed, in the same transaction.
    const bool paid = GrantMedals(500, static_cast<int>(MedalCause::RewardedVideo), [] {
        SaveManager::SaveRewardVideoPending(SaveManager::LoadRewardVideoPending() - 1);
    });
    if (paid) PlayInterfaceSound("VideoReward");
    if (paid && getMedals.adsManager) getMedals.adsManager->RewardPaid();
}

void SlotMachine::OnClickMedalPlus100() { OnClickMedalPlus100(nullptr); }

bool SlotMachine::OnClickMedalPlus100(const std::function<void()>& alsoInTransaction) {
    const bool paid = GrantMedals(100, static_cast<int>(MedalCause::TimeBonus), alsoInTransaction);
    if (paid) PlayInterfaceSound("TimeBonusGet");
    return paid;
}

void SlotMachine::PlayInterfaceSound(std::string_view name) {
    if (auto* audio = engine().Find<platform::AudioSystem>()) audio->PlayInterface(name);
}

void SlotMachine::OnClickResetButton() {
    // The second action is this whole handler, not just the erase, so running it also reaches the
    // balance reload below.
    if (!TrySave([] { SaveManager::DeleteAllKey(); }, [this] { OnClickResetButton(); })) return;
    // The machine shows what the store now holds, so the next spin cannot
    // write the erased balance back.
    SetMoney(SaveManager::LoadHaveMedalNum());
}

void SlotMachine::GoMenu() {
    if (!engine().scenes().HasScene("Menu")) {
        platform::Log::Debug("SlotMachine::GoMenu: the game has no scene \"Menu\"; staying in the game");
        return;
    }
    engine().scenes().LoadScene("Menu");
}

// Product's delayed moves ignore the result, so for them the warning is the only sign that no
// loader was there.
bool SlotMachine::MoveToScene(std::string_view scene) {
    if (!sceneLoader) {
        platform::Log::Warning("SlotMachine: no scene loader on \"GameLoadComponent\"; the move to \"" +
                               std::string(scene) + "\" cannot start");
        return false;
    }
    return sceneLoader->MoveToScene(scene);
}

void SlotMachine::ShowDebugButton() {
    if (DebugPanel) DebugPanel->SetActive(!DebugPanel->activeSelf());
}

namespace {
// Callers test this before indexing their five-entry arrays, and the && keeps the array from being
// read when it fails. The text in what is the caller's name for the log.
bool ReelInRange(int reel, const char* what) {
    if (reel >= 0 && reel < SlotMachine::kReels) return true;
    platform::Log::Warning(std::string("SlotMachine::") + what + ": reel " + std::to_string(reel) +
                           " is outside 0-4; reading false");
    return false;
}
}  // namespace

// An entry is a row index into PayData::lineTable, as DisplayHighlight uses it, and num is a
// position among the winning lines, not a line number.
int SlotMachine::GetBingoList(int num) const {
    if (num < 0 || static_cast<std::size_t>(num) >= lottery->bingoList.size()) {
        platform::Log::Warning("SlotMachine::GetBingoList: entry " + std::to_string(num) + " of " +
                               std::to_string(lottery->bingoList.size()) + " paying lines; reading 0");
        return 0;
    }
    return lottery->bingoList[static_cast<std::size_t>(num)];
}

bool SlotMachine::getStartRotate(int ReelNum) const {
    return ReelInRange(ReelNum, "getStartRotate") && rotation.DoRotatingReel[static_cast<std::size_t>(ReelNum)];
}

bool SlotMachine::GetPlayAoriWakuEffect(int ReelNum) const {
    return ReelInRange(ReelNum, "GetPlayAoriWakuEffect") && notices.PlayAoriWakuEffect[static_cast<std::size_t>(ReelNum)];
}

bool SlotMachine::LinePlayAnim(int lineNum) const {
    if (!ReelInRange(lineNum, "LinePlayAnim") || items.size() != 35) return false;
    for (int i = 0; i < REEL_ACTIVE_CELL_NUM; ++i) {
        // The 35 cells lie reel after reel, seven to a reel: reel 3 with i = 2 reads item 7 * 3 +
        // 2 = 23.
        if (items.at(static_cast<std::size_t>(7 * lineNum + i))->playAnimation) return true;
    }
    return false;
}

// Stops at the first reel with a playing cell. If items does not hold 35 cells, every reel reads
// false and so does this.
bool SlotMachine::AllLinePlayAnim() const {
    for (int r = 0; r < kReels; ++r) {
        if (LinePlayAnim(r)) return true;
    }
    return false;
}

std::array<std::array<int, 5>, 3> SlotMachine::ShownWindow() const {
    std::array<std::array<int, 5>, 3> w{};
    for (std::size_t r = 0; r < 5; ++r) {
        // The visible rows are items 2 to 4 of a reel, the same offset Product gets as baseY. The
        // result is indexed row first, like winJudgeZgr: w[1][3] is item 3 of reel 3. The reels
        // and their cells must already be in place, as nothing is checked here.
        for (std::size_t row = 0; row < 3; ++row) w[row][r] = lineList[r]->items[row + 2]->GetTileType();
    }
    return w;
}
