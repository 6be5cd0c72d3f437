#pragma once
// Runs the whole program in-process as the command line `dartsbar <args>`
// would, returning its exit code and, when asked, what it wrote to its
// error and output streams.
#include <sstream>
#include <string>
#include <vector>

#include "Program.h"

inline int RunCommandLine(const std::vector<std::string>& args, std::string* errText = nullptr,
                      std::string* outText = nullptr) {
    std::vector<const char*> argv{"dartsbar"};
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int rc = app::Main(static_cast<int>(argv.size()), argv.data(), out, err);
    if (errText) *errText = err.str();
    if (outText) *outText = out.str();
    return rc;
}
