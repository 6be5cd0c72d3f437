#pragma once
// Asks a short child process what SDL's accelerated renderer would draw
// with on this display. The window's process then loads an OpenGL driver
// only when it keeps it: a software OpenGL (llvmpipe) left loaded after the
// check costs tens of MB of LLVM in a game that then draws in software.
//
// Contract:
//  - Start spawns this same program with DARTSBAR_RENDERER_PROBE=1 in its
//    environment; a static initialiser in RendererProbe.cpp answers before
//    main runs (one line with SDL's renderer name, one with the OpenGL
//    renderer string) and exits. Nothing of it runs in the caller.
//  - Result waits at most `timeout` for the answer; a child that hangs is
//    killed, one that crashes or cannot start is reported in `problem`.
//  - The child inherits the environment (DISPLAY, SDL_VIDEODRIVER...), so
//    it sees the display the window will open on.
//  - An answer kept in a file (Save) is only given back (Load) for the same
//    display and driver settings, so a start can decide at once and check
//    again in the background for the next one.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

struct SDL_RendererInfo;

namespace platform::sdl {

// The OpenGL renderer string of the current context ("llvmpipe (LLVM 15...)"),
// empty when the renderer is not an OpenGL one.
std::string GlRendererString(const SDL_RendererInfo& info);

class RendererProbe {
public:
    struct Answer {
        bool answered = false;
        std::string renderer;  // SDL's name ("opengl", "opengles2"); empty when none could be made
        std::string gl;        // the OpenGL renderer string, for OpenGL renderers
        std::string problem;   // why there is no answer
    };

    static RendererProbe Start();
    RendererProbe(RendererProbe&& other) noexcept;
    RendererProbe& operator=(RendererProbe&&) = delete;
    ~RendererProbe();

    Answer Result(std::chrono::milliseconds timeout);
    // Whether the child has answered (or ended), without waiting.
    bool Ready() const;

    // The last answer kept in `file` for this display (the environment that
    // decides what the child would see), or nothing; and keeping one.
    static std::optional<Answer> Load(const std::filesystem::path& file);
    static void Save(const std::filesystem::path& file, const Answer& answer);

private:
    RendererProbe() = default;
    int pid_ = -1;
    int out_ = -1;  // the read end of the child's stdout
    std::string problem_;
};

}  // namespace platform::sdl
