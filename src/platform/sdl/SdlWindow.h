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
//    Back from full screen the window takes again the size and place it had
//    before, and the stage fills it (the picture and the clicks match the
//    window however often it switches, with or without a window manager).
//  - The window opens at the place WindowStart remembers, fitted fully onto
//    a screen (FitWindowPlace); onPlaceChanged hears its new place half a
//    second after the player has moved or resized it as a window (never for
//    full screen, a maximised or a minimised window).
//  - FrameSeconds() sleeps to the next frame's deadline to hold the engine's
//    target frame rate (60 or 30), never spinning; with vsync honoured the
//    present already waited for the display. It returns the real time since
//    the previous frame, capped at 0.1 s so a stall (window drag) cannot
//    throw game time forward; a late frame moves the deadlines on instead
//    of rushing frames to catch up.
//  - Closing logs the frames shown after the first second: their rate, how
//    many took longer than 16.7 ms and 1 ms of timer jitter, and the longest.
#include <SDL2/SDL_keycode.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AssetLocator.h"
#include "platform/core/EngineSystem.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/RendererChoice.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/sdl/WindowOverlay.h"
#include "platform/sdl/WindowPlace.h"

union SDL_Event;

namespace platform::sdl {

// How the window opens: full screen or not, the place it had as a window
// last time (none: a size that fits the screen, centred), and its icon as
// SVG text (empty: none).
struct WindowStart {
    bool fullScreen = false;
    std::optional<WindowPlace> place;
    std::string_view iconSvg;
    // Where the automatic renderer choice keeps its last check (empty: not
    // kept, every start waits for a check).
    std::filesystem::path rendererCheckFile;
};

class SdlWindow final : public EngineSystem {
public:
    static std::unique_ptr<SdlWindow> Open(const std::string& title, AssetLocator assets,
                                           const std::filesystem::path& fontFile, std::string& error,
                                           RendererChoice choice = RendererChoice::Auto, const WindowStart& start = {});
    ~SdlWindow() override;

    // The usable area of every screen, in SDL's display order (none on the
    // invisible offscreen and dummy drivers).
    static std::vector<ScreenArea> UsableScreens();
    // The window's place as a window: where it is now, or, while it is full
    // screen, where it goes back to.
    WindowPlace windowedPlace() const { return windowed_; }
    std::function<void(const WindowPlace&)> onPlaceChanged;
    // Tells onPlaceChanged of a move or resize still settling (at quitting).
    void KeepPlaceNow();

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
    // The place SDL reports for the window now.
    WindowPlace CurrentPlace() const;
    // Follows the window manager's moves after opening and the player's
    // moves and resizes (see onPlaceChanged).
    void FollowPlace(bool settled = false);
    void SetIcon(std::string_view svg);
    // Full screen without a window manager: the window without its frame
    // over the whole screen it is on (off: back to its place as a window).
    void CoverScreen(bool on);

    WindowPtr window_;
    RendererPtr renderer_;
    std::unique_ptr<SdlRenderBackend> backend_;
    bool software_ = false;
    bool fullScreen_ = false;
    bool managed_ = true;  // a window manager looks after the window
    bool vsync_ = false;  // the renderer presents in step with the display
    std::string rendererName_;
    std::chrono::steady_clock::time_point last_{}, deadline_{};
    // Frame lengths after the first second, for the closing log line: how
    // many frames came, how many took longer than a 60 Hz frame (and 1 ms of timer jitter), the longest.
    std::chrono::steady_clock::time_point opened_{};
    long frames_ = 0, lateFrames_ = 0;
    double longestFrame_ = 0, framesSeconds_ = 0;
    WindowOverlay* overlay_ = nullptr;
    // A check run again in the background after a start that decided from
    // the kept one; its answer is kept for the next start.
    std::unique_ptr<RendererProbe> recheck_;
    std::filesystem::path recheckFile_;
    std::string decidedFrom_;  // the renderer and OpenGL names the start went by
    WindowPlace windowed_;
    bool windowedMaximised_ = false;  // maximised when it went full screen
    // Until the window manager has framed the new window: the place asked
    // for, put back once the frame is known (a manager that puts the frame
    // where the window was asked to be would move it down at every start).
    std::optional<WindowPlace> settling_;
    std::chrono::steady_clock::time_point settleFrom_{};
    std::chrono::steady_clock::time_point placeChangedAt_{};
    bool placeChanged_ = false;
};

}  // namespace platform::sdl
