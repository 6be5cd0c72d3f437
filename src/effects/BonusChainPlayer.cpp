/*
 * Presents the steps in manager->chain one after another; the awards are already in the saved
 * balance by then. Start hides the boards and starts Run, which waits a frame, winds the balance
 * label back and hands each step to PlayPanel, PlayJackpot or PlayAward. These share the board,
 * light and banner helpers, and pause through Wait, where hurry_ takes effect. played_ is the
 * index of the step being shown and moves on only when that step has finished.
 */
#include "effects/BonusChainPlayer.h"

#include <algorithm>
#include <cstdio>

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/time/RoutineWaits.h"
#include "rules/LotteryBonusTypes.h"
#include "rules/MoneyRules.h"
#include "texts/LanguageText.h"

namespace {

constexpr int kNoPanel = 255;
// Panels on each tier's board (the second tier's last one is never drawn).
constexpr std::array<int, 3> kPanels{36, 25, 17};
constexpr platform::Color kLampOff{0.35f, 0.3f, 0.32f, 1.0f};
constexpr platform::Color kLampOn{1.0f, 1.0f, 1.0f, 1.0f};

// A text of the show in the stored language (Japanese unless English).
std::string Say(TextId id, std::initializer_list<std::string_view> values = {}) {
    // The result is dereferenced without a check, so the language is first narrowed to 0 or 1,
    // whatever value is stored.
    return *PlayerText(id, StoredLanguage() == 1 ? 1 : 0, values);
}

const char* MultiplierText(int lotType) {
    switch (lotType) {
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x100): return "x100";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x200): return "x200";
        case static_cast<int>(BONUS_GAME_LOT_TYPE::x300): return "x300";
        default: return "";
    }
}

// The cast drops the fraction, so adding 0.5 rounds a non-negative amount to the nearest medal:
// 2499.6 becomes 2500.
std::string MedalsWon(double amount) {
    return Say(TextId::BonusMedalsWon, {GroupedIntText(static_cast<long long>(amount + 0.5))});
}

}  // namespace

void BonusChainPlayer::Start() {
    if (!manager) manager = engine().FindObjectOfType<BonusGameManager>(true);
    for (platform::GameObject* s : stages) {
        if (s) s->SetActive(false);
    }
    if (jackpotBoard) jackpotBoard->SetActive(false);
    if (banner) banner->SetActive(false);
    if (lit) lit->SetActive(false);
    if (returnButton) returnButton->SetActive(false);
    for (platform::Graphic* l : stageLamps) {
        if (l) l->color = kLampOff;
    }
    // This is the balance after the awards; Run winds it back one frame later if the chain holds
    // steps.
    if (medalText) medalText->text = MedalText(SaveManager::LoadHaveMedalNum());
    StartRoutine(Run(), "bonus chain");
}

// Does not end by itself. Once the chain is played out it idles a frame at a time with the return
// button shown, and resumes when more steps are appended.
platform::Routine BonusChainPlayer::Run() {
    // Let the rules draw first (the manager starts in the same pass).
    co_await platform::NextFrame{};
    if (manager && manager->nothingPending && manager->chain.empty()) {
        Banner(Say(TextId::BonusNothingWaiting));
    } else if (medalText && manager && !manager->chain.empty()) {
        // The balance before the awards the show is about to count in.
        double before = SaveManager::LoadHaveMedalNum();
        // Panel and jackpot steps have amount 0, so only awards count. With 10,000 saved and one
        // award of 2,500 the label starts at 7,500, and PlayAward later sets it to 10,000.
        for (const auto& s : manager->chain) before -= s.amount;
        medalText->text = MedalText(before);
    }
    while (true) {
        if (!manager || played_ >= manager->chain.size()) {
            playing_ = false;
            if (returnButton && !returnButton->activeSelf()) returnButton->SetActive(true);
            // Cleared while idle, so a tap made after the show does not speed up steps that are
            // appended later.
            hurry_ = false;
            co_await platform::NextFrame{};
            continue;
        }
        playing_ = true;
        if (returnButton) returnButton->SetActive(false);
        // A copy, because the chain can grow while this routine is suspended, and a reference into
        // the vector would dangle once it reallocates.
        const BonusGameManager::Step step = manager->chain[played_];
        switch (step.kind) {
            case BonusGameManager::Step::Kind::Panel: co_await PlayPanel(step); break;
            case BonusGameManager::Step::Kind::Jackpot: co_await PlayJackpot(step); break;
            case BonusGameManager::Step::Kind::Award: co_await PlayAward(step); break;
        }
        // Counted after the step has played, since PlayAward uses played_ - 1 to find the step
        // before its own.
        ++played_;
    }
}

