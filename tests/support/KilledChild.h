#pragma once
// A child process that plays frames on a save and is killed with SIGKILL
// after `frames` of them (the kill tests of the scenes):
//
//   const bool killed = PlayAndKill(frames, [&](const std::function<void()>& frameDone) {
//       auto db = platform::SaveDatabase::Open(dir);
//       FeatureSceneRun run({...});
//       for (;;) { run.Step(); frameDone(); }
//   });
//
// `play` runs in the child only; it reports each frame it has played through
// `frameDone`. True when the child was killed (it did not end by itself).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

inline bool PlayAndKill(int frames, const std::function<void(const std::function<void()>&)>& play) {
    int progress[2];
    if (::pipe(progress) != 0) return false;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        ::close(progress[0]);
        play([&] {
            const char tick = 1;
            if (::write(progress[1], &tick, 1) != 1) ::_exit(4);
        });
        ::_exit(0);
    }
    ::close(progress[1]);
    for (int got = 0; got < frames;) {
        char buf[64];
        const ssize_t n = ::read(progress[0], buf, static_cast<std::size_t>(std::min(64, frames - got)));
        if (n <= 0) break;
        got += static_cast<int>(n);
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(progress[0]);
    return WIFSIGNALED(status);
}
