#pragma once
// The scene loader of a scene (the component on "GameLoadComponent") as the
// game's components use it to move to another scene. Every scene that starts
// a move has one; the front end's SceneLoader implements it. Look it up when
// your scene starts, as any link:
//
//   for (Component* c : engine.FindObject("GameLoadComponent", true)->Components())
//       if (auto* l = dynamic_cast<SceneLoaderLink*>(c)) loader = l;
//   ...
//   loader->MoveToScene("bonus");
//
// Contract:
//  - MoveToScene shows the full-screen loading panel at once (it takes every
//    tap meant for the screen beneath it), builds the scene in the
//    background, and lets it replace the current one one second of game time
//    after it is ready, however fast it loaded. The move cannot be cancelled.
//  - A scene the program does not have, or a second move while one runs, is
//    refused: false, one log line, nothing shown, the current scene goes on.
//    Scenes are known by the names the program registered ("title",
//    "option", "game", "bonus", "Darts_mode_game", "test", ...).
#include <string_view>

namespace platform {
class Engine;
}

class SceneLoaderLink {
public:
    virtual ~SceneLoaderLink() = default;
    // True when the move started (see the contract above).
    virtual bool MoveToScene(std::string_view scene) = 0;
    // From a started move until its scene replaces this one.
    virtual bool IsMoving() const = 0;
    // The move to the bonus game "bonus" (the darts clear game's button).
    virtual void SceneLoadBonus() = 0;
};

// The loader on "GameLoadComponent" (a scene without one is logged once as a
// missed lookup), or null.
SceneLoaderLink* FindSceneLoader(const platform::Engine& engine);
