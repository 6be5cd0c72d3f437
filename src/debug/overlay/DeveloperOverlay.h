#pragma once
// The developer overlay of a development build's window, on Dear ImGui:
// F1 shows and hides it. It shows the frame times with the fixed steps of
// each frame, the scene tree with every object's components and whether
// they run, the live routines by name, the rules object's results of the
// current spin, the last spins of the history and the save file with its
// size. It only reads: nothing it does changes what the game saves.
//
// While shown it keeps the mouse and keys that ImGui wants (a click on one
// of its windows does not reach the game below); F1 never reaches the game.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "debug/DeveloperOverlayModel.h"
#include "platform/sdl/WindowOverlay.h"

class SpinHistory;
namespace platform::sdl {
class SdlRenderBackend;
}  // namespace platform::sdl
struct ImGuiContext;
struct SDL_Window;
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

class DeveloperOverlay final : public platform::sdl::WindowOverlay {
public:
    // `history` may be null (no spin list), `backend` too (no draw figures).
    // The overlay adds its frame time recorder to `engine`; all must outlive it.
    DeveloperOverlay(platform::Engine& engine, SDL_Window* window, SDL_Renderer* renderer,
                     std::filesystem::path saveFile, SpinHistory* history,
                     const platform::sdl::SdlRenderBackend* backend = nullptr);
    ~DeveloperOverlay() override;
    DeveloperOverlay(const DeveloperOverlay&) = delete;
    DeveloperOverlay& operator=(const DeveloperOverlay&) = delete;

    bool HandleEvent(const SDL_Event& event) override;
    void Draw(SDL_Renderer* renderer) override;
    bool shown() const { return shown_; }
    void SetShown(bool shown) { shown_ = shown; }

private:
    void DrawFrames();
    void DrawSceneTree();
    void DrawObject(platform::GameObject& object);
    void DrawRoutines();
    void DrawSpin();
    void DrawHistory();
    void DrawSave();

    platform::Engine& engine_;
    FrameTimeRecorder frames_;
    std::filesystem::path saveFile_;
    SpinHistory* history_;
    const platform::sdl::SdlRenderBackend* backend_;
    ImGuiContext* context_ = nullptr;
    bool shown_ = false;
    // The spin list and file size are read twice a second, not every frame.
    std::vector<std::string> spins_;
    SaveFileFacts save_;
    double nextRead_ = 0;
};
