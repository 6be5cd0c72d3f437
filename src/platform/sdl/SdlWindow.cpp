#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/SdlKeys.h"
#include "platform/sdl/SvgRasterizer.h"
#include "platform/sdl/XWindowManager.h"

namespace platform::sdl {
namespace {

WindowPtr CreateGameWindow(const std::string& title, bool fullScreen, const WindowPlace& place, bool placed) {
    // Full screen from the start is a flag of the new window, so the system
    // maps it at the desktop's size at once; the place is where it goes
    // back to as a window.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    const int x = placed ? place.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? place.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    WindowPtr window(SDL_CreateWindow(title.c_str(), x, y, place.width, place.height, flags));
    if (window) SDL_SetWindowMinimumSize(window.get(), std::min(kMinimumWindow, place.width), std::min(kMinimumWindow, place.height));
    return window;
}

// The frame the window manager put around the window is known (false
// without a manager, or before it has framed the window).
bool FrameKnown(SDL_Window* window) {
    int top = 0, left = 0, bottom = 0, right = 0;
    return SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 && (top > 0 || left > 0);
}

// Whether a window manager looks after the windows. SDL's full screen asks
// the manager for it; with none (a bare X server, a kiosk) nothing would
// resize the window while SDL takes it for the screen's size, and the stage
// would be drawn for the screen inside the old window. Only X can be
// without one.
bool WindowsAreManaged() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return !driver || std::string_view(driver) != "x11" || XWindowManagerRuns();
}

constexpr auto kPlaceSettles = std::chrono::milliseconds(500);
constexpr auto kFrameWait = std::chrono::seconds(2);

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* word : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "software renderer", "lavapipe", "swiftshader",
                             "gdi generic"}) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, AssetLocator assets,
                                           const std::filesystem::path& fontFile, std::string& error,
                                           RendererChoice choice, const WindowStart& start) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        error = "the video system did not start";
        return nullptr;
    }
    // With no display SDL falls back to its offscreen or dummy driver: the
    // window would open where nobody sees it. Only take those when asked for
    // by name (SDL_VIDEODRIVER), as tests and capture tools do.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        const char* x = SDL_getenv("DISPLAY");
        const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
        if (x && *x) {
            error = std::string("the display DISPLAY=") + x + " cannot be opened";
        } else if (wayland && *wayland) {
            error = std::string("the display WAYLAND_DISPLAY=") + wayland + " cannot be opened";
        } else {
            error = "DISPLAY and WAYLAND_DISPLAY are not set";
        }
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    const std::vector<ScreenArea> screens = UsableScreens();
    const WindowPlace place =
        FitWindowPlace(start.place, screens, static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight));
    const bool placed = !screens.empty();
    w->managed_ = WindowsAreManaged();
    const bool fullScreen = start.fullScreen && w->managed_;  // else made full screen below
    // SDL's software renderer shows its frames through the system's own
    // window framebuffer (X shared memory), not through an OpenGL texture:
    // on a software OpenGL that path alone doubles the CPU of a frame and
    // loads LLVM. An explicit SDL_FRAMEBUFFER_ACCELERATION still wins.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The automatic choice asks a child process what the accelerated
    // renderer would be, so a software OpenGL never loads in this one. A
    // render driver named through SDL_RENDER_DRIVER is SDL's to pick.
    const char* driverAsked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    const bool probe = choice == RendererChoice::Auto && !(driverAsked && *driverAsked);
    // A check kept from an earlier start on this display decides at once;
    // the check runs again in the background for the next start.
    std::optional<RendererProbe::Answer> kept = probe ? RendererProbe::Load(start.rendererCheckFile) : std::nullopt;
    std::optional<RendererProbe> check;
    if (probe) check.emplace(RendererProbe::Start());  // runs while the window opens
    w->window_ = CreateGameWindow(title, fullScreen, place, placed);
    w->fullScreen_ = start.fullScreen;
    w->windowed_ = place;
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    const char* overrideHint = " (--renderer or DARTSBAR_RENDERER: software or accelerated)";
    std::string why;
    bool accelerated = choice != RendererChoice::Software;
    if (check) {
        RendererProbe::Answer answer;
        if (kept) {
            answer = *kept;
            w->recheck_ = std::make_unique<RendererProbe>(std::move(*check));
            w->recheckFile_ = start.rendererCheckFile;
        } else {
            answer = check->Result(std::chrono::milliseconds(3000));
            RendererProbe::Save(start.rendererCheckFile, answer);
        }
        w->decidedFrom_ = answer.renderer + "\n" + answer.gl;
        if (!answer.answered) {
            why = "the renderer check failed (" + answer.problem + ")";
            accelerated = false;
        } else if (answer.renderer.empty()) {
            why = "this display has no accelerated renderer";
            accelerated = false;
        } else {
            const std::string seen = answer.renderer + (answer.gl.empty() ? "" : " (" + answer.gl + ")");
            if (IsSoftwareRasteriser(answer.gl)) {
                // The same frames cost several times the CPU through a
                // software OpenGL: SDL's own software path draws them.
                why = "the accelerated renderer " + seen + " is a software rasteriser";
                accelerated = false;
            } else {
                why = "the accelerated renderer " + seen + " draws on a GPU";
            }
        }
        if (kept) why += " (as found at an earlier start; checked again in the background)";
    } else if (choice == RendererChoice::Auto) {
        why = std::string("SDL_RENDER_DRIVER asks for ") + driverAsked;
    } else {
        why = std::string("asked for ") + (choice == RendererChoice::Software ? "software" : "accelerated");
        overrideHint = "";
    }
    if (accelerated) {
        w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
        if (!w->renderer_) {
            why += std::string("; it could not be made (") + SDL_GetError() + ")";
        } else {
            SDL_RendererInfo info{};
            SDL_GetRendererInfo(w->renderer_.get(), &info);
            const std::string gl = GlRendererString(info);
            w->rendererName_ = std::string(info.name ? info.name : "?") + (gl.empty() ? "" : " (" + gl + ")");
            w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
            w->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;  // SDL_RENDER_DRIVER may pick it
        }
    }
    if (!w->renderer_) {
        w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
        w->software_ = true;
        w->vsync_ = false;
        w->rendererName_ = "software";
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    Log::Info("Window: drawing with the " + w->rendererName_ + " renderer" + (w->vsync_ ? ", vsync" : "") + ": " + why +
              (w->software_ ? overrideHint : ""));
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_.get(), std::move(assets), fontFile);
    w->backend_->SetPresentOnEndFrame(true);
    w->SetIcon(start.iconSvg);
    w->last_ = std::chrono::steady_clock::now();
    w->opened_ = w->last_;
    w->settleFrom_ = w->last_;
    if (placed && !start.fullScreen) w->settling_ = place;
    if (start.fullScreen && !w->managed_) w->CoverScreen(true);
    if (!w->managed_) Log::Info("Window: no window manager; full screen is a window covering the screen");
    Log::Info("Window: " + std::to_string(place.width) + "x" + std::to_string(place.height) + " at " +
              std::to_string(place.x) + "," + std::to_string(place.y) + " on screen " + std::to_string(place.display + 1) +
              " of " + std::to_string(screens.size()) + (start.fullScreen ? ", full screen" : ""));
    return w;
}