// hurry_ is read when a pause begins, so a tap shortens the next pause and not the one under way:
// 0.9 s becomes 0.225 s.
platform::Routine BonusChainPlayer::Wait(float seconds) {
    co_await platform::WaitForSeconds(hurry_ ? seconds / 4 : seconds);
}

// Boards count from 1 while the array counts from 0. A value outside 1 to 4 hides them all.
void BonusChainPlayer::ShowBoard(int board) {
    shownBoard_ = board;
    for (int t = 0; t < 3; ++t) {
        if (stages[static_cast<std::size_t>(t)]) stages[static_cast<std::size_t>(t)]->SetActive(board == t + 1);
    }
    if (jackpotBoard) jackpotBoard->SetActive(board == 4);
}

// Gives null for a tier outside 1 to 3 or a negative panel, which LightPanel uses to put the light
// out. Panel 7 is looked up as "Panel07".
platform::GameObject* BonusChainPlayer::PanelOf(int tier, int panel) const {
    platform::GameObject* stage = tier >= 1 && tier <= 3 ? stages[static_cast<std::size_t>(tier - 1)] : nullptr;
    if (!stage || panel < 0) return nullptr;
    char name[16];
    std::snprintf(name, sizeof name, "Panel%02d", panel);
    return stage->FindChild(name);
}

void BonusChainPlayer::LightPanel(int tier, int panel) {
    platform::GameObject* p = PanelOf(tier, panel);
    // Set before the check on lit, so LitPanel still reports the panel in a scene without a light
    // object.
    litPanel_ = p ? panel : -1;
    if (!lit) return;
    lit->SetActive(p != nullptr);
    if (p) lit->transform().SetPosition(p->transform().position());
}

platform::Routine BonusChainPlayer::PlayPanel(BonusGameManager::Step step) {
    if (step.tier == 1) {
        // A new chain starts on the first tier with every lamp out.
        reachedTier_ = 0;
        for (platform::Graphic* l : stageLamps) {
            if (l) l->color = kLampOff;
        }
    }
    reachedTier_ = std::max(reachedTier_, step.tier);
    if (step.tier >= 1 && step.tier <= 3 && stageLamps[static_cast<std::size_t>(step.tier - 1)]) {
        stageLamps[static_cast<std::size_t>(step.tier - 1)]->color = kLampOn;
    }
    ShowBoard(step.tier);
    // The light stays out while the banner announces the stage.
    LightPanel(step.tier, -1);
    Banner(Say(TextId::BonusStage, {std::to_string(step.tier)}));
    co_await Wait(0.9f);
    HideBanner();

    // The light runs one lap and on to the panel drawn, slowing at the end.
    const int panels = kPanels[static_cast<std::size_t>(std::clamp(step.tier, 1, 3) - 1)];
    // Besides 255, a negative index or one past the tier's board counts as no prize: on the third
    // tier, with 17 panels, that is 17 and up.
    const bool none = step.panel == kNoPanel || step.panel < 0 || step.panel >= std::max(panels, 1);
    const int target = none ? panels : step.panel;
    // Panel 5 of 36 takes 41 hops, and 41 % 36 ends on 5. Without a prize it is 72 hops, two full
    // laps, and the last hop puts the light out instead of returning to panel 0.
    const int hops = panels + target;
    for (int h = 0; h <= hops; ++h) {
        LightPanel(step.tier, none && h == hops ? -1 : h % std::max(panels, 1));
        Play(tickSound);
        const int left = hops - h;
        // The last ten hops slow down evenly, from 0.035 s with ten left to 0.335 s on the final
        // one.
        co_await Wait(left > 10 ? 0.035f : 0.035f + 0.03f * static_cast<float>(10 - left));
    }
    if (none) {
        Play(missSound);
        Banner(Say(TextId::BonusNoPrize));
        co_await Wait(1.3f);
        HideBanner();
        co_return;
    }
    Play(stopSound);
    // The drawn panel flashes three times; with "reduce flashing" on, no
    // faster than three flashes a second.
    const bool gentle = SaveManager::LoadReduceFlashing();
    for (int flash = 0; flash < 3; ++flash) {
        if (lit) lit->SetActive(false);
        co_await Wait(gentle ? 0.17f : 0.1f);
        if (lit) lit->SetActive(true);
        co_await Wait(gentle ? 0.17f : 0.12f);
    }
    // NEXT only announces the move; the following step in the chain brings up the next board. A
    // multiplier needs nothing here, as its own award step shows the win.
    if (step.lotType == static_cast<int>(BONUS_GAME_LOT_TYPE::NEXT)) {
        Play(nextSound);
        Banner(step.tier == 3 ? Say(TextId::BonusJackpotChance) : Say(TextId::BonusNextStage));
        co_await Wait(1.2f);
        HideBanner();
    }
}

