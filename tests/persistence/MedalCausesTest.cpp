// Free medals with a cause: at start-up, a value the save holds for medals
// still to come is kept only when the records hold its cause; a save from
// before the causes were kept is taken up once, as it is.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "persistence/MedalCauses.h"
#include "persistence/MedalJournal.h"
#include "persistence/SaveManager.h"
#include "persistence/SaveSession.h"
#include "persistence/SpinHistory.h"
#include "platform/core/Log.h"
#include "platform/services/FixedLocalClock.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace {

using platform::DateTime;

// A save with play on it, made the way the game writes it.
struct Save {
    // The store and the clock come first because the history and the journal are built on them,
    // and members are built in the order they are declared.
    platform::MemoryKeyValueStore store;
    platform::FixedLocalClock clock{DateTime::FromLocal(2026, 12, 24, 12, 0, 0)};
    SpinHistory history{store, clock};
    MedalJournal journal{store, clock};

    // The journal is attached along with the store; the destructor detaches both before the
    // members go.
    Save() { SaveManager::AttachStore(&store, &journal); }
    ~Save() { SaveManager::AttachStore(nullptr); }

    // A paid spin that loses its stake; `darts` when it wins a darts mode.
    void Spin(std::optional<int> darts = std::nullopt) {
        // The balance and the record are written in one transaction, so the save cannot end up
        // with one and not the other.
        auto tx = SaveManager::Transaction();
        SpinRecord r;
        r.lineBet = 0.01f;
        // The line bet of 0.01 on 25 lines; the balance below falls by this same amount, which
        // keeps the record consistent in itself.
        r.stake = 0.25;
        r.balanceBefore = SaveManager::LoadHaveMedalNum();
        r.balanceAfter = r.balanceBefore - 0.25;
        r.freeSpinsWon = false;
        r.dartsPoints = darts;
        SaveManager::SaveHaveMedalNum(r.balanceAfter);
        history.Append(r);
        tx.Commit();
    }
    // Leaves a journal entry at the present balance: it tells that something happened, and no
    // medals move.
    void Mark(MedalCause cause, JournalDetail detail = {}) {
        journal.AppendMark(cause, SaveManager::LoadHaveMedalNum(), detail);
    }
    // Unlike Mark, changes the balance too, and journals the balance on both sides of the change
    // so that the entry fits the chain.
    void Grant(MedalCause cause, double amount) {
        auto tx = SaveManager::Transaction();
        const double before = SaveManager::LoadHaveMedalNum();
        SaveManager::SaveHaveMedalNum(before + amount);
        journal.Append(cause, before, before + amount);
        tx.Commit();
    }
};

JournalDetail Grade(int g) {
    JournalDetail d;
    d.grade = g;
    return d;
}

