#pragma once
// A private folder (mode 0700, from mkdtemp) under the system's temporary
// directory, removed with everything in it when the object goes. Tests
// give the program or a store one of these so runs never touch the user's
// files or each other's.
#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

class TempFolder {
public:
    explicit TempFolder(std::string_view prefix = "dartsbar") {
        std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("TempFolder: cannot create " + pattern + ": " + std::strerror(errno) +
                                     " (check that TMPDIR names a writable folder)");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // A file or folder name inside this one.
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};
