#include "persistence/SaveSession.h"

#include "persistence/SaveManager.h"

SaveSession::SaveSession(platform::KeyValueStore& store, const platform::LocalClock& clock)
    : history_(store, clock),
      journal_(store, clock),
      previous_(SaveManager::AttachedStore()),
      previousJournal_(SaveManager::AttachedJournal()) {
    SaveManager::AttachStore(&store, &journal_);
    audit_ = MeterAudit::RunAtStartUp();
}

SaveSession::~SaveSession() { SaveManager::AttachStore(previous_, previousJournal_); }
