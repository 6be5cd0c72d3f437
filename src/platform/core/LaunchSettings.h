#pragma once
// What the program was started with that game code may need: the seed for
// repeatable draws and whether it runs without a window. The program
// provides one to the engine (Provide<LaunchSettings>); code that finds none
// behaves as in a normal start (entropy seeds, a window).
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct LaunchSettings {
    std::optional<std::uint64_t> seed;
    bool headless = false;
    // The game options given on the command line ("--autospin" -> "10",
    // "" for a switch), already checked by their option's own check.
    std::map<std::string, std::string, std::less<>> options;

    const std::string* Option(std::string_view name) const {
        auto it = options.find(name);
        return it == options.end() ? nullptr : &it->second;
    }
};

}  // namespace platform
