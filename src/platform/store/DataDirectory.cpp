/*
 * Works out which folder holds the game's data and creates it on request. FromEnvironment gathers
 * the inputs and Resolve ranks them without touching the disk; Ensure then takes the chosen path,
 * where an empty one means no location was known, and returns either the path or an error text.
 */
#include "platform/store/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace platform {

std::filesystem::path DataDirectory::Resolve(std::string_view overrideDir, std::string_view xdgDataHome,
                                             std::string_view home) {
    if (!overrideDir.empty()) return std::filesystem::path(overrideDir);
    if (!xdgDataHome.empty() && xdgDataHome.front() == '/') {
        return std::filesystem::path(xdgDataHome) / kAppFolder;
    }
    if (!home.empty()) return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
    return {};
}

std::filesystem::path DataDirectory::FromEnvironment(std::string_view overrideDir) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string homeText = home ? home : "";
    if (homeText.empty()) {
        // The entry or its home field may be null, in which case the text stays empty and Resolve
        // can still use the other inputs.
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) homeText = pw->pw_dir;
    }
    return Resolve(overrideDir, xdg ? xdg : "", homeText);
}

DataDirectory::Result DataDirectory::Ensure(const std::filesystem::path& folder) {
    Result result;
    if (folder.empty()) {
        result.error = "no data directory: set HOME or XDG_DATA_HOME, or start with --data-dir <folder>";
        return result;
    }
    // Walk down from the first missing ancestor so each folder we make gets 0700.
    std::vector<std::filesystem::path> missing;
    std::error_code ec;
    // For /a/b/c with only /a present this collects c, then b; the reverse loop below makes b
    // first. A relative path ends at its empty parent.
    for (auto p = folder; !p.empty() && !std::filesystem::exists(p, ec); p = p.parent_path()) {
        missing.push_back(p);
        // The root is its own parent, so without this the walk would never end.
        if (p == p.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // EEXIST is accepted because another process may have made the folder meanwhile; the check
        // below still rejects a plain file.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            result.error = "cannot create the data directory \"" + it->string() + "\": " + std::strerror(errno);
            return result;
        }
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        result.error = "the data directory \"" + folder.string() + "\" is not a folder";
        return result;
    }
    result.path = folder;
    return result;
}

}  // namespace platform
