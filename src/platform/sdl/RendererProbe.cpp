/*
 * Learns which accelerated SDL renderer this display offers by running the same program again as a
 * child. Start spawns it with a marker variable and a pipe as its stdout; the child's static
 * initialiser sees the marker, creates a renderer, writes two lines and exits. Result reads the
 * pipe up to a deadline, reaps the child and splits the lines into an Answer. Save and Load keep
 * such an answer on disk, tied to the environment settings that shaped it.
 */
#include "platform/sdl/RendererProbe.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

extern char** environ;

namespace platform::sdl {
namespace {

constexpr const char* kProbeVariable = "DARTSBAR_RENDERER_PROBE";

// The child's side: make an accelerated renderer on a hidden window, say
// what it is, and leave without running anything else of the program.
[[noreturn]] void AnswerProbe() {
    // Both strings stay empty if a step below fails. The two lines are still sent, so the parent
    // gets an answer with no renderer name, not a failed check.
    std::string renderer, gl;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        if (SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN)) {
            if (SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
                SDL_RendererInfo info{};
                if (SDL_GetRendererInfo(r, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE)) {
                    renderer = info.name ? info.name : "";
                    gl = GlRendererString(info);
                }
            }
        }
    }
    // The parent splits the answer at its first two newlines, so a line break inside a name would
    // shift the fields.
    for (std::string* line : {&renderer, &gl}) {
        for (char& c : *line) {
            if (c == '\n' || c == '\r') c = ' ';
        }
    }
    const std::string answer = renderer + "\n" + gl + "\n";
    std::fwrite(answer.data(), 1, answer.size(), stdout);
    std::fflush(stdout);
    _exit(0);  // no destructors, no atexit: the GL driver goes with the process
}

// Runs before main in the spawned child only.
const bool gProbeChild = [] {
    const char* asked = std::getenv(kProbeVariable);
    if (asked && std::strcmp(asked, "1") == 0) AnswerProbe();
    return false;
}();

// What decides the child's answer: the display and the driver settings.
std::string EnvironmentKey() {
    // Gives one line such as "DISPLAY=:0;WAYLAND_DISPLAY=;" and so on; an unset variable and an
    // empty one produce the same text.
    std::string key;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_RENDER_DRIVER", "LIBGL_ALWAYS_SOFTWARE",
                             "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE", "__GLX_VENDOR_LIBRARY_NAME"}) {
        const char* v = std::getenv(name);
        key += std::string(name) + "=" + (v ? v : "") + ";";
    }
    // The key is the first line of the saved file and Load reads it back with getline, so it must
    // not contain a line break.
    for (char& ch : key) {
        if (ch == '\n' || ch == '\r') ch = ' ';
    }
    return key;
}

}  // namespace

std::optional<RendererProbe::Answer> RendererProbe::Load(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    std::ifstream in(file);
    std::string key, renderer, gl;
    // All three lines must be there, though the renderer and OpenGL lines may be empty.
    if (!std::getline(in, key) || !std::getline(in, renderer) || !std::getline(in, gl)) return std::nullopt;
    if (key != EnvironmentKey()) return std::nullopt;
    Answer a;
    a.answered = true;
    a.renderer = renderer;
    a.gl = gl;
    return a;
}

void RendererProbe::Save(const std::filesystem::path& file, const Answer& answer) {
    // An unanswered check is not kept, so a timeout leaves an earlier saved answer in place.
    if (file.empty() || !answer.answered) return;
    std::filesystem::path temp = file;
    // The temporary sits beside the target, so the rename stays in one directory and a reader
    // doesn't meet a half-written file.
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::trunc);
        out << EnvironmentKey() << "\n" << answer.renderer << "\n" << answer.gl << "\n";
        if (!out) return;
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (ec) std::filesystem::remove(temp, ec);
}

bool RendererProbe::Ready() const {
    // With no child to wait for (start failed, moved from, or Result already called) this says
    // ready, since Result then returns at once.
    if (pid_ <= 0 || out_ < 0) return true;
    pollfd p{out_, POLLIN, 0};
    return poll(&p, 1, 0) > 0;
}