std::vector<ScreenArea> SdlWindow::UsableScreens() {
    std::vector<ScreenArea> screens;
    // The invisible drivers' screens are made up: their windows keep the
    // stage's own size.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen" || driver == "dummy") return screens;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayUsableBounds(i, &r) != 0 && SDL_GetDisplayBounds(i, &r) != 0) continue;
        if (r.w > 0 && r.h > 0) screens.push_back({r.x, r.y, r.w, r.h});
    }
    return screens;
}

void SdlWindow::SetIcon(std::string_view svg) {
    if (svg.empty()) return;
    std::string error;
    SurfacePtr icon = SvgRasterizer::FromMemory(svg, 128, 128, error);
    if (!icon) {
        Log::Warning("Window: the icon is not drawn: " + error);
        return;
    }
    SDL_SetWindowIcon(window_.get(), icon.get());
}

WindowPlace SdlWindow::CurrentPlace() const {
    WindowPlace p;
    SDL_GetWindowPosition(window_.get(), &p.x, &p.y);
    SDL_GetWindowSize(window_.get(), &p.width, &p.height);
    p.display = std::max(0, SDL_GetWindowDisplayIndex(window_.get()));
    return p;
}

void SdlWindow::CoverScreen(bool on) {
    SDL_Window* window = window_.get();
    if (on) {
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) return;
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, screen.x, screen.y);
        SDL_SetWindowSize(window, screen.w, screen.h);
    } else {
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window, windowed_.x, windowed_.y);
    }
}

void SdlWindow::KeepPlaceNow() {
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_WINDOWEVENT, SDL_WINDOWEVENT) > 0) {
        if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) placeChanged_ = true;
    }
    settling_.reset();
    FollowPlace(true);
}

