#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform::sdl {
namespace {

std::optional<Key> MapKey(SDL_Keycode code, SDL_Scancode scan) {
    if (scan == SDL_SCANCODE_AC_BACK) return Key::Back;
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN: case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        default: break;
    }
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9) return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, AssetLocator assets,
                                           const std::filesystem::path& fontFile, std::string& error) {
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
    w->window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(kReferenceWidth), static_cast<int>(kReferenceHeight),
                                      SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!w->window_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!w->renderer_) {
        Log::Info(std::string("Window: no accelerated renderer (") + SDL_GetError() + "); drawing in software");
        w->renderer_.reset(SDL_CreateRenderer(w->window_.get(), -1, SDL_RENDERER_SOFTWARE));
        w->software_ = true;
    }
    if (!w->renderer_) {
        error = SDL_GetError();
        return nullptr;
    }
    w->backend_ = std::make_unique<SdlRenderBackend>(w->renderer_.get(), std::move(assets), fontFile);
    w->backend_->SetPresentOnEndFrame(true);
    w->lastCounter_ = SDL_GetPerformanceCounter();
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

void SdlWindow::Handle(Engine& engine, const SDL_Event& e) {
    Input& input = engine.input();
    switch (e.type) {
        case SDL_QUIT: engine.Quit(); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (e.key.repeat) break;
            if (auto key = MapKey(e.key.keysym.sym, e.key.keysym.scancode)) input.InjectKey(*key, e.type == SDL_KEYDOWN);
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
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double target = targetFrameRate > 0 ? 1.0 / targetFrameRate : 0.0;
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency;
    if (elapsed < target) {
        // Sleep most of the rest, then spin the last millisecond for an even pace.
        const double rest = target - elapsed;
        if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000.0));
        while ((elapsed = static_cast<double>(SDL_GetPerformanceCounter() - lastCounter_) / frequency) < target) {
        }
    }
    lastCounter_ = SDL_GetPerformanceCounter();
    return std::min(elapsed, 0.1);
}

}  // namespace platform::sdl
