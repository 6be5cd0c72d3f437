#pragma once
// The game window: an SDL window with the renderer chosen on purpose (see
// RendererChoice; logged with what it draws on), drawn at the 1136 x 640
// reference layout and scaled
// with letterboxing to whatever size the player makes it. As the engine's
// Input-stage system it turns SDL events into engine input: mouse and touch
// to reference coordinates, Escape, Enter, Space, arrows, letters, digits and
// the Android back key (AC_Back); closing the window asks the engine to quit.
//
// Contract:
//  - Open fails (null, with `error`) when no display can be used; the caller
//    says so and points to --headless.
//  - Presents each frame after the scene renderer has drawn it (the backend
//    is told to present at the end of the frame).
//  - F11 or Alt+Enter switches between the window and full screen (the
//    desktop's resolution, the stage letterboxed in it); the key press is
//    the switch's alone (Alt+Enter never reaches the game as Enter).
//    onFullScreenChanged hears every switch, so the program can remember it.
//  - FrameSeconds() sleeps to the next frame's deadline to hold the engine's
//    target frame rate (60 or 30), never spinning; with vsync honoured the
//    present already waited for the display. It returns the real time since
//    the previous frame, capped at 0.1 s so a stall (window drag) cannot
//    throw game time forward; a late frame moves the deadlines on instead
//    of rushing frames to catch up.
#include <SDL2/SDL_keycode.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/AssetLocator.h"
#include "platform/core/EngineSystem.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/WindowOverlay.h"

union SDL_Event;

namespace platform::sdl {

class SdlWindow final : public EngineSystem {
public:
    static std::unique_ptr<SdlWindow> Open(const std::string& title, AssetLocator assets,
                                           const std::filesystem::path& fontFile, std::string& error,
                                           RendererChoice choice = RendererChoice::Auto, bool fullScreen = false);
    ~SdlWindow() override;

    SdlRenderBackend& backend() { return *backend_; }

    bool isFullScreen() const { return fullScreen_; }
    // Switches to full screen or back; false (with a log line) when the
    // system refused, the window staying as it was.
    bool SetFullScreen(bool on);
    std::function<void(bool)> onFullScreenChanged;
    // The window gained (true) or lost the keyboard focus; was minimised
    // (true) or shown again. The program pauses the game on them.
    std::function<void(bool)> onFocusChanged;
    std::function<void(bool)> onMinimizedChanged;
    // Starts the frame clock afresh (after a pause), so the next frame is
    // one frame long rather than the time the game stood still.
    void RestartFrameClock();
    // Whether a key press is the full screen switch (F11, or Enter with Alt).
    static bool IsFullScreenKey(SDL_Keycode key, Uint16 modifiers);
    SDL_Window* handle() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // Whether the renderer is SDL's software one.
    bool isSoftware() const { return software_; }
    // What the window draws with, as logged: "software" or "opengl (llvmpipe ...)".
    const std::string& rendererName() const { return rendererName_; }
    // Puts `overlay` over the game (null removes it); it must outlive its use.
    void SetOverlay(WindowOverlay* overlay);

    void Tick(Engine& engine, double scaledDt, double unscaledDt) override;
    double FrameSeconds(int targetFrameRate);

    // Window pixels to reference units (origin centre, y up), through the
    // letterbox. Exposed for tests of the mapping.
    Vec2 ToReference(int windowX, int windowY) const;
    // Logical pixels (what SDL puts in mouse events once the renderer has a
    // logical size: 0..1136 x 0..640 from the top left) to reference units.
    static Vec2 LogicalToReference(float logicalX, float logicalY);

private:
    SdlWindow() = default;
    void Handle(Engine& engine, const SDL_Event& e);

    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderBackend> backend_;
    bool software_ = false;
    bool fullScreen_ = false;
    bool vsync_ = false;  // the renderer presents in step with the display
    std::string rendererName_;
    std::chrono::steady_clock::time_point last_{}, deadline_{};
    WindowOverlay* overlay_ = nullptr;
};

}  // namespace platform::sdl
