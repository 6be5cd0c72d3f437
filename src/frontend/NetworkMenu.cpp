/*
 * Runs the title's start menu: it sets the play mode, opens and closes the notice and caution
 * windows, and passes START on to the scene's load component. The close buttons meet in Close,
 * which checks the pointers and starts windowDeleteAction as a routine. The animator's speed
 * parameter doubles as the mark of a close in progress.
 */
#include "frontend/NetworkMenu.h"

#include <string>

#include "frontend/SceneLoad_game.h"
#include "frontend/SceneLoader.h"
#include "persistence/SaveManager.h"
#include "platform/core/Log.h"
#include "reels/WaitForAnimation.h"

using namespace platform;

void NetworkMenu::Start() {
    loadControll = SceneLoader::Find(engine());
    SaveManager::SaveGamePlayMode(SaveManager::GAMEPLAY_MODE_TYPE::OFFLINE);
    // Only a player with medals from a build before the account change sees
    // the caution, once: the build number is recorded right after.
    if (Ver1030UserCautionWindow) {
        Ver1030UserCautionWindow->SetActive(false);
        // The stored number must be read before the save below overwrites it. With saved medals,
        // 1099 shows the window and 1100 does not.
        if (SaveManager::IsMedalSaveExist() && SaveManager::LoadBeforeClientVersion() < kCautionBelowVersion) {
            Ver1030UserCautionWindow->SetActive(true);
        }
    }
    SaveManager::SaveBeforeClientVersion(SaveManager::CLIENT_VERSION);
}

void NetworkMenu::StartMenuActive() {
    if (TermsWindow) TermsWindow->SetActive(true);
}

void NetworkMenu::TermsReturnPush() { Close(TermsWindowAnim, TermsWindow, "notice"); }

void NetworkMenu::Ver1030UserCautionOKPush() {
    Close(Ver1030UserCautionWindowAnim, Ver1030UserCautionWindow, "caution");
}

void NetworkMenu::Close(Animator* anim, GameObject* window, const char* what) {
    if (!anim || !window) {
        Log::Warning(std::string("NetworkMenu: the ") + what + " window or its animator is not in this scene");
        return;
    }
    if (!window->activeInHierarchy()) return;  // nothing open to close
    StartRoutine(windowDeleteAction(*anim, *window), std::string("close the ") + what + " window");
}

void NetworkMenu::gameModeOfflinePush() {
    // Stored ahead of the check, so the mode is saved even when no move can start.
    SaveManager::SaveGamePlayMode(SaveManager::GAMEPLAY_MODE_TYPE::OFFLINE);
    if (!sceneGame) {
        Log::Warning("NetworkMenu: no SceneLoad_game in this scene; START cannot reach the game");
        return;
    }
    sceneGame->SceneLoad();
}

Routine NetworkMenu::windowDeleteAction(Animator& anim, GameObject& window) {
    // The window may be destroyed during the wait, so after it only these handles are used, not
    // the references.
    ObjectHandle<Animator> animator(anim);
    ObjectHandle<GameObject> target(window);
    if (anim.GetFloat(kSpeedParameter) == -1.0f) co_return;  // a close is running
    anim.SetFloat(kSpeedParameter, -1.0f);
    const AnimatorStateInfo info = anim.GetCurrentAnimatorStateInfo(0);
    // A finished open animation holds past its end: play it back from there.
    if (info.normalizedTime >= 1.0f) anim.Play(info.fullPathHash, 0, 1.0f);
    co_await WaitForAnimation(anim, 0, 0.0f);
    // Left at -1, the parameter would make the guard above refuse the next close.
    if (Animator* a = animator.Get()) a->SetFloat(kSpeedParameter, 1.0f);
    if (GameObject* w = target.Get()) w->SetActive(false);
}
