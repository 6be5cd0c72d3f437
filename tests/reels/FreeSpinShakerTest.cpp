/*
 * Checks the free spin shaker choice and the free spin voice by calling their animation event
 * handlers directly. The shaker fixture wires three images and three animators to a
 * FreeSpinShaker. An event makes the images touchable, a press makes them untouchable again and
 * sets triggers, and the next frame turns the triggers into animator states that the test can
 * read.
 */
#include "reels/FreeSpinShaker.h"

#include <gtest/gtest.h>

#include "platform/anim/AnimationServices.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "reels/FreeSpinSound.h"

namespace {

// Only the name is filled in, since it is all these tests use to choose an action.
platform::AnimationEvent Event(const char* name) {
    platform::AnimationEvent e;
    e.name = name;
    return e;
}

// A shaker that shows which trigger it took as its state.
platform::RuntimeAnimatorController ShakerController() {
    // Neither Selected nor Gone has a transition out, so an animator stays in the state its
    // trigger chose until a test plays Stay again.
    auto c = std::make_shared<platform::AnimatorController>("shaker");
    c->AddTrigger("Select").AddTrigger("Out");
    c->AddState("Stay", 1.0f).Loop();
    c->AddState("Selected", 1.0f);
    c->AddState("Gone", 1.0f);
    c->AddTransition("Stay", "Selected").When("Select");
    c->AddTransition("Stay", "Gone").When("Out");
    return c;
}

class FreeSpinShakerTest : public ::testing::Test {
protected:
    platform::Engine engine{1};
    // Declared after engine, so it is built after it and destroyed before it.
    platform::AnimationServices animation{engine};
    FreeSpinShaker* shaker = nullptr;
    std::array<platform::Image*, 3> images{};
    std::array<platform::Animator*, 3> animators{};

    void SetUp() override {
        auto& o = engine.CreateObject("FreeSpinShaker");
        shaker = &o.AddComponent<FreeSpinShaker>();
        // Index 0, 1, 2 means L, C, R here, in images, in animators and in the presses table
        // below, so that one index picks matching parts.
        const char* names[3] = {"ShakerL", "ShakerC", "ShakerR"};
        for (std::size_t i = 0; i < 3; ++i) {
            auto& b = engine.CreateObject(names[i], &o);
            images[i] = &b.AddComponent<platform::Image>("shaker");
            animators[i] = &b.AddComponent<platform::Animator>(ShakerController());
        }
        shaker->ShakerButtonLImage = images[0], shaker->ShakerButtonCImage = images[1], shaker->ShakerButtonRImage = images[2];
        shaker->ShakerButtonLAnimator = animators[0], shaker->ShakerButtonCAnimator = animators[1],
        shaker->ShakerButtonRAnimator = animators[2];
        engine.Advance(1.0 / 60);
    }
    // True only when all three can be touched; false does not mean that all three are off, which
    // is why the test checks that case separately.
    bool Touchable() const { return images[0]->raycastTarget && images[1]->raycastTarget && images[2]->raycastTarget; }
};

TEST_F(FreeSpinShakerTest, ThePressedShakerIsSelectedAndTheOthersLeave) {
    using Press = void (FreeSpinShaker::*)();
    const Press presses[3] = {&FreeSpinShaker::OnclicShakerButtonL, &FreeSpinShaker::OnclicShakerButtonC,
                              &FreeSpinShaker::OnclicShakerButtonR};
    for (std::size_t chosen = 0; chosen < 3; ++chosen) {
        SCOPED_TRACE(testing::Message() << "shaker " << chosen);
        // Returns the animators to the start for the next choice; from Selected or Gone the
        // triggers would lead nowhere.
        for (auto* a : animators) a->Play("Stay", 0, 0.0f);
        // On the first pass this tests the state after SetUp, on later passes the one left by the
        // previous press.
        EXPECT_FALSE(Touchable()) << "no touches before the intro allows them";
        shaker->OnAnimationEvent(Event("ShakerTouchOn"));
        EXPECT_TRUE(Touchable());
        (shaker->*presses[chosen])();
        EXPECT_FALSE(images[0]->raycastTarget || images[1]->raycastTarget || images[2]->raycastTarget);
        // The press only sets triggers; this frame lets the animators act on them. For chosen = 1
        // that gives Gone, Selected, Gone.
        engine.Advance(1.0 / 60);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(animators[i]->GetCurrentAnimatorStateInfo(0).IsName(i == chosen ? "Selected" : "Gone")) << i;
        }
    }
}

TEST(FreeSpinSoundTest, PlaysTheVoiceOnItsSource) {
    platform::Engine engine{1};
    auto& o = engine.CreateObject("FreeSpinSound");
    auto& source = o.AddComponent<platform::AudioSource>();
    auto& voice = o.AddComponent<FreeSpinSound>();
    voice.freeSpinZorayaAudioSource = &source;
    voice.freeSpinZorayaAudioClip = platform::AudioClip::Silent("ZorayaFreeSpinVoice", 1.5);
    voice.OnAnimationEvent(Event("PlaySound"));
    ASSERT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip->name(), "ZorayaFreeSpinVoice");
    // 100 frames are about 1.67 s, longer than the 1.5 s clip, so the voice must have ended
    // without looping.
    for (int f = 0; f < 100; ++f) engine.Advance(1.0 / 60);
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
