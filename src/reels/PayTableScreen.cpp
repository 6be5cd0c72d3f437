/*
 * Connects the pay table panel with the scene and shows or hides it by moving it. FindInScene has
 * to run first, since the other methods skip whatever handle it has not filled. Opening and
 * closing also switch the spin skip and the win counter's line skip, so these do not react under
 * the panel.
 */
#include "reels/PayTableScreen.h"

#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "reels/PageScrollRect.h"
#include "reels/PayTable.h"
#include "reels/Tile.h"
#include "reels/TotalScoreDigit.h"

void PayTableScreen::FindInScene(const platform::Engine& engine) {
    infoPanel = engine.FindNamed("Canvas_System_UI/InfoPanel");
    if (!infoPanel) return;
    payTable = infoPanel->GetComponentInChildren<PayTable>(true);
    pageScrollRect = infoPanel->GetComponentInChildren<PageScrollRect>(true);
    if (platform::GameObject* score = engine.FindNamed("TotalScore")) totalScoreDigit = score->GetComponent<TotalScoreDigit>();
    if (pageScrollRect && pageScrollRect->content) {
        for (std::size_t i = 0; i < payInfoPanel.size(); ++i) {
            if (platform::GameObject* p = pageScrollRect->content->Find("Page" + std::to_string(i) + "/Picture")) {
                payInfoPanel[i] = p->GetComponent<platform::Image>();
            }
        }
    }
}

void PayTableScreen::InitPayTable(const Tile& cellTemplate) {
    if (!payTable || !payItemTemplate) return;
    // DrawPayTable reads this list, so it is filled first. Each call adds another set of rows, so
    // one call per scene is enough.
    payTable->sprites.assign(cellTemplate.sprites.begin(), cellTemplate.sprites.end());
    payTable->DrawPayTable(*payItemTemplate);
}

void PayTableScreen::ReadyPayTable() {
    if (spinSkipButton) spinSkipButton->SetActive(false);
    if (totalScoreDigit) totalScoreDigit->SetLineSkipAvailable(false);
    if (pageScrollRect) pageScrollRect->SetPageIndexIni();
    // These stay hidden after closing; ClosePayTable does not bring them back.
    for (auto& effect : getMedalEffects) {
        if (effect) effect->SetActive(false);
    }
    if (infoPanel) infoPanel->transform().localPosition = kOpenPosition;
}

void PayTableScreen::ClosePayTable() {
    if (spinSkipButton) spinSkipButton->SetActive(true);
    if (totalScoreDigit) totalScoreDigit->SetLineSkipAvailable(true);
    if (infoPanel) infoPanel->transform().localPosition = kClosedPosition;
}

void PayTableScreen::PayInfoChangeLanguage() {
    const int language = SaveManager::LoadLanguageType();
    if (language != 0 && language != 1) return;
    for (std::size_t i = 0; i < payInfoPanel.size(); ++i) {
        // Each language owns three consecutive entries: language 1 with picture 2 reads entry 5.
        if (payInfoPanel[i]) payInfoPanel[i]->SetSpriteName(payInfoSprite[static_cast<std::size_t>(language) * 3 + i]);
    }
}

bool PayTableScreen::IsOpen() const {
    // The exact float comparison works because opening and closing assign these same constants,
    // with no tween in between.
    return infoPanel && infoPanel->transform().localPosition.y == kOpenPosition.y;
}