// Each case plays a little, writes pending values straight into the save, starts a session and
// checks what survived. Rewards are cut to the number the journal explains: 1000 owed with one
// video watched leaves 1. A bonus game or darts mode stands or falls whole: grade 3 after a pick
// of grade 1 gives 0, not 1.
TEST(MedalCausesTest, PendingFreeMedalsStandOnlyOnTheirCauses) {
    struct Case {
        const char* name;
        // What is played also decides whether the save counts as one from before the causes. A
        // plain spin alone lets a pending bonus game of 3 stand, while a Checkpoint mark followed
        // by plain spins gets the same value refused. A save with no play at all has its values
        // refused as well.
        std::function<void(Save&)> play;  // before the values below are set
        int rewards, bonus, stage, points;  // what the save then holds
        int rewardsAfter, bonusAfter, stageAfter;
        // Part of the message is enough, since the log is searched for it as a substring.
        const char* said;  // in the log ("" for nothing refused)
    } cases[] = {
        {"a reward reported for the video watched", [](Save& s) { s.Spin(); s.Mark(MedalCause::VideoStart); },
         1, 0, 0, 0, 1, 0, 0, ""},
        {"a thousand rewards for one video", [](Save& s) { s.Spin(); s.Mark(MedalCause::VideoStart); },
         1000, 0, 0, 0, 1, 0, 0, "1000 video rewards owed where the journal shows 1 videos"},
        {"a reward for a video already paid",
         [](Save& s) { s.Spin(); s.Mark(MedalCause::VideoStart); s.Grant(MedalCause::RewardedVideo, 500); },
         1, 0, 0, 0, 0, 0, 0, "1 video rewards owed where the journal shows 0"},
        {"a bonus game its glass pick won", [](Save& s) { s.Spin(150); s.Mark(MedalCause::GlassPick, Grade(1)); },
         0, 1, 0, 0, 0, 1, 0, ""},
        {"a bonus game raised above its pick", [](Save& s) { s.Spin(150); s.Mark(MedalCause::GlassPick, Grade(1)); },
         0, 3, 0, 0, 0, 0, 0, "a bonus game of grade 3 that no glass pick won"},
        {"a bonus game with no darts mode", [](Save& s) { s.Mark(MedalCause::Checkpoint); s.Spin(); s.Spin(); }, 0, 3, 0, 0, 0, 0, 0,
         "a bonus game of grade 3 that no glass pick won"},
        {"a bonus game after the spins went on", [](Save& s) { s.Spin(160); s.Mark(MedalCause::GlassPick, Grade(3)); s.Spin(); },
         0, 3, 0, 0, 0, 0, 0, "no glass pick won"},
        {"the glass game of a ton", [](Save& s) { s.Spin(115); }, 0, 0, 2, 115, 0, 0, 2, ""},
        {"the glass game without a ton", [](Save& s) { s.Spin(60); }, 0, 0, 2, 60, 0, 0, 0,
         "a darts mode at stage 2 that no spin explains"},
        {"darts points raised", [](Save& s) { s.Spin(60); }, 0, 0, 1, 180, 0, 0, 0, "darts points 180 where the spin drew 60"},
        {"a darts mode no spin won", [](Save& s) { s.Mark(MedalCause::Checkpoint); s.Spin(); }, 0, 0, 1, 100, 0, 0, 0, "no spin explains"},
        {"a darts mode already picked", [](Save& s) { s.Spin(120); s.Mark(MedalCause::GlassPick, Grade(0)); },
         0, 0, 2, 120, 0, 0, 0, "no spin explains"},
        {"a new save", [](Save&) {}, 1000, 3, 2, 150, 0, 0, 0, "1000 video rewards owed where the journal shows 0"},
        // Taken up: play from before the causes were kept keeps what it holds.
        {"a save from before, mid darts mode", [](Save& s) { s.Spin(); s.Grant(MedalCause::TimeBonus, 100); },
         2, 0, 1, 120, 2, 0, 1, ""},
        {"a save from before, bonus game pending", [](Save& s) { s.Spin(); }, 0, 3, 0, 0, 0, 3, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Save save;
        c.play(save);
        // Written after the play and past the journal, which is how a value without a cause comes
        // about. The reward count is written even when it is 0; the other three are left unset at
        // 0.
        SaveManager::SaveRewardVideoPending(c.rewards);
        if (c.bonus) SaveManager::SaveDartsScoreResult(c.bonus);
        if (c.stage) SaveManager::SaveDartsModeStage(c.stage);
        if (c.points) SaveManager::SaveDartsPointAll(c.points);
        // Taken before the session starts, to show that neither keeping nor refusing a value
        // touches the balance.
        const double balance = SaveManager::LoadHaveMedalNum();
        // In place before the session is built, because the check and its messages belong to
        // start-up.
        platform::ScopedLogCapture log;
        {
            SaveSession session(save.store, save.clock);
            EXPECT_EQ(SaveManager::LoadRewardVideoPending(), c.rewardsAfter);
            EXPECT_EQ(SaveManager::LoadDartsScoreResult(), c.bonusAfter);
            EXPECT_EQ(SaveManager::LoadDartsModeStage(), c.stageAfter);
            EXPECT_EQ(SaveManager::LoadHaveMedalNum(), balance) << "no medal is paid or taken here";
            // The player gets a notice exactly in the cases where something is refused.
            EXPECT_EQ(session.Notices().empty(), std::string(c.said).empty());
        }
        if (*c.said) {
            EXPECT_TRUE(log.Contains(c.said));
            EXPECT_TRUE(log.Contains("it is not paid"));
        } else {
            EXPECT_FALSE(log.Contains("refused"));
        }
        // A second start finds everything explained and changes nothing.
        SaveManager::AttachStore(&save.store, &save.journal);
        platform::ScopedLogCapture again;
        // Taken after the first start, which may itself have written to the journal; an equal
        // number after the second start shows that nothing more was added.
        const std::int64_t journalBefore = save.store.LastSequence(MedalJournal::kLog);
        { SaveSession session(save.store, save.clock); }
        EXPECT_FALSE(again.Contains("refused"));
        EXPECT_EQ(save.store.LastSequence(MedalJournal::kLog), journalBefore) << "taken up once";
        SaveManager::AttachStore(&save.store, &save.journal);
    }
}

// The time bonus counts from the last one the journal holds, newest first.
TEST(MedalCausesTest, TheLastTimeBonusIsTheNewestInTheJournal) {
    Save save;
    // An empty journal gives no time at all, rather than some default date.
    EXPECT_FALSE(MedalCauses::LastTimeBonus(save.store));
    save.Grant(MedalCause::TimeBonus, 100);
    // The clock stands still until it is advanced, so this is the very time the bonus was
    // journaled with.
    const DateTime first = save.clock.Now();
    EXPECT_EQ(MedalCauses::LastTimeBonus(save.store), first);
    // Sets the two bonuses apart in time; otherwise the last check could not tell which of them
    // was found.
    save.clock.Advance(platform::TimeSpan::FromMinutes(40));
    save.Grant(MedalCause::TimeBonus, 100);
    // These marks carry the same time as the second bonus but another cause, so the search has to
    // go by cause and keep reading back through 300 newer entries.
    for (int i = 0; i < 300; ++i) save.Mark(MedalCause::VideoStart);  // far back, past the first page
    EXPECT_EQ(MedalCauses::LastTimeBonus(save.store), first + platform::TimeSpan::FromMinutes(40));
}

}  // namespace
