#pragma once
// Where the game keeps its save database and event log: the user's data
// directory by the XDG rules, or the folder given with --data-dir.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class DataDirectory {
public:
    static constexpr std::string_view kAppFolder = "dartsbar";

    struct Result {
        std::filesystem::path path;  // empty when it could not be made
        std::string error;
        explicit operator bool() const { return error.empty(); }
    };

    // The folder to use: `overrideDir` when given; else $XDG_DATA_HOME/dartsbar
    // when that is an absolute path (the XDG rules ignore relative ones); else
    // $HOME/.local/share/dartsbar. Empty when none of them is known.
    static std::filesystem::path Resolve(std::string_view overrideDir, std::string_view xdgDataHome,
                                         std::string_view home);
    // Resolve() with the process's environment (and the password database
    // when HOME is unset).
    static std::filesystem::path FromEnvironment(std::string_view overrideDir);

    // Creates the folder and any missing parents with mode 0700 (existing
    // folders keep their mode). Fails when it is not a folder or cannot be made.
    static Result Ensure(const std::filesystem::path& folder);
};

}  // namespace platform
