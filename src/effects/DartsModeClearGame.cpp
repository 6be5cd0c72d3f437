/*
 * Plays out the choice of one glass, from the saved card to the saved result and its show. Start
 * finds the animators and the loader and shows the card the store holds. A click passes the stage
 * check, reads the card again, writes the outcome in one transaction and only then starts
 * animations and sounds. The bonus button then hands over to the scene loader.
 */
#include "effects/DartsModeClearGame.h"

#include <string>

#include "effects/SceneLoaderLink.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Graphic.h"
#include "platform/core/Log.h"

namespace {
// Null when either the object or its animator is absent, which is why each trigger below is
// guarded.
platform::Animator* AnimatorOf(platform::Engine& e, const char* path) {
    platform::GameObject* o = e.FindNamed(path);
    return o ? o->GetComponent<platform::Animator>() : nullptr;
}
}  // namespace

void DartsModeClearGame::Start() {
    platform::Engine& e = engine();
    dModeClearGameBgAnim = AnimatorOf(e, "D_mode_clear_game_bg");
    zorayaAnim = AnimatorOf(e, "Zoraya_mot_03");
    // An animator assigned before Start is kept; otherwise the glass's own is used.
    if (!glassAnimator) glassAnimator = GetComponent<platform::Animator>();
    sceneLoader = FindSceneLoader(e);
    card_ = SaveManager::LoadClearGameMedalArray(glassNum);
    ShowCard(card_);
}

// Values other than 0 and 1 leave the current sprite in place. Only the miss art takes the
// artFolder prefix, so bonus must hold the full sprite name.
void DartsModeClearGame::ShowCard(int value) {
    platform::Graphic* g = card ? card->GetComponent<platform::Graphic>() : nullptr;
    if (!g) return;
    if (value == 1) {
        g->SetSpriteName(bonus);
    } else if (value == 0) {
        g->SetSpriteName(artFolder + kCardMissResource);
    }
}

void DartsModeClearGame::OnClickGlass() {
    // The glass game is open only between the end of a ton's throws and the
    // first pick.
    if (SaveManager::LoadDartsModeStage() != SaveManager::DARTS_MODE_STAGE_GLASS_GAME) return;
    const int value = SaveManager::LoadClearGameMedalArray(glassNum);
    ShowCard(value);
    {
        platform::StoreTransaction pick = SaveManager::Transaction();
        int grade = 0;
        if (value == 1) {
            // A hat trick of 120 points gives grade 3; without one, 150 points gives 1 and 151
            // gives 3.
            const bool high = SaveManager::LoadDartsResultHattrick() || SaveManager::LoadDartsPointAll() >= ScoreHighTon;
            if (SaveManager::LoadDartsPointAll() < ScoreLowTon) platform::Log::Info("DARTSGAME_NONE");
            grade = high ? 3 : 1;
            SaveManager::SaveDartsScoreResult(grade);
        } else if (value == 0) {
            SaveManager::DeletDartsScoreResult();
        }
        // Runs for every card value, since the check at the top relies on it to refuse later
        // clicks.
        SaveManager::DeletDartsModeStage();
        // The pick is the cause of the bonus game it wins.
        if (MedalJournal* journal = SaveManager::AttachedJournal()) {
            // The journal is optional; a miss is marked with grade 0.
            JournalDetail detail;
            detail.grade = grade;
            detail.glass = glassNum;
            journal->AppendMark(MedalCause::GlassPick, SaveManager::LoadHaveMedalNum(), detail);
        }
        pick.Commit();
    }
    if (value == 1) {
        if (zorayaAnim) zorayaAnim->SetTrigger("success1");
        if (glassAnimator) glassAnimator->SetTrigger("successTrigger");
        if (successBg) successBg->SetActive(true);
        if (changeBonusModeButton) changeBonusModeButton->SetActive(true);
        if (winSound) winSound->Play();
    } else if (value != 0) {
        if (zorayaAnim) zorayaAnim->SetTrigger("success2");
        if (glassAnimator) glassAnimator->SetTrigger("successTrigger");
    } else {
        if (dModeClearGameBgAnim) dModeClearGameBgAnim->SetTrigger("black_out");
        if (gameBack) gameBack->SetActive(true);
        if (zorayaAnim) zorayaAnim->SetTrigger("miss1");
        if (glassAnimator) glassAnimator->SetTrigger("missTrigger");
        if (missSound) missSound->Play();
    }
}

void DartsModeClearGame::OncliclChangeBonusButton() {
    if (sceneLoader) sceneLoader->SceneLoadBonus();
}
