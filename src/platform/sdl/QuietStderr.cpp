/*
 * Points stderr at /dev/null and keeps a duplicate of the old descriptor in saved_ to put it back.
 */
#include "platform/sdl/QuietStderr.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "platform/core/Log.h"

namespace platform::sdl {

QuietStderr::QuietStderr() {
    if (Log::IsOn(LogLevel::Debug)) return;
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ < 0 || null < 0 || ::dup2(null, STDERR_FILENO) < 0) Restore();
    if (null >= 0) ::close(null);
}

void QuietStderr::Restore() {
    // saved_ is -1 when nothing is parked, so a repeated call or the destructor does nothing.
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

}  // namespace platform::sdl
