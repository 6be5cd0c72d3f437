/*
 * Finds the art folder and turns names into paths under it. Find gives the running program's
 * folder to Search, which tries the environment setting, then places around the program, then the
 * fallback, and keeps the first that qualifies. If none does, the root stays empty and Resolve
 * returns an empty path for every name.
 */
#include "platform/core/AssetLocator.h"

#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {
namespace {

bool IsDirectory(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_directory(p, ec);
}

bool HasMarker(const std::filesystem::path& p) {
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p / AssetLocator::kMarkerFile, ec);
}

std::filesystem::path ExecutableDirectory() {
    std::error_code ec;
    // This link exists on Linux; where it can't be read the result is empty and Search skips the
    // places around the program.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path{} : exe.parent_path();
}

}  // namespace

AssetLocator AssetLocator::Find(const std::filesystem::path& fallback) {
    return Search(ExecutableDirectory(), fallback);
}

AssetLocator AssetLocator::Search(const std::filesystem::path& programDir, const std::filesystem::path& fallback) {
    // A folder named by the setting is the player's own choice and taken as
    // it is; every other place is a guess and must carry the marker.
    if (const char* env = std::getenv("DARTSBAR_ASSETS"); env && *env && IsDirectory(env)) return AssetLocator(env);
    std::vector<std::filesystem::path> candidates;
    if (const auto& dir = programDir; !dir.empty()) {
        candidates.push_back(dir / "assets");
        candidates.push_back(dir.parent_path() / "assets");
        candidates.push_back(dir.parent_path().parent_path() / "assets");
        // Installed: <prefix>/games/dartsbar (or bin/) and
        // <prefix>/share/dartsbar/assets.
        candidates.push_back(dir.parent_path() / "share" / "dartsbar" / "assets");
    }
    candidates.push_back(fallback);
    // Order decides: an "assets" folder beside the program wins over an installed one.
    for (const auto& c : candidates) {
        if (HasMarker(c)) return AssetLocator(c);
    }
    return AssetLocator({});
}

std::filesystem::path AssetLocator::Resolve(std::string_view name) const {
    if (root_.empty() || name.empty()) return {};
    const std::filesystem::path relative(name);
    if (relative.is_absolute() || relative.has_root_name()) return {};
    // Compared part by part: "music/../x" is refused, while a file named "a..b" passes.
    for (const auto& part : relative) {
        if (part == "..") return {};
    }
    return root_ / relative;
}

}  // namespace platform
