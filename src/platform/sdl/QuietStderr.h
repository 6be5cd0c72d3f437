#pragma once
// Parks stderr while SDL probes for devices. The libraries below SDL (ALSA,
// the Wayland client) print their own complaints there when a device is
// missing; the player should read one line about it, ours. At debug level
// nothing is parked, for whoever chases a device problem.
//
// Main thread, start-up only: while it lives nothing else can write to
// stderr. Restore() ends it early (before writing our own line).
namespace platform::sdl {

class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr() { Restore(); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;
    void Restore();

private:
    int saved_ = -1;
};

}  // namespace platform::sdl
