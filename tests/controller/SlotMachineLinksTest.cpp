#include <gtest/gtest.h>

#include "controller/GameAudioSource.h"
#include "controller/SlotMachine.h"
#include "effects/HeartEfYokokuBrunch.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "platform/ui/SpriteRenderer.h"
#include "rules/Lottery.h"

namespace {

// The controller is held on an inactive object so that only its fields and
// small operations take part.
class SlotMachineLinksTest : public ::testing::Test {
protected:
    ScopedSaveStore save;
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    Lottery lottery{9, engine.random()};
    platform::GameObject& machineObject = [this]() -> platform::GameObject& {
        auto& o = engine.CreateObject("SlotMachine");
        o.SetActive(false);
        return o;
    }();
    SlotMachine& machine = machineObject.AddComponent<SlotMachine>();

    SlotMachineLinksTest() { machine.lottery = &lottery; }
};

// The wild display, the notice players and the win presentation find the
// controller itself on "SlotMachine".
TEST_F(SlotMachineLinksTest, PartnersFindTheControllerOnItsObject) {
    EXPECT_EQ(FindWildBrunchLink(engine), static_cast<WildBrunchLink*>(&machine));
    EXPECT_EQ(FindNoticeEffectLink(engine), static_cast<NoticeEffectLink*>(&machine));
    EXPECT_EQ(FindWinPresentationLink(engine), static_cast<WinPresentationLink*>(&machine));
    EXPECT_EQ(FindNoticeEffectLink(engine)->GetLottery(), &lottery);
    machine.isWildExpantionAnimeInit = true;
    FindWildBrunchLink(engine)->ClearWildExpantionAnimeInit();
    EXPECT_FALSE(machine.isWildExpantionAnimeInit);
}

// The heart effect may show and hide several times in one spin (all reels at
// full speed, then not); its sound plays once per spin.
TEST_F(SlotMachineLinksTest, HeartSoundPlaysOncePerSpin) {
    auto& soundObject = engine.CreateObject("HeartEffectSound");
    auto& sound = soundObject.AddComponent<GameAudioSource>();
    machine.HeartEffectSound = &sound;
    auto& player = engine.CreateObject("HeartEfYokoku");
    engine.CreateObject("HeartEffect", &player).AddComponent<platform::SpriteRenderer>();
    player.AddComponent<HeartEfYokokuBrunch>().slotMachine = &machine;
    lottery.heartEffectYokokuResult = 1;
    for (int spin = 1; spin <= 2; ++spin) {
        machine.PlayedHeartEfSound = false;  // what every spin start does
        for (int flicker = 0; flicker < 3; ++flicker) {
            machine.AllRotating = true;
            for (int f = 0; f < 10; ++f) engine.Advance(1.0 / 60);
            EXPECT_TRUE(player.Find("HeartEffect")->activeSelf());
            machine.AllRotating = false;
            for (int f = 0; f < 10; ++f) engine.Advance(1.0 / 60);
            EXPECT_FALSE(player.Find("HeartEffect")->activeSelf());
        }
        EXPECT_EQ(sound.playCount(), spin);
    }
}

}  // namespace