void SdlWindow::FollowPlace(bool settled) {
    const auto now = std::chrono::steady_clock::now();
    if (settling_) {
        const WindowPlace at = CurrentPlace();
        if (at.x == settling_->x && at.y == settling_->y) {
            if (now - settleFrom_ >= kFrameWait) settling_.reset();
        } else if (FrameKnown(window_.get())) {
            // Framed now: the move asks for the window's inside at the place,
            // the frame around it.
            SDL_SetWindowPosition(window_.get(), settling_->x, settling_->y);
            settling_.reset();
        } else if (now - settleFrom_ >= kFrameWait) {
            settling_.reset();
        }
        placeChanged_ = false;  // the manager's moves are not the player's
        return;
    }
    if (!placeChanged_ || (!settled && now - placeChangedAt_ < kPlaceSettles)) return;
    placeChanged_ = false;
    const Uint32 flags = SDL_GetWindowFlags(window_.get());
    if (fullScreen_ || (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)) != 0) return;
    const WindowPlace now_at = CurrentPlace();
    if (now_at == windowed_) return;
    windowed_ = now_at;
    if (onPlaceChanged) onPlaceChanged(windowed_);
}

SdlWindow::~SdlWindow() {
    if (frames_ > 0) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "Window: %ld frames after the first second, %.1f per second, %ld (%.2f %%) longer than 17.7 ms (a 60 Hz frame and 1 ms), "
                      "longest %.1f ms",
                      frames_, frames_ / std::max(framesSeconds_, 1e-9), lateFrames_, 100.0 * lateFrames_ / frames_,
                      longestFrame_ * 1000);
        Log::Info(line);
    }
    if (backend_) {
        const SdlRenderBackend::HeldPixels held = backend_->Held();
        char line[200];
        std::snprintf(line, sizeof line,
                      "Window: the renderer holds %.1f MB of pixels (sprites %.1f, exact-size %.1f, turned %.1f, labels %.1f, "
                      "layer %.1f)",
                      held.total() / 1048576.0, held.sprites / 1048576.0, held.exactSize / 1048576.0, held.turned / 1048576.0,
                      held.labels / 1048576.0, held.layer / 1048576.0);
        Log::Info(line);
    }
    backend_.reset();  // textures before their renderer
}

Vec2 SdlWindow::ToReference(int windowX, int windowY) const {
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_.get(), windowX, windowY, &lx, &ly);
    return LogicalToReference(lx, ly);
}

Vec2 SdlWindow::LogicalToReference(float logicalX, float logicalY) {
    return {logicalX - kReferenceWidth / 2, kReferenceHeight / 2 - logicalY};
}

bool SdlWindow::IsFullScreenKey(SDL_Keycode key, Uint16 modifiers) {
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

bool SdlWindow::SetFullScreen(bool on) {
    if (on == fullScreen_) return true;
    if (on) {
        // Where it goes back to: the window as it is now.
        const Uint32 flags = SDL_GetWindowFlags(window_.get());
        windowedMaximised_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
        if (!windowedMaximised_ && (flags & SDL_WINDOW_MINIMIZED) == 0) windowed_ = CurrentPlace();
        settling_.reset();
    }
    if (!managed_) {
        CoverScreen(on);
    } else if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot switch ") + (on ? "to full screen" : "back to a window") + ": " +
                     SDL_GetError());
        return false;
    } else if (!on && !windowedMaximised_) {
        // SDL can keep the full screen's size as the window's own while the
        // system has put the window back at its old size (its offscreen
        // driver does, and so did X without a manager): the stage would be
        // laid out for the screen and cut off in the window. Asking for the
        // old size and place again makes SDL and the system agree (and the
        // renderer's viewport follows). A window that opened full screen was
        // never framed as a window: its place is put back once it is.
        SDL_SetWindowSize(window_.get(), windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_.get(), windowed_.x, windowed_.y);
        settling_ = windowed_;
        settleFrom_ = std::chrono::steady_clock::now();
    }
    fullScreen_ = on;
    if (onFullScreenChanged) onFullScreenChanged(on);
    return true;
}