std::string GlRendererString(const SDL_RendererInfo& info) {
    const std::string name = info.name ? info.name : "";
    // Tests only the start of the name, so "opengl" and "opengles2" both pass.
    if (name.rfind("opengl", 0) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    // Looked up through SDL at run time, so this code needs no direct link to an OpenGL library.
    // The renderer's context must be current.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* text = getString ? getString(kGlRenderer) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

RendererProbe RendererProbe::Start() {
    RendererProbe probe;
    int fds[2];
    // Close-on-exec keeps both original descriptors out of the child's new program; the dup2 copy
    // on stdout lacks the flag and survives.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        probe.problem_ = std::string("no pipe: ") + std::strerror(errno);
        return probe;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);  // driver chatter
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        // Drops an inherited marker, so the child's environment holds just the one added below.
        if (std::strncmp(*e, kProbeVariable, std::strlen(kProbeVariable)) != 0) env.emplace_back(*e);
    }
    env.push_back(std::string(kProbeVariable) + "=1");
    std::vector<char*> envp;
    // These pointers lead into the strings of `env`, which must not grow or change from here until
    // the spawn.
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    char self[] = "/proc/self/exe";
    char name[] = "dartsbar-renderer-probe";
    char* argv[] = {name, nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, self, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or the read in Result would not see end of file when
    // the child exits.
    close(fds[1]);
    if (failed != 0) {
        close(fds[0]);
        // posix_spawn returns the error number itself, so errno is not consulted here.
        probe.problem_ = std::string("cannot start the check: ") + std::strerror(failed);
        return probe;
    }
    probe.pid_ = pid;
    probe.out_ = fds[0];
    return probe;
}

RendererProbe::RendererProbe(RendererProbe&& other) noexcept
    : pid_(other.pid_), out_(other.out_), problem_(std::move(other.problem_)) {
    // The emptied source must neither close the pipe nor kill the child when it is destroyed.
    other.pid_ = -1;
    other.out_ = -1;
}

RendererProbe::~RendererProbe() {
    if (out_ >= 0) close(out_);
    if (pid_ > 0) {
        // Reached when Result was not called: the child is killed first so that the wait is short,
        // and waited for so that no zombie remains.
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

// Works once per probe: it closes the pipe and clears the pid, so a second call reports that the
// check was not started.
RendererProbe::Answer RendererProbe::Result(std::chrono::milliseconds timeout) {
    Answer answer;
    if (pid_ <= 0) {
        answer.problem = problem_.empty() ? "the check was not started" : problem_;
        return answer;
    }
    using Clock = std::chrono::steady_clock;
    // The deadline is fixed once, so interrupted calls and partial reads don't extend it: with
    // 1000 ms allowed and first bytes after 300, the next poll waits at most 700.
    const Clock::time_point end = Clock::now() + timeout;
    std::string text;
    bool eof = false, timedOut = false;
    while (!eof) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0) {
            timedOut = true;
            break;
        }
        pollfd p{out_, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) {
            timedOut = ready == 0;
            break;
        }
        char buffer[512];
        const ssize_t n = read(out_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes means the child closed its stdout, normally by exiting; a read error also
        // ends the loop, and the checks below judge what arrived.
        if (n <= 0) {
            eof = true;
        } else {
            text.append(buffer, static_cast<std::size_t>(n));
        }
    }
    close(out_);
    out_ = -1;
    // Must come before the wait, which would otherwise last as long as the hung child.
    if (timedOut) kill(pid_, SIGKILL);
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    // For "opengl\nllvmpipe\n" the newlines are at 6 and 15, so the renderer is the first 6
    // characters and the OpenGL string the 8 from position 7.
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? std::string::npos : text.find('\n', first + 1);
    if (timedOut) {
        answer.problem = "the check did not answer within " + std::to_string(timeout.count()) + " ms";
    } else if (second == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        // Two complete lines are not enough: the child must also have exited with status 0.
        answer.problem = WIFSIGNALED(status) ? "the check crashed (signal " + std::to_string(WTERMSIG(status)) + ")"
                                             : "the check gave no answer";
    } else {
        answer.answered = true;
        answer.renderer = text.substr(0, first);
        answer.gl = text.substr(first + 1, second - first - 1);
    }
    return answer;
}

}  // namespace platform::sdl
