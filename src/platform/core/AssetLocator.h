#pragma once
// Finds the art folder and the files in it.
//
// Search order for the folder:
//  1. the DARTSBAR_ASSETS environment variable, when it names a folder;
//  2. "assets" beside the executable, or one or two folders above it (a
//     copy beside the program, or the build tree inside the source tree),
//     then the installed art: "share/dartsbar/assets" one folder above it
//     (<prefix>/games/dartsbar with <prefix>/share/dartsbar/assets);
//  3. the fallback the program passes in (the source tree's assets folder).
// Past the first, a folder counts only with the marker file kMarkerFile in
// it: a stray "assets" folder beside the program (empty, or another
// program's) is passed over, so it cannot hide the installed art.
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

    // The file that marks a folder as the game's art.
    static constexpr const char* kMarkerFile = "dartsbar-art";

    // Searches as described above; an empty root when nothing is found.
    static AssetLocator Find(const std::filesystem::path& fallback = {});
    // The same search from a given program folder (Find uses the running
    // program's own).
    static AssetLocator Search(const std::filesystem::path& programDir, const std::filesystem::path& fallback);

    const std::filesystem::path& root() const { return root_; }
    bool valid() const { return !root_.empty(); }
    std::filesystem::path Resolve(std::string_view name) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
