// The game program; everything it does is in app/lib (Program.h) so tests
// can drive it without starting a process. A development build's window
// gets the developer overlay (F1) when Dear ImGui was found at configure
// time.
#include <iostream>

#include "Program.h"

#if DARTSBAR_DEVELOPMENT_BUILD && DARTSBAR_OVERLAY
#include "debug/overlay/DeveloperOverlay.h"
#include "platform/sdl/SdlWindow.h"
#endif

int main(int argc, char** argv) {
#if DARTSBAR_DEVELOPMENT_BUILD && DARTSBAR_OVERLAY
    app::SetWindowOverlayFactory([](platform::Engine& engine, platform::sdl::SdlWindow& window,
                                    const std::filesystem::path& saveFile, SpinHistory& history) {
        return std::unique_ptr<platform::sdl::WindowOverlay>(
            new DeveloperOverlay(engine, window.handle(), window.renderer(), saveFile, &history, &window.backend()));
    });
#endif
    return app::Main(argc, argv, std::cout, std::cerr);
}
