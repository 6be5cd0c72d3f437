/*
 * Start turns the launch option or the saved setting into an interval and a first due time. Update
 * compares the unscaled clock with nextAt_ and calls Show, which writes the texts, holds the
 * machine's spins and raises the panel. OnClickContinue undoes this: it hides the panel, moves
 * nextAt_ ahead and releases the spins.
 */
#include "frontend/RealityCheck.h"

#include <cmath>
#include <cstdio>
#include <charconv>

#include "controller/SlotMachine.h"
#include "frontend/PlaySessionCard.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "texts/LanguageText.h"

namespace {
constexpr std::string_view kOption = "--reality-check";
}

void RealityCheck::Start() {
    const auto* launch = engine().Find<platform::LaunchSettings>();
    double minutes = 0;
    // A given option wins over the save, also in a headless run; a value of 0 turns the check off.
    if (const std::string* asked = launch ? launch->Option(kOption) : nullptr) {
        // Checked by the program's option parser; read in the C locale.
        std::from_chars(asked->data(), asked->data() + asked->size(), minutes);
    } else if (launch && !launch->headless) {  // a window (tools and tests without launch settings never)
        // A load that throws must not stop the start, so the default interval is used instead.
        try {
            minutes = SaveManager::LoadRealityCheckMinutes();
        } catch (const std::exception&) {
            minutes = SaveManager::REALITY_CHECK_DEFAULT_MINUTES;
        }
    }
    intervalSeconds = minutes > 0 ? minutes * 60.0 : 0.0;
    // Play is counted from the program's start: a session that has already
    // passed a check's time sees the panel when it comes back to the game.
    if (intervalSeconds > 0) {
        const double now = engine().time().unscaledTime();
        // With an interval of 900 and now at 2000, the last passed mark is 1800, so the check is
        // due at once; with now at 100 it is due at 900.
        nextAt_ = std::max(intervalSeconds, std::floor(now / intervalSeconds) * intervalSeconds);
        if (now >= nextAt_) nextAt_ = now;  // due now: shown at the first frame
    }
    if (panel) panel->SetActive(false);
}

bool RealityCheck::IsShown() const { return panel && panel->activeSelf(); }

void RealityCheck::Update() {
    if (intervalSeconds <= 0 || IsShown()) return;
    // The small tolerance lets a clock that falls short of nextAt_ by a rounding error count as
    // due.
    if (engine().time().unscaledTime() + 1e-9 >= nextAt_) Show();
}

void RealityCheck::Show() {
    // Leaves before HoldSpins: with no panel to press CONTINUE on, the hold would stay.
    if (!panel) return;
    const PlaySessionFigures f = PlaySessionCard::FiguresOf(engine());
    const int language = StoredLanguage();
    const std::string net = PlaySessionCard::SignedAmount(f.net(), [](double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", v);
        return std::string(text);
    });
    WritePlayerText(title.Get(), TextId::RealityCheckTitle, language);
    WritePlayerText(body.Get(), TextId::RealityCheckBody, language,
                    {PlaySessionCard::PlayTimeText(f.secondsPlayed), std::to_string(f.spins), net});
    WritePlayerText(continueText.Get(), TextId::RealityCheckContinue, language);
    WritePlayerText(stopAutoText.Get(), TextId::RealityCheckStopAuto, language);
    WritePlayerText(quitText.Get(), TextId::RealityCheckQuit, language);
    if (slotMachine) slotMachine->HoldSpins(true);
    panel->SetActive(true);
}

void RealityCheck::OnClickContinue() {
    if (!IsShown()) return;
    panel->SetActive(false);
    // Whole intervals are added until the due time lies ahead, so missed checks do not queue up:
    // 900 with now at 2000 becomes 2700.
    const double now = engine().time().unscaledTime();
    while (nextAt_ <= now) nextAt_ += intervalSeconds;
    if (slotMachine) slotMachine->HoldSpins(false);
}

void RealityCheck::OnClickStopAutoSpin() {
    // Auto spin is ended before OnClickContinue releases the hold, so it does not resume in
    // between.
    if (slotMachine && slotMachine->autoPlay.autoSpinGameNum > 0) slotMachine->autoPlay.OnClickAutoButton();
    OnClickContinue();
}

void RealityCheck::OnClickQuit() { engine().Quit(); }
