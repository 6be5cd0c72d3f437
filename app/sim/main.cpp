// dartsbar-sim: see SimOptions::HelpText.
#include <cstdio>
#include <string>
#include <vector>

#include "SimOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const SimOptions::Result parsed = SimOptions::Parse(args);
    if (std::holds_alternative<SimOptions::Help>(parsed)) {
        std::fputs(SimOptions::HelpText().c_str(), stdout);
        return 0;
    }
    if (const auto* error = std::get_if<SimOptions::Error>(&parsed)) {
        std::fprintf(stderr, "dartsbar-sim: %s\n", error->message.c_str());
        return 2;
    }
    return 0;
}
