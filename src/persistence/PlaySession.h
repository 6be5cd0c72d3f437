#pragma once
// The figures of this run of the program: time played, spins, medals staked
// and won, and the net result, for the player to look at on demand. They
// start at zero with every start of the program.
//
// Contract:
//  - The figures come from the spin history and the medal journal, never
//    from counters of their own beside the balance: what they say is what
//    the store holds. Records that were there when the session began are not
//    counted.
//  - Refresh takes in the records appended since the last look. It reads
//    only outside a transaction, so a spin the store rolls back is never
//    counted; the game calls it once a spin is saved, which keeps it far
//    inside the logs' 1,000 kept records. Without anything new it costs one
//    sequence lookup per log.
//  - Money is summed in whole cents, so a long session adds up exactly.
//  - Won: what spins credited, free spin series totals, bonus panel and
//    jackpot awards. Received: time bonus and rewarded video medals, which
//    are given, not won. The debug tools' changes count in neither.
#include <cstdint>

#include "platform/services/DateTime.h"
#include "platform/services/LocalClock.h"
#include "platform/store/KeyValueStore.h"

struct PlaySessionFigures {
    double secondsPlayed = 0.0;  // since the program started
    int spins = 0;               // decided spins, free spins included
    double staked = 0.0;         // medals the spins took
    double won = 0.0;            // medals play paid back (see above)
    double received = 0.0;       // time bonus and rewarded video medals
    double net() const;          // won - staked
};

class PlaySession {
public:
    // Both must outlive the session; the session starts now.
    PlaySession(const platform::KeyValueStore& store, const platform::LocalClock& clock);

    void Refresh();
    // Refreshes, then gives the figures as of now.
    PlaySessionFigures Figures();

private:
    void TakeSpins(std::int64_t last);
    void TakeJournal(std::int64_t last);

    const platform::KeyValueStore& store_;
    const platform::LocalClock& clock_;
    platform::DateTime start_;
    std::int64_t seenSpin_ = 0;
    std::int64_t seenJournal_ = 0;
    int spins_ = 0;
    std::int64_t stakedCents_ = 0;
    std::int64_t wonCents_ = 0;
    std::int64_t receivedCents_ = 0;
};
