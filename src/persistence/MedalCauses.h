#pragma once
// The causes that free medals need, read from the kept records. A value the
// save holds for a reward still to come is only paid when its cause is on
// record:
//  - a rewarded video's reward: a video start in the journal, at most one
//    reward per video (each paid reward uses one start up);
//  - a time bonus: 30 minutes since the last time bonus in the journal
//    (GetTime reads LastTimeBonus);
//  - a darts mode under way: the spin that won it, with no spin and no
//    glass pick since, its saved points the points that spin drew; the
//    glass game needs those points to make a ton;
//  - a bonus game: the glass pick that won it, after that darts mode, with
//    no spin and no bonus payment since.
// A save from before the marks were kept carries none of them: it is taken
// up once with a checkpoint mark that accepts what it holds as it is.
#include <optional>

#include "persistence/JournalRecord.h"
#include "persistence/SpinRecord.h"
#include "platform/services/DateTime.h"
#include "platform/store/KeyValueStore.h"

struct MedalCauseLedger {
    // The records carry causes (a checkpoint, a video start, a glass pick or
    // a darts mode spin): without any, the save is from before they were kept.
    bool marked = false;
    int rewardsExplained = 0;  // video starts (and rewards the checkpoint accepted) not yet paid
    std::optional<platform::DateTime> lastTimeBonus;
    // The darts mode stage the records explain (0 none, 1 the throws, 2 the
    // throws or the glass game) and the points its spin drew.
    int dartsStage = 0;
    std::optional<int> dartsPoints;
    int bonusGrade = 0;  // the bonus game a glass pick won and nothing has played since
};

namespace MedalCauses {

// Reads both logs in the meter audit's order, from where the history
// checkpoint left the ledger when records were trimmed.
MedalCauseLedger Read(const platform::KeyValueStore& store);
// The newest time bonus in the journal, reading only as far back as it (or
// the checkpoint's, when the journal holds none).
std::optional<platform::DateTime> LastTimeBonus(const platform::KeyValueStore& store);
// One record's effect on the ledger, in the audit's order (the checkpoint
// folds trimmed records in the same way).
void Apply(MedalCauseLedger& ledger, const SpinRecord& spin);
void Apply(MedalCauseLedger& ledger, const JournalRecord& entry);

}  // namespace MedalCauses
