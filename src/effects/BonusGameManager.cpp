/*
 * Draws a bonus chain with the scene's own Lottery and turns the result into the steps of `chain`.
 * Start connects the Lottery to the engine's random source, the save store and the medal journal,
 * then draws if a darts result is pending; the two button handlers draw again on the same object.
 * Draws go through Draw, which has TakeDrawnSteps append what the rules recorded. Award amounts
 * are the change in the saved balance since balanceBefore_, so that field must be loaded before a
 * draw.
 */
#include "effects/BonusGameManager.h"

#include "effects/SceneLoaderLink.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "persistence/SaveStore.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/LotteryBonusTypes.h"
#include "texts/PlayerTexts.h"

// Runs one draw of the rules and takes the steps it drew, also those drawn
// before a failure (the chain shows what was drawn, as it happened).
template <class DrawFn>
void BonusGameManager::Draw(DrawFn draw) {
    try {
        draw();
    } catch (...) {
        TakeDrawnSteps();
        // Rethrown so that a caller with a transaction does not reach its Commit after a failed
        // draw.
        throw;
    }
    TakeDrawnSteps();
}

void BonusGameManager::Start() {
    platform::Engine& e = engine();
    const auto* launch = e.Find<platform::LaunchSettings>();
    lottery = launch && launch->seed ? std::make_shared<Lottery>(*launch->seed, e.random()) : std::make_shared<Lottery>();
    lottery->SetSharedRandom(e.random());
    lottery->saves = e.Find<SaveStore>();
    sceneLoader = FindSceneLoader(e);
    if (auto* session = e.Find<SaveSession>()) lottery->medalJournal = &session->Journal();
    if (platform::GameObject* label = e.FindNamed("ResultText")) showResultText = label->GetComponent<platform::Text>();

    if (SaveManager::LoadDartsScoreResult() <= 0) {
        nothingPending = true;
        platform::Log::Info("BonusGameManager: no darts result waits for a bonus game; nothing is drawn");
        return;
    }
    platform::StoreTransaction draw = SaveManager::Transaction();
    // Both values are read before the rules run: the balance is the base for the award's amount,
    // and the grade is passed on again by later button draws.
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    tablesGrade_ = SaveManager::LoadDartsScoreResult();
    lottery->LotteryTableSelect();
    lottery->BeginBonusDraw(tablesGrade_, false);
    Draw([&] { lottery->LotteryBounsGameFirstPanel(); });
    draw.Commit();
}

void BonusGameManager::OnClickLotButton() {
    platform::StoreTransaction draw = SaveManager::Transaction();
    SaveManager::SaveDartsScoreResult(1);
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    lottery->BeginBonusDraw(tablesGrade_, false);  // on the tables the game selected
    Draw([&] { lottery->LotteryBounsGameFirstPanel(); });
    draw.Commit();
    // Reached only after the commit, so a draw that throws leaves the flag as it was.
    nothingPending = false;
}

void BonusGameManager::OnClickJackpotChanceLotButton() {
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    lottery->BeginBonusDraw(tablesGrade_, true);
    Draw([&] { lottery->LotteryJackpotChance(); });
}

void BonusGameManager::SceneLoad() {
    if (sceneLoader) sceneLoader->MoveToScene(kSlotScene);
}

void BonusGameManager::SetShowResult(std::string_view text) {
    // Goes through a temporary string because `text` may be a view of showResult itself, when an
    // award has no sentence in the stored language.
    showResult = std::string(text);
    Step s;
    s.kind = Step::Kind::Award;
    s.text = showResult;
    s.balanceAfter = SaveManager::LoadHaveMedalNum();
    // From 10,000 to 12,500 the amount is 2,500, and 12,500 becomes the next base. This counts on
    // one award per draw at most, because the balance is read after the whole draw.
    s.amount = s.balanceAfter - balanceBefore_;
    balanceBefore_ = s.balanceAfter;
    chain.push_back(std::move(s));
}

void BonusGameManager::OnPanelAwarded(int tier, int multiplier) {
    const auto text = PlayerText(TextId::BonusPanelAward, SaveManager::LoadLanguageType(),
                                 {std::to_string(tier), std::to_string(multiplier)});
    SetShowResult(text ? *text : showResult);
}

void BonusGameManager::OnJackpotAwarded(int jackpot) {
    // Any value other than MINI and MEGA reads as GIGA, so this must be called only for a prize
    // that was won.
    const char* prize = jackpot == static_cast<int>(JACKPOTCHANCE_TYPE::MINI)   ? "MINI"
                        : jackpot == static_cast<int>(JACKPOTCHANCE_TYPE::MEGA) ? "MEGA"
                                                                                : "GIGA";
    const auto text = PlayerText(TextId::BonusJackpotAward, SaveManager::LoadLanguageType(), {prize});
    SetShowResult(text ? *text : showResult);
}

void BonusGameManager::TakeDrawnSteps() {
    // The drawn order is kept, because BonusChainPlayer looks at the step before an award to tell
    // a multiplier win from a jackpot.
    for (const BonusChainStep& drawn : lottery->TakeBonusChain()) {
        switch (drawn.kind) {
            case BonusChainStep::Kind::Panel: {
                Step s;
                s.kind = Step::Kind::Panel;
                s.tier = drawn.tier;
                s.panel = drawn.panel;
                s.lotType = drawn.lotType;
                chain.push_back(std::move(s));
                break;
            }
            case BonusChainStep::Kind::Jackpot: {
                Step s;
                s.kind = Step::Kind::Jackpot;
                s.lotType = drawn.lotType;
                chain.push_back(std::move(s));
                break;
            }
            case BonusChainStep::Kind::PanelAward: OnPanelAwarded(drawn.tier, drawn.multiplier); break;
            case BonusChainStep::Kind::JackpotAward: OnJackpotAwarded(drawn.lotType); break;
        }
    }
}
