#pragma once
// Finds the art folder and the files in it.
//
// Search order for the folder (the first that exists wins):
//  1. the DARTSBAR_ASSETS environment variable;
//  2. "assets" beside the executable, or one or two folders above it (a
//     copy beside the program, or the build tree inside the source tree),
//     then the installed art: "share/dartsbar/assets" one folder above it
//     (<prefix>/bin/dartsbar with <prefix>/share/dartsbar/assets);
//  3. the fallback the program passes in (the source tree's assets folder).
//
// Contract: Resolve(name) maps an asset name such as "symbols/bull.svg" to a
// path inside the folder; names that are absolute or step outside it ("..")
// give an empty path, so a name can never reach other files.
#include <filesystem>
#include <string_view>

namespace platform {

class AssetLocator {
public:
    explicit AssetLocator(std::filesystem::path root) : root_(std::move(root)) {}

    // Searches as described above; an empty root when nothing exists.
    static AssetLocator Find(const std::filesystem::path& fallback = {});

    const std::filesystem::path& root() const { return root_; }
    bool valid() const { return !root_.empty(); }
    std::filesystem::path Resolve(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
