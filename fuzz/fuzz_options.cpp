// The program's command line: any arguments parse to options or to an
// error with a message; never anything else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ProgramOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The arguments are views into this string, so it has to outlive them and stay unchanged.
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> args;
    std::size_t start = 0;
    // The loop runs one step past the last character so that an argument ending with the input is
    // added too. Spaces and NUL bytes separate, and runs of them add nothing: "a  b" gives "a" at
    // index 1 and "b" at index 4.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\0' || text[i] == ' ') {
            if (i > start) args.emplace_back(text.data() + start, i - start);
            start = i + 1;
        }
    }
    const std::vector<app::OptionSpec> game = {
        {"--autospin", "N", "auto spin", [](std::string_view v) { return v.empty() ? "empty" : ""; }},
        {"--quiet", "", "a switch", nullptr}};
    const auto parsed = app::ParseCommandLine(args, game);
    if (parsed.action == app::ParsedCommandLine::Action::Error && parsed.message.empty()) __builtin_trap();
    // The frame time is checked only for a run.
    if (parsed.action == app::ParsedCommandLine::Action::Run &&
        (parsed.options.frameDt < app::kMinFrameDt || parsed.options.frameDt > app::kMaxFrameDt)) {
        __builtin_trap();
    }
    return 0;
}
