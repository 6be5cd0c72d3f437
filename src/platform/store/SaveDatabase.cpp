/*
 * Chains two fallible steps, finding the data folder and opening the store in it; the first error
 * ends the chain.
 */
#include "platform/store/SaveDatabase.h"

#include "platform/store/DataDirectory.h"

namespace platform {

SaveDatabase::Result SaveDatabase::Open(std::string_view dataDirOverride) {
    Result result;
    auto folder = DataDirectory::Ensure(DataDirectory::FromEnvironment(dataDirOverride));
    if (!folder) {
        result.error = std::move(folder.error);
        return result;
    }
    // Filled in before the store opens, so a failed open still reports its folder.
    result.folder = folder.path;
    auto opened = SqliteKeyValueStore::Open(folder.path / kFileName);
    if (!opened) {
        result.error = std::move(opened.error);
        return result;
    }
    result.store = std::move(opened.store);
    return result;
}

}  // namespace platform
