#pragma once
// Finds the data directory and opens the save database in it: what the
// program does first. Any failure comes back as a text fit to show the
// player before the program stops; nothing found on disk is changed.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/SqliteKeyValueStore.h"

namespace platform {

class SaveDatabase {
public:
    static constexpr std::string_view kFileName = "save.db";

    struct Result {
        std::filesystem::path folder;                // the data directory used
        std::unique_ptr<SqliteKeyValueStore> store;  // null on failure
        std::string error;
        explicit operator bool() const { return store != nullptr; }
    };

    // `dataDirOverride` is the program's --data-dir (empty: the XDG folder).
    static Result Open(std::string_view dataDirOverride);
};

}  // namespace platform
