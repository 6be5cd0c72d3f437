#pragma once
// Command line of dartsbar-sim. Parse never exits or prints: it returns the
// configuration, or a one-line error naming the bad argument, or asks for
// the help text.
#include <string>
#include <variant>
#include <vector>

#include "SimConfig.h"

class SimOptions {
public:
    struct Help {};
    struct Version {};
    struct Error {
        std::string message;
    };
    using Result = std::variant<SimConfig, Help, Version, Error>;

    static Result Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};
