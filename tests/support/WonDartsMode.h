#pragma once
// A darts mode won with three given board fields, scored, saved and dealt by
// the rules as the spin that enters the mode does, on `store` (attached for
// the call and detached again, so call it before a run attaches its own).
#include <array>

#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/services/Random.h"
#include "platform/store/KeyValueStore.h"
#include "rules/Lottery.h"

inline void SaveWonDartsMode(platform::KeyValueStore& store, std::array<int, 3> fields) {
    SaveManager::AttachStore(&store);
    platform::RandomGenerator shared(11);
    Lottery rules(7, shared);
    rules.DartsWinningNum = fields;
    rules.ScoreDartsThrows();
    // The cause a darts mode under way needs on record (what a save from
    // before the causes were kept is taken up with).
    platform::FixedLocalClock clock;
    JournalDetail accepted;
    accepted.dartsStage = SaveManager::DARTS_MODE_STAGE_GLASS_GAME;
    MedalJournal(store, clock).AppendMark(MedalCause::Checkpoint, SaveManager::LoadHaveMedalNum(), accepted);
    SaveManager::AttachStore(nullptr);
}
