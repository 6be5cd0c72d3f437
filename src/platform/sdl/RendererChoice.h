#pragma once
// Which SDL renderer the window draws with. Auto takes the accelerated one
// on a real GPU and SDL's software renderer when the accelerated one is a
// software rasteriser (OpenGL on llvmpipe draws the same frames slower and
// with more CPU than SDL's own software path); it asks a child process
// (RendererProbe), so the OpenGL driver it looked at never loads in the
// game's. The other two force a side.
#include <optional>
#include <string_view>

namespace platform::sdl {

enum class RendererChoice { Auto, Software, Accelerated };

// "auto", "software" or "accelerated"; nothing for anything else.
inline std::optional<RendererChoice> ParseRendererChoice(std::string_view text) {
    if (text == "auto") return RendererChoice::Auto;
    if (text == "software") return RendererChoice::Software;
    if (text == "accelerated") return RendererChoice::Accelerated;
    return std::nullopt;
}

// Whether an OpenGL renderer string names a software rasteriser (Mesa's
// llvmpipe, softpipe and swrast, lavapipe, SwiftShader, Microsoft's GDI one).
bool IsSoftwareRasteriser(std::string_view glRenderer);

}  // namespace platform::sdl
