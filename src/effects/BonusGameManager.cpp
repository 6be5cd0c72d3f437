#include "effects/BonusGameManager.h"

#include "effects/SceneLoaderLink.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "platform/core/Engine.h"
#include "platform/core/LaunchSettings.h"
#include "platform/core/Log.h"
#include "rules/Lottery.h"
#include "rules/LotteryBonusTypes.h"
#include "texts/PlayerTexts.h"

void BonusGameManager::Start() {
    platform::Engine& e = engine();
    const auto* launch = e.Find<platform::LaunchSettings>();
    lottery = launch && launch->seed ? std::make_shared<Lottery>(*launch->seed, e.random()) : std::make_shared<Lottery>();
    lottery->SetSharedRandom(e.random());
    lottery->bonusGameManager = this;
    sceneLoader = FindSceneLoader(e);
    if (auto* session = e.Find<SaveSession>()) lottery->medalJournal = &session->Journal();
    if (platform::GameObject* label = e.FindNamed("ResultText")) showResultText = label->GetComponent<platform::Text>();

    if (SaveManager::LoadDartsScoreResult() <= 0) {
        nothingPending = true;
        platform::Log::Info("BonusGameManager: no darts result waits for a bonus game; nothing is drawn");
        return;
    }
    platform::StoreTransaction draw = SaveManager::Transaction();
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    lottery->LotteryTableSelect();
    lottery->LotteryBounsGameFirstPanel();
    draw.Commit();
}

void BonusGameManager::OnClickLotButton() {
    platform::StoreTransaction draw = SaveManager::Transaction();
    SaveManager::SaveDartsScoreResult(1);
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    lottery->LotteryBounsGameFirstPanel();
    draw.Commit();
    nothingPending = false;
}

void BonusGameManager::OnClickJackpotChanceLotButton() {
    balanceBefore_ = SaveManager::LoadHaveMedalNum();
    lottery->LotteryJackpotChance();
}

void BonusGameManager::SceneLoad() {
    if (sceneLoader) sceneLoader->MoveToScene(kSlotScene);
}

void BonusGameManager::SetShowResult(std::string_view text) {
    showResult = std::string(text);
    Step s;
    s.kind = Step::Kind::Award;
    s.text = showResult;
    s.balanceAfter = SaveManager::LoadHaveMedalNum();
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
    const char* prize = jackpot == static_cast<int>(JACKPOTCHANCE_TYPE::MINI)   ? "MINI"
                        : jackpot == static_cast<int>(JACKPOTCHANCE_TYPE::MEGA) ? "MEGA"
                                                                                : "GIGA";
    const auto text = PlayerText(TextId::BonusJackpotAward, SaveManager::LoadLanguageType(), {prize});
    SetShowResult(text ? *text : showResult);
}

void BonusGameManager::OnBonusPanelDrawn(int tier, int panel, int lotType) {
    Step s;
    s.kind = Step::Kind::Panel;
    s.tier = tier;
    s.panel = panel;
    s.lotType = lotType;
    chain.push_back(std::move(s));
}

void BonusGameManager::OnJackpotChanceDrawn(int jackpot) {
    Step s;
    s.kind = Step::Kind::Jackpot;
    s.lotType = jackpot;
    chain.push_back(std::move(s));
}
