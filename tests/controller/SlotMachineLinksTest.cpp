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

// The machine as a notice player sees it, with the reels' full speed set by
// the test instead of by a spin.
struct FullSpeedSwitch : NoticeEffectLink {
    explicit FullSpeedSwitch(SlotMachine& m) : machine(m) {}
    SlotMachine& machine;
    bool allRotating = false;
    Lottery* GetLottery() const override { return machine.GetLottery(); }
    bool GetAllRotating() const override { return allRotating; }
    bool GetPlayDartsYokokuCutIn() const override { return machine.GetPlayDartsYokokuCutIn(); }
    void DeactivatePlayDartsYokokuCutIn() override { machine.DeactivatePlayDartsYokokuCutIn(); }
    bool GetQuitWakuEffectState() const override { return machine.GetQuitWakuEffectState(); }
    bool GetFreeSpinDuring() const override { return machine.GetFreeSpinDuring(); }
    bool GetPlayAoriWakuEffect(int reel) const override { return machine.GetPlayAoriWakuEffect(reel); }
    void PlayHeartEfSoundOnce() override { machine.PlayHeartEfSoundOnce(); }
    int GetReelAoriLevel() const override { return machine.GetReelAoriLevel(); }
};

// The wild display, the notice players and the win presentation find the
// controller itself on "SlotMachine".
TEST_F(SlotMachineLinksTest, PartnersFindTheControllerOnItsObject) {
    EXPECT_EQ(FindWildBrunchLink(engine), static_cast<WildBrunchLink*>(&machine));
    EXPECT_EQ(FindNoticeEffectLink(engine), static_cast<NoticeEffectLink*>(&machine));
    EXPECT_EQ(FindWinPresentationLink(engine), static_cast<WinPresentationLink*>(&machine));
    EXPECT_EQ(FindNoticeEffectLink(engine)->GetLottery(), &lottery);
    machine.notices.isWildExpantionAnimeInit = true;
    FindWildBrunchLink(engine)->ClearWildExpantionAnimeInit();
    EXPECT_FALSE(machine.notices.isWildExpantionAnimeInit);
}

// The heart effect may show and hide several times in one spin (all reels at
// full speed, then not); its sound plays once per spin.
TEST_F(SlotMachineLinksTest, HeartSoundPlaysOncePerSpin) {
    auto& soundObject = engine.CreateObject("HeartEffectSound");
    auto& sound = soundObject.AddComponent<GameAudioSource>();
    machine.sounds.HeartEffectSound = &sound;
    auto& player = engine.CreateObject("HeartEfYokoku");
    engine.CreateObject("HeartEffect", &player).AddComponent<platform::SpriteRenderer>();
    FullSpeedSwitch reels(machine);
    player.AddComponent<HeartEfYokokuBrunch>().slotMachine = &reels;
    lottery.heartEffectYokokuResult = 1;
    for (int spin = 1; spin <= 2; ++spin) {
        machine.sounds.PlayedHeartEfSound = false;  // what every spin start does
        for (int flicker = 0; flicker < 3; ++flicker) {
            reels.allRotating = true;
            for (int f = 0; f < 10; ++f) engine.Advance(1.0 / 60);
            EXPECT_TRUE(player.Find("HeartEffect")->activeSelf());
            reels.allRotating = false;
            for (int f = 0; f < 10; ++f) engine.Advance(1.0 / 60);
            EXPECT_FALSE(player.Find("HeartEffect")->activeSelf());
        }
        EXPECT_EQ(sound.playCount(), spin);
    }
}

}  // namespace
