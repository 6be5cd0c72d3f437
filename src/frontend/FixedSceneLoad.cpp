/*
 * Looks up the scene loader on demand and asks it to move to the fixed target.
 */
#include "frontend/FixedSceneLoad.h"

#include <string>

#include "frontend/SceneLoader.h"
#include "platform/core/Log.h"

void FixedSceneLoad::Start() { FindLoader(); }

bool FixedSceneLoad::FindLoader() {
    if (!loadControll) loadControll = SceneLoader::Find(engine());
    // reported_ limits the warning to one per component, though each later press still searches
    // again while no loader is found.
    if (!loadControll && !reported_) {
        reported_ = true;
        platform::Log::Warning(DebugTypeName() + ": no scene loader on \"" + std::string(SceneLoader::kObjectName) +
                               "\"; the move to \"" + std::string(target_) + "\" cannot start");
    }
    return loadControll != nullptr;
}

bool FixedSceneLoad::SceneLoad() { return FindLoader() && loadControll->MoveToScene(target_); }
