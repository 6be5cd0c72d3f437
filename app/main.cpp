// The game program. Until the engine's program runner lands this only proves
// the build links end to end.
#include <cstdio>

#include "Version.h"

int main() {
    std::printf("dartsbar %.*s\n", static_cast<int>(app::VersionText().size()), app::VersionText().data());
    return 0;
}
