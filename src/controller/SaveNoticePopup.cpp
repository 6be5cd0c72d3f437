// SaveNoticePopup: what the player is told about the save. A refused write
// kept nothing: the spin it belonged to is not played, the balance and the
// save stay as they were, and the player chooses to retry or to quit.
#include "controller/SaveNoticePopup.h"

#include <string>

#include "controller/HandedObjects.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "texts/LanguageText.h"

namespace {

TextId ReasonOf(platform::StoreError::Kind kind) {
    using Kind = platform::StoreError::Kind;
    switch (kind) {
        case Kind::Full: return TextId::SaveReasonFull;
        case Kind::ReadOnly: return TextId::SaveReasonReadOnly;
        case Kind::Busy: return TextId::SaveReasonBusy;
        case Kind::Io: return TextId::SaveReasonIo;
        case Kind::Damaged: return TextId::SaveReasonDamaged;
        case Kind::Other: break;
    }
    return TextId::SaveReasonUnexpected;
}

// The text for the stored language; another stored value keeps the label.
void WriteByLanguage(platform::Text* label, const std::string& japanese, const std::string& english) {
    if (!label) return;
    const int language = SaveManager::LoadLanguageType();
    if (language == 0) label->text = japanese;
    if (language == 1) label->text = english;
}

}  // namespace

void SaveNoticePopup::FindObjects() {
    auto& e = machine_->engine();
    handed::Find(e, saveNotice, "SaveNotice");
    handed::Find(e, saveNoticeText, "SaveNotice/Text");
    handed::Find(e, saveNoticeOkText, "SaveNotice/OkButton/Text");
    handed::Find(e, saveNoticeQuitButton, "SaveNotice/QuitButton");
    if (saveNotice) saveNotice->SetActive(false);
}

void SaveNoticePopup::ShowSaveNotices(const std::vector<SaveNotice>& notices) {
    if (notices.empty() || !saveNotice) return;
    std::string japanese, english;
    for (const SaveNotice& n : notices) {
        japanese += (japanese.empty() ? "" : "\n") + n.japanese;
        english += (english.empty() ? "" : "\n") + n.english;
    }
    WriteByLanguage(saveNoticeText, japanese, english);
    if (saveNoticeOkText) saveNoticeOkText->text = "OK";
    if (saveNoticeQuitButton) saveNoticeQuitButton->SetActive(true);
    saveNotice->SetActive(true);
}

void SaveNoticePopup::ShowSaveError(const platform::StoreError& error, std::function<void()> retry) {
    const TextId reason = ReasonOf(error.kind());
    platform::Log::Error(std::string("the game cannot save: ") + std::string(*PlayerText(reason, 1)) + " (" + error.what() + ")");
    errorShown_ = true;
    retry_ = std::move(retry);
    // Nothing plays on by itself until the player has chosen.
    AutoPlay& autoPlay = machine_->autoPlay;
    autoPlay.autoSpinGameNum = 0;
    autoPlay.SetAutoSpins(0);
    if (autoPlay.autoSpinsLabel) autoPlay.autoSpinsLabel->SetActive(false);
    const int language = SaveManager::LoadLanguageType();
    if (auto because = PlayerText(reason, language)) WritePlayerText(saveNoticeText, TextId::SaveNotice, language, {*because});
    if (saveNoticeOkText) saveNoticeOkText->text = "RETRY";
    if (saveNoticeQuitButton) saveNoticeQuitButton->SetActive(true);
    if (saveNotice) saveNotice->SetActive(true);
}

bool SaveNoticePopup::TrySave(const std::function<void()>& write, std::function<void()> retry) {
    try {
        write();
        return true;
    } catch (const platform::StoreError& e) {
        ShowSaveError(e, std::move(retry));
        return false;
    }
}

void SaveNoticePopup::OnClickSaveNoticeOk() {
    if (saveNotice) saveNotice->SetActive(false);
    if (!errorShown_) return;
    errorShown_ = false;
    std::function<void()> retry = std::move(retry_);
    retry_ = nullptr;
    if (retry) {
        // A retry that fails again shows the message again, with itself.
        std::function<void()> again = retry;
        TrySave(retry, std::move(again));
    }
}

void SaveNoticePopup::OnClickSaveNoticeQuit() {
    platform::Log::Info("SlotMachine: the player quit after a failed save");
    if (saveNotice) saveNotice->SetActive(false);
    machine_->engine().Quit();
}
