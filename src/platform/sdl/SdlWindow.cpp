#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/sdl/RendererProbe.h"
#include "platform/sdl/SdlKeys.h"

namespace platform::sdl {
namespace {

WindowPtr CreateGameWindow(const std::string& title, bool fullScreen) {
    // Full screen from the start is a flag of the new window, so the system
    // maps it at the desktop's size at once.
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    return WindowPtr(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight), flags));
}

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
                                           RendererChoice choice, bool fullScreen) {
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
        error = "DISPLAY and WAYLAND_DISPLAY are not set";
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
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
    std::optional<RendererProbe> check;
    if (probe) check.emplace(RendererProbe::Start());  // runs while the window opens
    w->window_ = CreateGameWindow(title, fullScreen);
    w->fullScreen_ = fullScreen;
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    const char* overrideHint = " (--renderer or DARTSBAR_RENDERER: software or accelerated)";
    std::string why;
    bool accelerated = choice != RendererChoice::Software;
    if (check) {
        const RendererProbe::Answer answer = check->Result(std::chrono::milliseconds(3000));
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
    w->last_ = std::chrono::steady_clock::now();
    return w;
}

SdlWindow::~SdlWindow() {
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
    if (SDL_SetWindowFullscreen(window_.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning(std::string("Window: cannot switch ") + (on ? "to full screen" : "back to a window") + ": " +
                     SDL_GetError());
        return false;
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
            break;
        default: break;
    }
}

void SdlWindow::Tick(Engine& engine, double, double) {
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
    return std::min(elapsed, 0.1);
}

}  // namespace platform::sdl
