// SlotMachine: the small popups of the game scene and the medal grants.
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/Log.h"

namespace {
// The text for the stored language; another stored value keeps the label.
void WriteByLanguage(platform::Text* label, const char* japanese, const char* english) {
    if (!label) return;
    const int language = SaveManager::LoadLanguageType();
    if (language == 0) label->text = japanese;
    if (language == 1) label->text = english;
}
}  // namespace

void SlotMachine::ShowNotEnoughMedal(bool isOn) {
    WriteByLanguage(notEnoughMedaTextl, "メダルが不足しています", "There are not enough medals.");
    if (notEnoughMedal) notEnoughMedal->SetActive(isOn);
}

void SlotMachine::ShowBackHomePopUp(bool isOn) {
    WriteByLanguage(backHomeText, "ゲームを終了して\nタイトルにもどります", "Quit the game and return to the title.");
    if (backHome) backHome->SetActive(isOn);
}

void SlotMachine::OnClickHideHelpButton() {
    if (helpModeObj) helpModeObj->SetActive(false);
    if (helpHideButton) helpHideButton->SetActive(false);
    if (helpShowButton) helpShowButton->SetActive(true);
}

void SlotMachine::OnClickMedalInit() { SetMoney(lottery->money + 500); }
void SlotMachine::OnClickMedalPlus100() { SetMoney(lottery->money + 100); }

void SlotMachine::PlayHeartEfSoundOnce() {
    if (PlayedHeartEfSound) return;
    PlayedHeartEfSound = true;
    if (HeartEffectSound) HeartEffectSound->Play();
}

void SlotMachine::ShowDebugButton() {
    if (DebugPanel) DebugPanel->SetActive(!DebugPanel->activeSelf());
}

namespace {
bool ReelInRange(int reel, const char* what) {
    if (reel >= 0 && reel < SlotMachine::kReels) return true;
    platform::Log::Warning(std::string("SlotMachine::") + what + ": reel " + std::to_string(reel) +
                           " is outside 0-4; reading false");
    return false;
}
}  // namespace

int SlotMachine::GetBingoList(int num) const {
    if (num < 0 || static_cast<std::size_t>(num) >= lottery->bingoList.size()) {
        platform::Log::Warning("SlotMachine::GetBingoList: entry " + std::to_string(num) + " of " +
                               std::to_string(lottery->bingoList.size()) + " paying lines; reading 0");
        return 0;
    }
    return lottery->bingoList[static_cast<std::size_t>(num)];
}

bool SlotMachine::getStartRotate(int ReelNum) const {
    return ReelInRange(ReelNum, "getStartRotate") && DoRotatingReel[static_cast<std::size_t>(ReelNum)];
}

bool SlotMachine::GetPlayAoriWakuEffect(int ReelNum) const {
    return ReelInRange(ReelNum, "GetPlayAoriWakuEffect") && PlayAoriWakuEffect[static_cast<std::size_t>(ReelNum)];
}

bool SlotMachine::LinePlayAnim(int lineNum) const {
    if (!ReelInRange(lineNum, "LinePlayAnim") || items.size() != 35) return false;
    for (int i = 0; i < REEL_ACTIVE_CELL_NUM; ++i) {
        if (items.at(static_cast<std::size_t>(7 * lineNum + i))->playAnimation) return true;
    }
    return false;
}

bool SlotMachine::AllLinePlayAnim() const {
    for (int r = 0; r < kReels; ++r) {
        if (LinePlayAnim(r)) return true;
    }
    return false;
}

std::array<std::array<int, 5>, 3> SlotMachine::ShownWindow() const {
    std::array<std::array<int, 5>, 3> w{};
    for (std::size_t r = 0; r < 5; ++r) {
        for (std::size_t row = 0; row < 3; ++row) w[row][r] = lineList[r]->items[row + 2]->GetTileType();
    }
    return w;
}
