/*
 * Drives a timed bonus button that pays 100 medals, and checks its label, effects, tap target and
 * number of grants. A scene object joins a GetTime to a small slot machine double that pays
 * through real save transactions. Tests press the button, set the clock and then call Step, which
 * lets the component catch up. Engine time and the local clock are separate: steps age the
 * effects, while the countdown follows the clock and the saved start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "monetisation/GetTime.h"
#include "persistence/SaveManager.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/core/Engine.h"
#include "platform/services/FixedLocalClock.h"

using platform::DateTime;
using platform::TimeSpan;

namespace {

// The controller as the time bonus sees it: each grant adds 100 to the saved
// balance in one transaction with what the bonus saves beside it.
struct GrantCounter : platform::Component, GetTimeSlotMachineLink {
    int grants = 0;
    bool freeSpins = false;
    // Stays set until a test clears it, so each press in between fails too.
    bool failNext = false;
    bool GetFreeSpinDuring() const override { return freeSpins; }
    // Returns true only after the commit. The balance and whatever `also` writes share one
    // transaction, so a standard exception from either step leaves both unsaved and reaches the
    // caller as false.
    bool OnClickMedalPlus100(const std::function<void()>& also) override {
        try {
            platform::StoreTransaction t = SaveManager::Transaction();
            SaveManager::SaveHaveMedalNum(SaveManager::LoadHaveMedalNum() + 100);
            if (also) also();
            if (failNext) throw std::runtime_error("disk full");
            t.Commit();
        } catch (const std::exception&) {
            return false;
        }
        ++grants;
        return true;
    }
};

struct TimeBonusScene {
    explicit TimeBonusScene(DateTime now) : clock(now, 9 * 3600) {
        engine.Provide<platform::LocalClock>(clock);
        // The slot machine is made once and outlives each Build, so its grant count carries on
        // across a restart.
        slot = &engine.CreateObject("SlotMachine").AddComponent<GrantCounter>();
        Build();
    }
    // The body runs before members are destroyed, so the engine shuts down while the clock and
    // save store still exist.
    ~TimeBonusScene() { engine.Shutdown(); }

    // The button as a scene builds it; again for a restart on the same save.
    void Build() {
        if (button) engine.DestroyImmediate(*button);
        button = &engine.CreateObject("MedalPlusButtonMintes");
        bonus = &button->AddComponent<GetTime>();
        // The fields are filled in after AddComponent but before the first Step, so no step runs
        // with them empty.
        bonus->timeText = &engine.CreateObject("Text", button).AddComponent<platform::Text>();
        bonus->timeImage = &engine.CreateObject("Image", button).AddComponent<platform::Image>();
        for (auto* field : {&bonus->backEf, &bonus->wakuEf, &bonus->pushEf, &bonus->coinEf}) {
            *field = &engine.CreateObject("Effect", button);
        }
        Step();
    }
    // One step is 0.02 s, so fifty steps make a second of engine time. The clock does not need to
    // move with it.
    void Step() { engine.Advance(0.02); }
    std::string Label() const { return bonus->timeText->text; }
    bool Glows() const { return bonus->backEf->activeSelf() && bonus->wakuEf->activeSelf(); }
    bool TakesTaps() const { return bonus->timeImage->raycastTarget; }

    // Members are destroyed in reverse order, so the engine goes before the clock and save store
    // declared above it.
    ScopedSaveStore save;
    platform::FixedLocalClock clock;
    platform::Engine engine{2};
    GrantCounter* slot = nullptr;
    platform::GameObject* button = nullptr;
    GetTime* bonus = nullptr;
};

const DateTime kNoon = DateTime::FromLocal(2026, 12, 24, 12, 0, 0);

}  // namespace

TEST(GetTimeTest, AFreshInstallHasTheBonusAvailableAndGlowingOutsideFreeSpins) {
    TimeBonusScene s(kNoon);
    EXPECT_EQ(s.Label(), "TIME\nBONUS");
    EXPECT_TRUE(s.Glows());
    EXPECT_TRUE(s.TakesTaps());
    s.slot->freeSpins = true;
    s.Step();
    EXPECT_EQ(s.Label(), "TIME\nBONUS");
    EXPECT_FALSE(s.Glows()) << "no glow during free spins";
}

TEST(GetTimeTest, APressAtNoonPaysOnceAndCountsDownToHalfPastTwelve) {
    TimeBonusScene s(kNoon);
    const double before = SaveManager::LoadHaveMedalNum();
    // Two taps before the next fixed step: one grant.
    s.bonus->OnClickMedalPlusButton();
    s.bonus->OnClickMedalPlusButton();
    EXPECT_EQ(s.slot->grants, 1);
    EXPECT_DOUBLE_EQ(SaveManager::LoadHaveMedalNum(), before + 100);
    // Either text passes, so the test does not depend on how the first instant of the countdown is
    // rounded.
    EXPECT_TRUE(s.Label() == "30:00" || s.Label() == "29:59") << s.Label();
    s.Step();
    EXPECT_TRUE(s.Label() == "30:00" || s.Label() == "29:59") << s.Label();
    EXPECT_FALSE(s.TakesTaps());
    EXPECT_TRUE(s.bonus->pushEf->activeSelf());

    struct Moment {
        TimeSpan after;
        const char* label;
    };
    // Measured from the press at noon: 25 of 30 minutes leave 05:00, 1799 of 1800 seconds leave
    // 00:01, and the full 30 minutes end the wait.
    for (const Moment& m : {Moment{TimeSpan::FromMinutes(25), "05:00"}, Moment{TimeSpan::FromSeconds(1799), "00:01"},
                            Moment{TimeSpan::FromMinutes(30), "TIME\nBONUS"}}) {
        s.clock.Set(kNoon + m.after);
        s.Step();
        EXPECT_EQ(s.Label(), m.label);
    }
    EXPECT_TRUE(s.TakesTaps());
    s.bonus->OnClickMedalPlusButton();
    EXPECT_EQ(s.slot->grants, 2);
}

TEST(GetTimeTest, TheEffectsHideAfterTwoAndFourSeconds) {
    TimeBonusScene s(kNoon);
    s.bonus->OnClickMedalPlusButton();
    for (int i = 0; i < 105; ++i) s.Step();  // 2.1 s
    EXPECT_FALSE(s.bonus->backEf->activeSelf());
    EXPECT_TRUE(s.bonus->coinEf->activeSelf());
    for (int i = 0; i < 100; ++i) s.Step();  // 4.1 s
    EXPECT_FALSE(s.bonus->pushEf->activeSelf());
    EXPECT_FALSE(s.bonus->coinEf->activeSelf());
}

TEST(GetTimeTest, ARestartMidCountdownContinuesFromTheSavedTime) {
    TimeBonusScene s(kNoon);
    s.bonus->OnClickMedalPlusButton();
    s.clock.Set(kNoon + TimeSpan::FromMinutes(10));
    s.Build();
    EXPECT_EQ(s.Label(), "20:00");
    s.bonus->OnClickMedalPlusButton();
    EXPECT_EQ(s.slot->grants, 1);
}

// The press was saved at 12:00 and the clock now says 11:00. Counting to 12:30 would take 90
// minutes, so the wait is cut to a full countdown from 11:00.
TEST(GetTimeTest, AClockSetBackAnHourWaitsNoLongerThanOneCountdown) {
    TimeBonusScene s(kNoon);
    s.bonus->OnClickMedalPlusButton();
    s.clock.Set(kNoon - TimeSpan::FromMinutes(60));
    s.Step();
    EXPECT_EQ(s.Label(), "30:00");
    // Saved so: a restart shows the same.
    s.Build();
    EXPECT_EQ(s.Label(), "30:00");
    // At 11:30 the shortened wait is over, although the clock is still before the original press.
    s.clock.Set(kNoon - TimeSpan::FromMinutes(30));
    s.Step();
    EXPECT_EQ(s.Label(), "TIME\nBONUS");
}

TEST(GetTimeTest, AGrantTheStoreRefusesSavesNoCountdown) {
    TimeBonusScene s(kNoon);
    s.slot->failNext = true;
    s.bonus->OnClickMedalPlusButton();
    // The countdown start was written inside the failed transaction, so it must vanish together
    // with the 100 medals.
    EXPECT_FALSE(SaveManager::LoadGetDateTimeNow().has_value());
    s.Step();
    EXPECT_EQ(s.Label(), "TIME\nBONUS");
    EXPECT_FALSE(s.bonus->coinEf->activeSelf());
    s.slot->failNext = false;
    s.bonus->OnClickMedalPlusButton();
    EXPECT_EQ(s.slot->grants, 1);

    // A saved text that is no date-time leaves the bonus available.
    SaveManager::SaveGetDateTimeNow("tomorrow");
    s.Build();
    EXPECT_EQ(s.Label(), "TIME\nBONUS");
}
