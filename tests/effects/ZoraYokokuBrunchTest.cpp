#include "effects/ZoraYokokuBrunch.h"

#include <set>

#include "NoticeTestScene.h"
#include "persistence/SaveManager.h"

namespace {

// A hostess whose "LotTiming" states last a whole second (so many fixed
// steps pass inside one), a motion state of 0.3 s after any pattern, and a
// dance tagged "FreeSpin" that she leaves for the counter on pattern 1.
platform::RuntimeAnimatorController SlowHostess() {
    auto c = std::make_shared<platform::AnimatorController>("slow hostess");
    c->AddInt("ZoraPattern").AddTrigger("Dance1");
    c->AddState("Counter", 1.0f).Tag("LotTiming");
    c->AddState("Between", 0.3f);
    c->AddState("Dance", 2.0f).Tag("FreeSpin").Loop();
    c->AddTransition("Counter", "Between").ExitTime(1.0f);
    c->AddTransition("Between", "Counter").ExitTime(1.0f);
    c->AddAnyStateTransition("Dance").When("Dance1");
    c->AddTransition("Dance", "Counter").WhenInt("ZoraPattern", platform::AnimatorConditionMode::Equals, 1);
    return c;
}

class ZoraYokokuBrunchTest : public NoticeTestScene {
protected:
    platform::Animator* hostess = nullptr;
    void Build() {
        hostess = &engine.CreateObject("Zoraya_mot_03").AddComponent<platform::Animator>(SlowHostess());
        engine.CreateObject("ZoraYokoku").AddComponent<ZoraYokokuBrunch>().slotMachine = &host;
        engine.Advance(0.02);
    }
    bool InLotTiming() const { return hostess->GetCurrentAnimatorStateInfo(0).IsTag("LotTiming"); }
};

// One draw per entry into a "LotTiming" state: the drawn pattern holds for
// the whole stay and is cleared when she leaves.
TEST_F(ZoraYokokuBrunchTest, OneMotionIsDrawnPerLotTimingEntry) {
    Build();
    // The player runs on the fixed step and the animator after it, so a
    // state entered in one step is seen by the player in the next.
    int entries = 0, draws = 0, stay = 0;
    bool wasIn = false;
    int held = 0;
    std::set<int> patterns;
    for (int step = 0; step < 50 * 13; ++step) {  // 13 s: ten stays
        engine.Advance(0.02);
        const bool in = InLotTiming();
        const int pattern = hostess->GetInteger("ZoraPattern");
        stay = in == wasIn ? stay + 1 : 0;
        if (in && stay == 0) ++entries;
        if (in) {
            if (stay >= 1) {
                ASSERT_NE(pattern, 0) << "drawn on entry";
            }
            if (held == 0 && pattern != 0) ++draws, patterns.insert(pattern);
            EXPECT_TRUE(held == 0 || held == pattern) << "drawn again inside one stay";
            held = pattern;
        } else if (stay >= 1) {
            EXPECT_EQ(pattern, 0);
            EXPECT_EQ(lottery.zoraMotionType, 0);
            held = 0;
        }
        wasIn = in;
    }
    EXPECT_GE(entries, 9);
    const bool enteredOnTheLastStep = wasIn && stay == 0;
    EXPECT_EQ(draws, entries - (enteredOnTheLastStep ? 1 : 0));
    for (int p : patterns) EXPECT_TRUE(p >= 1 && p <= 9) << p;
}

// The facing picks the table: from the counter 1 to 4, from the front 5 to 9.
TEST_F(ZoraYokokuBrunchTest, FacingChoosesTheTable) {
    Build();
    for (bool front : {false, true}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            lottery.zoraMotionType = 0;
            lottery.isZoraFaceFront = front;
            hostess->Play("Counter", 0, 0.0f);
            engine.Advance(0.02);
            seen.insert(hostess->GetInteger("ZoraPattern"));
        }
        EXPECT_EQ(seen, front ? (std::set<int>{5, 6, 7, 8, 9}) : (std::set<int>{1, 2, 3, 4}));
    }
}

TEST_F(ZoraYokokuBrunchTest, DancesThroughASeriesAndReturnsToTheCounter) {
    Build();
    host.freeSpinDuring = true;
    engine.Advance(0.02);
    engine.Advance(0.02);
    EXPECT_TRUE(hostess->GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
    engine.Advance(3.0);
    EXPECT_TRUE(hostess->GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin")) << "dances the whole series";
    host.freeSpinDuring = false;
    engine.Advance(0.02);
    engine.Advance(0.02);
    EXPECT_TRUE(InLotTiming());
}

TEST_F(ZoraYokokuBrunchTest, ResumingInsideASeriesDancesAtOnce) {
    SaveManager::SaveFreeSpinGameNum(4);
    Build();
    engine.Advance(1.0 / 60);
    EXPECT_TRUE(hostess->GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
}

TEST_F(ZoraYokokuBrunchTest, IdleInTheDartsMode) {
    lottery.nowDartsMode = true;
    host.freeSpinDuring = true;
    Build();
    engine.Advance(1.0);
    EXPECT_EQ(hostess->GetInteger("ZoraPattern"), 0);
    EXPECT_FALSE(hostess->GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
}

}  // namespace
