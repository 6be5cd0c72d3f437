/*
 * Creates one hidden picture per winning line and runs a coroutine that switches them on in turn.
 * ShowPayLine builds the pictures and starts Cycle; Cycle either wraps round or starts
 * EndAfterDelay, which presses the win counter's skip and clears isShowLine so the loop ends. The
 * picture indices are reset only by HidePayLine, so it has to run between two displays.
 */
#include "reels/PayLine.h"

#include <cstdio>

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRegistry.h"
#include "reels/TotalScoreDigit.h"
#include "rules/Lottery.h"

std::string PayLine::MaterialName(int lineNumber) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", lineNumber);  // digits only: no locale involved
    return std::string("Line/PayLine") + digits;
}

void PayLine::FindPartners() {
    if (!slotMachine) slotMachine = FindWinPresentationLink(engine());
    if (slotMachine && slotMachine->GetLottery()) lottery = slotMachine->GetLottery();
    if (!totalScoreDigit) {
        if (platform::GameObject* o = engine().FindNamed("TotalScore")) {
            totalScoreDigit = o->GetComponent<TotalScoreDigit>();
        }
    }
}

bool PayLine::MaterialExists(const std::string& name) const {
    // Without a sprite registry (logic runs) every listed picture counts.
    platform::SpriteRegistry* sprites = engine().Find<platform::SpriteRegistry>();
    return !sprites || sprites->Find(name) != nullptr;
}

void PayLine::ShowPayLine(bool unattended) {
    if (isShowLine) return;
    cycleSeconds_ = unattended ? kUnattendedCycleSeconds : kCycleSeconds;
    endDelaySeconds_ = unattended ? kUnattendedEndDelaySeconds : kEndDelaySeconds;
    FindPartners();
    payLineImage.clear();
    if (lottery && lineTemplate && payLineObj) {
        for (int line : lottery->bingoList) {
            // Set inside the loop on purpose: with an empty bingoList it stays false, Cycle ends
            // at once, and the win counter can tell that no display opened.
            isShowLine = true;
            platform::GameObject& picture = engine().Instantiate(*lineTemplate, payLineObj.Get());
            picture.transform().localPosition = {};
            picture.transform().localRotation = {};
            picture.transform().localScale = platform::Vec3::One();
            platform::Image* image = picture.GetComponent<platform::Image>();
            payLineImage.emplace_back(image);
            // Line numbers in bingoList count from zero, so entry 0 shows "Line/PayLine01".
            const std::string material = MaterialName(line + 1);
            if (image && MaterialExists(material)) image->SetSpriteName(material);
            picture.SetActive(false);
        }
    }
    if (!isActiveAndEnabled()) return;
    StopRoutine(cycle_);
    endScheduled_ = false;
    cycle_ = StartRoutine(Cycle(), "PayLine.Cycle");
}

// Asked again at the end of each round, so auto spin switched on during manual cycling takes
// effect once the last picture is reached.
bool PayLine::ContinuesByItself() const {
    if (lottery && lottery->totalFreeSpins > 0) return true;
    if (slotMachine && slotMachine->GetAutoSpinGameNum() > 0) return true;
    return SaveManager::AttachedStore() && SaveManager::LoadGetFreeSpinGame();
}

platform::Routine PayLine::Cycle() {
    while (isShowLine) {
        platform::GameObject* parent = payLineTrans ? payLineTrans.Get() : payLineObj.Get();
        const int n = parent ? static_cast<int>(parent->childCount()) : 0;
        if (showLineCount < n) {
            // Hiding comes before showing because both indices are 0 on the first pass; the other
            // order would switch the first picture off again.
            if (befoerShowLineCount < n) parent->GetChild(static_cast<std::size_t>(befoerShowLineCount))->SetActive(false);
            parent->GetChild(static_cast<std::size_t>(showLineCount))->SetActive(true);
            befoerShowLineCount = showLineCount;
            ++showLineCount;
        }
        // With three pictures the third pass raises the index to 3 and decides here at once, yet
        // the last picture still gets its full time because the wait follows.
        if (showLineCount >= n) {
            if (ContinuesByItself()) {
                // The loop keeps passing here until the end routine clears isShowLine; the flag
                // keeps those passes from starting a second end.
                if (!endScheduled_) {
                    endScheduled_ = true;
                    end_ = StartRoutine(EndAfterDelay(), "PayLine.End");
                }
            } else {
                showLineCount = 0;
            }
        }
        co_await platform::WaitForSeconds(cycleSeconds_);
    }
}

platform::Routine PayLine::EndAfterDelay() {
    co_await platform::WaitForSeconds(endDelaySeconds_);
    if (totalScoreDigit) totalScoreDigit->OnClicLineSkipButton();
    isShowLine = false;
}

void PayLine::HidePayLine() {
    isShowLine = false;
    showLineCount = 0;
    befoerShowLineCount = 0;
    StopRoutine(cycle_);
    StopRoutine(end_);
    endScheduled_ = false;
    platform::GameObject* parent = payLineTrans ? payLineTrans.Get() : payLineObj.Get();
    if (parent) {
        for (platform::GameObject* child : parent->Children()) engine().DestroyImmediate(*child);
    }
    payLineImage.clear();
}
