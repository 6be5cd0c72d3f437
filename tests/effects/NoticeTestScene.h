/*
 * Runs notice effect players against a world the test controls by hand. A test sets fields of
 * `host` and `lottery`, attaches a player to an object and links it to `host`, plays frames, and
 * then reads the sprites. What the player asks of the host comes back through the same fields, so
 * a test can check it without a real controller.
 */
#pragma once
// A headless engine with a stand-in controller and a rules object, for the
// notice effect player tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "effects/NoticeEffectLink.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/SpriteRenderer.h"
#include "rules/Lottery.h"

struct FakeNoticeHost : NoticeEffectLink {
    Lottery* lottery = nullptr;
    bool allRotating = false, dartsCutIn = false, quitWaku = false, freeSpinDuring = false;
    std::array<bool, 5> teased{};
    int level = 0;
    // Counts up until a test sets it back to 0.
    int heartCalls = 0;

    Lottery* GetLottery() const override { return lottery; }
    bool GetAllRotating() const override { return allRotating; }
    bool GetPlayDartsYokokuCutIn() const override { return dartsCutIn; }
    // Clears the flag that GetPlayDartsYokokuCutIn reads, so the request is gone from the next
    // query on.
    void DeactivatePlayDartsYokokuCutIn() override { dartsCutIn = false; }
    bool GetQuitWakuEffectState() const override { return quitWaku; }
    bool GetFreeSpinDuring() const override { return freeSpinDuring; }
    // `reel` counts from 0 and must stay below 5; the index is not checked.
    bool GetPlayAoriWakuEffect(int reel) const override { return teased[static_cast<std::size_t>(reel)]; }
    void PlayHeartEfSoundOnce() override { ++heartCalls; }
    int GetReelAoriLevel() const override { return level; }
};

// A one-state animation of `seconds` that plays once.
inline platform::RuntimeAnimatorController OnceController(const std::string& name, float seconds) {
    auto c = std::make_shared<platform::AnimatorController>(name);
    c->AddState("play", seconds);
    return c;
}

class NoticeTestScene : public ::testing::Test {
protected:
    ScopedSaveStore save;
    // Declared before `animation` and `lottery`, which are built from it and so must be destroyed
    // first.
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    Lottery lottery{5, engine.random()};
    FakeNoticeHost host;

    NoticeTestScene() { host.lottery = &lottery; }

    platform::GameObject& Sprite(const std::string& name, platform::GameObject* parent = nullptr) {
        auto& o = engine.CreateObject(name, parent);
        o.AddComponent<platform::SpriteRenderer>("frame");
        return o;
    }
    void Frames(double seconds, double fps = 60.0) {
        // Rounded, not cut off, so a product a hair under a whole number loses no frame: 0.1 s at
        // 60 fps is 6 frames.
        const int n = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < n; ++i) engine.Advance(1.0 / fps);
    }
};
