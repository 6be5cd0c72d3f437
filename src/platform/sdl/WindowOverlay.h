#pragma once
// A tool drawn over the game in its window (the developer overlay). The
// window hands it every SDL event before the game sees it, and the game
// gets none of those it keeps; it draws after the scene, just before the
// frame is shown, with the renderer in window pixels.
union SDL_Event;
struct SDL_Renderer;

namespace platform::sdl {

class WindowOverlay {
public:
    virtual ~WindowOverlay() = default;
    // Returns true to keep the event from the game.
    virtual bool HandleEvent(const SDL_Event& event) = 0;
    virtual void Draw(SDL_Renderer* renderer) = 0;
};

}  // namespace platform::sdl
