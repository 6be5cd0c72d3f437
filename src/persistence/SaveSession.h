#pragma once
// The save store as the game runs it: the spin history and medal journal on
// the opened store, SaveManager attached to it (with the journal, so the
// debug reset is journaled), and the meter audit run once at start.
// Detaches SaveManager when it ends. One per program, on the main thread.
#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/SpinHistory.h"
#include "platform/store/KeyValueStore.h"
#include "platform/services/LocalClock.h"

class SaveSession {
public:
    // Both must outlive the session.
    SaveSession(platform::KeyValueStore& store, const platform::LocalClock& clock);
    ~SaveSession();
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    SpinHistory& History() { return history_; }
    MedalJournal& Journal() { return journal_; }
    // What the start-up audit found.
    const MeterAuditResult& StartUpAudit() const { return audit_; }

private:
    SpinHistory history_;
    MedalJournal journal_;
    platform::KeyValueStore* previous_;
    MedalJournal* previousJournal_;
    MeterAuditResult audit_;
};
