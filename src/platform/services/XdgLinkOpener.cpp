#include "platform/services/XdgLinkOpener.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace platform {

bool XdgLinkOpener::Open(std::string_view url) {
    if (!IsOpenableLink(url)) {
        Log::Warning("LinkOpener: refused a link that is not a plain http or https address: \"" +
                     std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    // Everything the child needs is built before fork: after it, only
    // async-signal-safe calls.
    std::string arg(url);
    char program[] = "xdg-open";
    char* argv[] = {program, arg.data(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        Log::Error(std::string("LinkOpener: cannot start xdg-open: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        // The intermediate child exits at once; the grandchild is adopted by
        // init, which reaps it.
        if (::fork() != 0) ::_exit(0);
        const int devnull = ::open("/dev/null", O_RDWR);
        if (devnull >= 0) {
            ::dup2(devnull, STDIN_FILENO);
            ::dup2(devnull, STDOUT_FILENO);
        }
        ::execvp(program, argv);
        ::_exit(127);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    Log::Info("LinkOpener: opening " + arg);
    return true;
}

}  // namespace platform
