// MachinePopups: the rating prompt and its thanks, back home and not
// enough medals.
#include "controller/MachinePopups.h"

#include <string>

#include "controller/GameLinks.h"
#include "controller/HandedObjects.h"
#include "controller/SlotMachine.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/LinkOpener.h"
#include "texts/LanguageText.h"

namespace {
// Does nothing on null, so the popups below need no check of their own in a scene that lacks some
// objects.
void Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
// Tests the whole hierarchy: a popup that is active itself but sits under an inactive parent does
// not count as shown.
bool Shown(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
}  // namespace

// ---- scene objects ------------------------------------------------------------------

void MachinePopups::FindObjects() {
    auto& e = machine_->engine();
    handed::Find(e, notEnoughMedal, "NotEnoughMedal");
    handed::Find(e, notEnoughMedaTextl, "NotEnoughMedal/Text");
    handed::Find(e, backHome, "BackHome");
    handed::Find(e, backHomeText, "BackHome/Text");
    handed::Find(e, evaluation, "evaluation");
    for (int i = 0; i < 5; ++i) {
        // Object names count from 1 and the array from 0: index 0 is evaluation/Star1 and index 4
        // is evaluation/Star5.
        handed::Find(e, EvaluationStar[static_cast<std::size_t>(i)], "evaluation/Star" + std::to_string(i + 1));
    }
    handed::Find(e, evaluationOkButton, "evaluationOkButton");
    handed::Find(e, evaluationThanks, "evaluationThanks");
    handed::Find(e, evaluationText, "evaluation/Text");
    handed::Find(e, evaluationThanksText, "evaluationThanks/Text");
    for (platform::GameObject* o : {evaluation, evaluationThanks, evaluationOkButton, notEnoughMedal, backHome}) Show(o, false);
}

bool MachinePopups::AnyShown() const {
    return Shown(evaluation) || Shown(evaluationThanks) || Shown(notEnoughMedal) || Shown(backHome);
}

// ---- rating prompt ---------------------------------------------------------------

void MachinePopups::OnclickEvaluation(platform::Text* text) {
    WritePlayerText(text, TextId::RatePrompt);
}

// The two calls split the row at the chosen star. With num 2, OnClickTrueStar puts out stars 3 and
// 4 and stores 2, then the loop lights 0, 1 and 2, so choosing a lower star after a higher one
// shrinks the row.
void MachinePopups::OnClickStar(int num) {
    OnClickTrueStar(num);
    for (int i = 0; i <= num && i < 5; ++i) Show(EvaluationStar[static_cast<std::size_t>(i)], true);
    ShowEvaluationOkButton(true);
}

void MachinePopups::OnClickTrueStar(int num) {
    if (num < 0 || num > 4) {
        platform::Log::Warning("MachinePopups::OnClickTrueStar: star " + std::to_string(num) + " is outside 0-4; ignored");
        return;
    }
    // Only the stars above num are touched here; lighting the rest is left to OnClickStar. With
    // num 4 the loop has nothing to do.
    for (int i = num + 1; i < 5; ++i) Show(EvaluationStar[static_cast<std::size_t>(i)], false);
    evaluationStarNum = num;
}

void MachinePopups::ShowEvaluationOkButton(bool isOn) { Show(evaluationOkButton, isOn); }

// The flag is the state wanted, so true opens the prompt. Closing also hides OK, which OnClickStar
// shows again once a star is chosen.
void MachinePopups::CloseEvaluation(bool isOn) {
    if (isOn) OnclickEvaluation(evaluationText);
    Show(evaluation, isOn);
    if (!isOn) ShowEvaluationOkButton(false);
}

void MachinePopups::OnClickCloseEvaluation(bool isOn) {
    machine_->ShowInterstitial();
    machine_->ShowBanner(false);
    CloseEvaluation(isOn);
}

// Reads the star stored by OnClickTrueStar, so it must run after a choice; the field keeps its
// value afterwards.
void MachinePopups::OnClickCloseEvaluationOkButton() {
    SendAnalyticsDataAtGoal(evaluationStarNum);
    ShowEvaluationOkButton(false);
    SaveManager::SaveEvaluationShowStore();
    // The star is zero-based: 3 and 4 are four and five stars, while 2, three stars, skips the
    // store page.
    if (evaluationStarNum > 2) {
        const auto* links = machine_->engine().Find<GameLinks>();
        auto* opener = machine_->engine().Find<platform::LinkOpener>();
        if (!links || links->storePage.empty()) {
            platform::Log::Info("MachinePopups: this build has no store page to open for the rating");
        } else if (!opener) {
            platform::Log::Warning("MachinePopups: no link service to open the store page with");
        } else {
            opener->Open(links->storePage);
        }
    }
    // Reached whether or not a page was opened, so each rating ends with the thanks. The stars are
    // put out here because CloseEvaluation leaves them as they are.
    for (auto* star : EvaluationStar) Show(star, false);
    CloseEvaluation(false);
    ShowEvaluationThanks(true);
}

void MachinePopups::SendAnalyticsDataAtGoal(int starNum) {
    auto* analytics = machine_->engine().Find<platform::Analytics>();
    if (!analytics) {
        platform::Log::Debug("MachinePopups: no analytics sink; the rating of " + std::to_string(starNum) + " is not sent");
        return;
    }
    // The value sent is the zero-based index, so a five star rating is reported as 4.
    analytics->SendCustomEvent(kEvaluationEvent, {{std::string(kEvaluationParameter), std::int64_t{starNum}}});
}

void MachinePopups::ShowEvaluationThanks(bool isOn) {
    if (isOn) OnclickEvaluationThanks(evaluationThanksText);
    Show(evaluationThanks, isOn);
}

void MachinePopups::OnclickEvaluationThanks(platform::Text* text) {
    WritePlayerText(text, TextId::RateThanks);
}

// The interstitial is requested here, when the player leaves the thanks, and not on the OK press
// before it.
void MachinePopups::OnClickEvaluationThanksReturnButton() {
    ShowEvaluationThanks(false);
    machine_->ShowInterstitial();
    machine_->ShowBanner(false);
}

// ---- other popups -------------------------------------------------------------------

void MachinePopups::ShowNotEnoughMedal(bool isOn) {
    WritePlayerText(notEnoughMedaTextl, TextId::NotEnoughMedals);
    Show(notEnoughMedal, isOn);
    machine_->ShowBanner(isOn);
}

// The banner follows the popup: it is shown with it and hidden when it closes.
void MachinePopups::ShowBackHomePopUp(bool isOn) {
    WritePlayerText(backHomeText, TextId::BackHome);
    Show(backHome, isOn);
    machine_->ShowBanner(isOn);
}
