#pragma once
// The save store as the game runs it: the spin history and medal journal on
// the opened store, SaveManager attached to it (with the journal, so the
// debug reset is journaled), and the meter audit run once at start.
// Detaches SaveManager when it ends. One per program, on the main thread.
//
// Start-up recovery: the records are the truth about the medals.
//  - A balance that cannot be read (a text that is no number, another
//    type), or a balance key dropped while records exist, is set to the
//    balance after of the newest record; only a save without records starts
//    at the fresh 1000.00.
//  - A chain that does not add up is reported, the balance is set to what
//    the records prove, and the records stay as they are for inspection.
//  - A free spin state the newest records do not explain (an award mark no
//    spin set, a count no award explains, a series sum its spins did not
//    win) is not played: it is reported and set to what the records prove.
//  - A value the save holds for free medals still to come (a video reward
//    owed, a bonus game won, a darts mode under way) whose cause is not on
//    record (MedalCauses) is refused: lowered to what the records explain
//    and never paid. A save from before the causes were kept is taken up
//    once with a checkpoint mark that accepts what it holds.
// Each recovery is one log line and one notice for the player (Notices());
// its write is one transaction. A write that fails here throws
// platform::StoreError out of the constructor, having changed nothing.
#include <string>
#include <vector>

#include "persistence/MedalJournal.h"
#include "persistence/MeterAudit.h"
#include "persistence/PlaySession.h"
#include "persistence/SaveStore.h"
#include "persistence/SpinHistory.h"
#include "platform/store/KeyValueStore.h"
#include "platform/services/LocalClock.h"

// A message about the save for the player, in both languages.
struct SaveNotice {
    std::string japanese;
    std::string english;
};

class SaveSession {
public:
    // Both must outlive the session. With the machine's rules, the audit
    // checks the records against them too, and a free spin state that the
    // records do not explain is set to what they prove.
    SaveSession(platform::KeyValueStore& store, const platform::LocalClock& clock,
                const MeterAuditRules* rules = nullptr);
    ~SaveSession();
    SaveSession(const SaveSession&) = delete;
    SaveSession& operator=(const SaveSession&) = delete;

    SpinHistory& History() { return history_; }
    MedalJournal& Journal() { return journal_; }
    // The save store as a service: every SaveManager operation on the
    // session's store, with its journal (the program provides it to the
    // engine as its SaveStore).
    SaveStore& Saves() { return saves_; }
    // The figures of this run of the program, which began with the session.
    PlaySession& Play() { return play_; }
    // What the start-up audit found (after any recovery of the balance).
    const MeterAuditResult& StartUpAudit() const { return audit_; }
    // What start-up recovered, for the game to show once; empty when the
    // save was sound.
    const std::vector<SaveNotice>& Notices() const { return notices_; }
    // The notices for showing; later calls give none, so a scene entered
    // again does not repeat them.
    std::vector<SaveNotice> TakeNotices() {
        std::vector<SaveNotice> taken;
        taken.swap(notices_);
        return taken;
    }

private:
    void RecoverUnreadableBalance();
    void RecoverBrokenChain();
    void RecoverFreeSpinState(const MeterAuditRules& rules);
    void RecoverUncausedMedals();

    SpinHistory history_;
    MedalJournal journal_;
    PlaySession play_;
    SaveStore saves_;
    platform::KeyValueStore* previous_;
    MedalJournal* previousJournal_;
    MeterAuditResult audit_;
    std::vector<SaveNotice> notices_;
};