platform::Routine BonusChainPlayer::PlayJackpot(BonusGameManager::Step step) {
    ShowBoard(4);
    LightPanel(0, -1);
    // The lamps light in turn, with a dark step after GIGA, and the light
    // slows onto the prize (or the dark step when there is none). Each lamp
    // lights once every four hops; with "reduce flashing" on, a hop lasts
    // long enough that no lamp flashes more than three times a second.
    const int stop = step.lotType >= 1 && step.lotType <= 3 ? step.lotType - 1 : 3;
    // Three rounds of four positions, then on to the stop. Type 2 gives stop 1 and 13 hops, and 13
    // % 4 lights lamp 1. With stop 3 the last hop is 15, which matches no lamp, so all end dark.
    const int hops = 4 * 3 + stop;
    const float shortestHop = SaveManager::LoadReduceFlashing() ? 0.1f : 0.08f;
    for (int h = 0; h <= hops; ++h) {
        for (int l = 0; l < 3; ++l) {
            if (jackpotLamps[static_cast<std::size_t>(l)]) {
                jackpotLamps[static_cast<std::size_t>(l)]->color = h % 4 == l ? kLampOn : kLampOff;
            }
        }
        Play(tickSound);
        const int left = hops - h;
        // With six hops left the pause is at its shortest, and it grows to 0.5 s on the last. The
        // max keeps the slowing hops from falling below shortestHop.
        co_await Wait(left > 6 ? shortestHop : std::max(shortestHop, 0.08f + 0.07f * static_cast<float>(6 - left)));
    }
    if (stop == 3) {
        Play(missSound);
        Banner(Say(TextId::BonusNoJackpot));
        co_await Wait(1.5f);
        HideBanner();
    }
}

// An award does not say what it was for, so the step before it decides: after a panel it is a
// multiplier win, otherwise the jackpot.
platform::Routine BonusChainPlayer::PlayAward(BonusGameManager::Step step) {
    const BonusGameManager::Step* panel = nullptr;
    if (manager && played_ > 0) {
        const auto& before = manager->chain[played_ - 1];
        if (before.kind == BonusGameManager::Step::Kind::Panel) panel = &before;
    }
    std::string headline;
    if (panel) {
        headline = Say(TextId::BonusMultiplierWin, {MultiplierText(panel->lotType)});
    } else {
        headline = Say(TextId::BonusJackpot);
    }
    Play(panel ? awardSound : jackpotSound);
    if (manager && manager->showResultText) manager->showResultText->text = step.text;
    // Takes the balance recorded with the award rather than adding to the label, so no rounding
    // can build up.
    if (medalText) medalText->text = MedalText(step.balanceAfter);
    Banner(headline + "\n" + MedalsWon(step.amount));
    co_await Wait(2.0f);
    HideBanner();
}

void BonusChainPlayer::Banner(const std::string& text) {
    if (bannerText) bannerText->text = text;
    if (banner) banner->SetActive(true);
}

void BonusChainPlayer::HideBanner() {
    if (banner) banner->SetActive(false);
}
