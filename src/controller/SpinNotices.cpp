/*
 * Links the darts notice's objects by name and puts the spin's notice flags and those objects back
 * to their starting state.
 */
#include "controller/SpinNotices.h"

#include <cstdio>

#include "controller/HandedObjects.h"

void SpinNotices::FindObjects(platform::Engine& engine) {
    for (std::size_t r = 0; r < 4; ++r) {
        char name[32];
        // Slot r stands for reel r + 2: slot 0 looks for "DartsYokokuObj002", slot 3 for
        // "DartsYokokuObj005".
        std::snprintf(name, sizeof name, "DartsYokokuObj%03d", static_cast<int>(r) + 2);
        handed::Find(engine, DartsYokokuObj[r], name);
        std::snprintf(name, sizeof name, "DartsYokokuEffect%03d", static_cast<int>(r) + 2);
        handed::Find(engine, DartsYokokuEffect[r], name);
    }
}

void SpinNotices::OnSpinStart() {
    isWildExpantionAnimeInit = true;
    QuitWakuEffect = false;
    DartsYokokuWildForceExpantion = false;
    PlayDartsYokokuCutIn = true;
    HideDarts();
}

void SpinNotices::HideDarts() {
    for (std::size_t i = 0; i < 4; ++i) {
        // An object that was not found stays null and is skipped.
        if (DartsYokokuObj[i]) DartsYokokuObj[i]->SetActive(false);
        if (DartsYokokuEffect[i]) DartsYokokuEffect[i]->SetActive(false);
    }
}
