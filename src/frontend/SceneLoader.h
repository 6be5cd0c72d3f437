#pragma once
// The scene loader ("GameLoadComponent"): every move between the game's
// scenes goes through it. A move covers the screen with the loading panel
// "LoadingCanvas/LoadPanel_black", builds the next scene in the background
// with its activation held back, waits until it is ready, waits one more
// second of game time and then lets it replace the current scene (whose
// objects, the panel among them, go with it).
//
// Using it from a component of any scene that has one:
//
//   loader = FindObject("GameLoadComponent")->GetComponent<SceneLoader>();
//   loader->MoveToScene("game");          // panel, load, one second, switch
//
// or, the long way the per-scene components take:
//
//   loader->VisibleNowLoading();
//   StartRoutine(loader->loading("game"), "move to game");
//
// Contract (beyond SceneLoaderLink's):
//  - The panel is a full-screen press target on top of everything, so no tap
//    reaches the scene beneath it while a move runs.
//  - MoveToScene runs the loading routine on the loader itself, whose object
//    stays active until the scene goes: a routine of a caller that is hidden
//    meanwhile would stop and leave the built scene held back for good.
//  - loading() of a scene the program does not have logs, hides the panel
//    again and ends; it never throws out of the frame.
//  - When its scene starts the loader hides both indicators and switches
//    the game's diagnostic log off (debug and info lines; warnings and
//    errors stay).
#include <string>
#include <string_view>

#include "effects/SceneLoaderLink.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
}

class SceneLoader : public platform::Cloneable<SceneLoader>, public SceneLoaderLink {
public:
    static constexpr std::string_view kObjectName = "GameLoadComponent";
    static constexpr std::string_view kPanelPath = "LoadingCanvas/LoadPanel_black";
    static constexpr std::string_view kIndicatorPath = "LoadingCanvas/LoadPanel_ui";
    // Game time the panel stays up once the next scene is ready.
    static constexpr double kHoldSeconds = 1.0;

    // The full-screen loading panel and the small indicator; found by their
    // paths when the loader wakes unless set in the scene.
    platform::ObjectHandle<platform::GameObject> SceneLoadingUI;
    platform::ObjectHandle<platform::GameObject> SimpleLoading;

    void Awake() override;
    void Start() override;

    void VisibleNowLoading();
    void InvisibleNowLoading();
    void VisibleSimpleNowLoading();
    void InvisibleSimpleNowLoading();

    // The loading routine for `gameScene`; the caller starts it as a routine.
    platform::Routine loading(std::string gameScene);

    bool MoveToScene(std::string_view scene) override;
    bool IsMoving() const override { return moving_; }
    void SceneLoadBonus() override;

    // The scene of the running move ("" when none).
    const std::string& movingTo() const { return movingTo_; }

    // The loader of the current scene, or null (with no log line).
    static SceneLoader* Find(platform::Engine& engine);

private:
    bool moving_ = false;
    std::string movingTo_;
};