void SdlWindow::Handle(Engine& engine, const SDL_Event& e) {
    Input& input = engine.input();
    switch (e.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (IsFullScreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
                if (e.type == SDL_KEYDOWN && !e.key.repeat) SetFullScreen(!fullScreen_);
                break;
            }
            if (e.key.repeat) break;
            if (auto key = KeyFromSdl(e.key.keysym.sym, e.key.keysym.scancode)) input.InjectKey(*key, e.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events too; skip SDL's mouse copies of them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button > SDL_BUTTON_RIGHT) break;
            // The renderer has a logical size, so SDL has already taken
            // the letterbox and the scale out of the event's position.
            input.InjectPointer(e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                                LogicalToReference(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), 0);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            input.InjectPointer(PointerEvent::Kind::Move,
                                LogicalToReference(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), 0);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            // Finger positions come as fractions of the logical viewport
            // (SDL maps them through the letterbox like mouse positions).
            const Vec2 at = LogicalToReference(e.tfinger.x * kReferenceWidth, e.tfinger.y * kReferenceHeight);
            const auto kind = e.type == SDL_FINGERDOWN ? PointerEvent::Kind::Press
                              : e.type == SDL_FINGERUP ? PointerEvent::Kind::Release
                                                       : PointerEvent::Kind::Move;
            input.InjectPointer(kind, at, 1 + static_cast<int>(e.tfinger.fingerId % 1000));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Clear();
            if (onFocusChanged && (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)) {
                onFocusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            }
            if (onMinimizedChanged && (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_RESTORED)) {
                onMinimizedChanged(e.window.event == SDL_WINDOWEVENT_MINIMIZED);
            }
            if (e.window.event == SDL_WINDOWEVENT_MOVED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                placeChanged_ = true;
                placeChangedAt_ = std::chrono::steady_clock::now();
            }
            break;
        default: break;
    }
}

void SdlWindow::Tick(Engine& engine, double, double) {
    if (recheck_ && recheck_->Ready()) {
        const RendererProbe::Answer answer = recheck_->Result(std::chrono::milliseconds(200));
        recheck_.reset();
        if (answer.answered) {
            RendererProbe::Save(recheckFile_, answer);
            if (answer.renderer + "\n" + answer.gl != decidedFrom_) {
                Log::Info("Window: the renderer check now finds " + (answer.renderer.empty() ? "no accelerated renderer" : answer.renderer + " (" + answer.gl + ")") +
                          "; the next start chooses by it");
            }
        }
    }
    if (engine.time().keepScreenAwake()) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (overlay_ && e.type != SDL_QUIT && overlay_->HandleEvent(e)) continue;
        Handle(engine, e);
    }
    FollowPlace();
}

void SdlWindow::SetOverlay(WindowOverlay* overlay) {
    overlay_ = overlay;
    if (!overlay) {
        backend_->SetBeforePresent(nullptr);
        return;
    }
    backend_->SetBeforePresent([this] {
        if (!overlay_) return;
        // The overlay draws in window pixels; the scene's logical size and
        // scale come back for the next frame.
        int w = 0, h = 0;
        SDL_RenderGetLogicalSize(renderer_.get(), &w, &h);
        SDL_RenderSetLogicalSize(renderer_.get(), 0, 0);
        SDL_RenderSetScale(renderer_.get(), 1.0f, 1.0f);
        SDL_RenderSetViewport(renderer_.get(), nullptr);
        overlay_->Draw(renderer_.get());
        SDL_RenderSetLogicalSize(renderer_.get(), w, h);
    });
}

void SdlWindow::RestartFrameClock() {
    last_ = std::chrono::steady_clock::now();
    deadline_ = {};
}

double SdlWindow::FrameSeconds(int targetFrameRate) {
    using Clock = std::chrono::steady_clock;
    if (targetFrameRate > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFrameRate));
        const Clock::time_point now = Clock::now();
        // Deadlines follow each other by the period, so sleeping to them
        // holds the rate without drift; a late frame starts them afresh.
        deadline_ = deadline_ == Clock::time_point{} ? last_ + period : deadline_ + period;
        if (now >= deadline_) {
            deadline_ = now;
        } else {
            // With vsync the present waits for the display: wake a little
            // early so that wait, not the sleep, sets the beat.
            const auto margin = vsync_ ? std::chrono::milliseconds(2) : Clock::duration::zero();
            std::this_thread::sleep_until(deadline_ - margin);
        }
    }
    const Clock::time_point now = Clock::now();
    const double elapsed = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    if (now - opened_ > std::chrono::seconds(1)) {
        ++frames_;
        framesSeconds_ += elapsed;
        // A frame a sixtieth late by more than a millisecond's jitter.
        if (elapsed > 1.0 / 60 + 0.001) ++lateFrames_;
        longestFrame_ = std::max(longestFrame_, elapsed);
    }
    return std::min(elapsed, 0.1);
}

}  // namespace platform::sdl
