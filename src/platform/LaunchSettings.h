#pragma once
// What the program was started with that game code may need: the seed for
// repeatable draws and whether it runs without a window. The program
// provides one to the engine (Provide<LaunchSettings>); code that finds none
// behaves as in a normal start (entropy seeds, a window).
#include <cstdint>
#include <optional>

namespace platform {

struct LaunchSettings {
    std::optional<std::uint64_t> seed;
    bool headless = false;
};

}  // namespace platform
