/*
 * Checks that spawned effects are active children of the spawner at fixed places, that they go
 * away by themselves, and that an unset template yields null and a log entry.
 */
#include "effects/Effect_Controler.h"

#include "NoticeTestScene.h"
#include "platform/core/Log.h"


namespace {

TEST_F(NoticeTestScene, EffectInstancesAreCopiesUnderTheSpawnerAtTheirPlaces) {
    auto& spawner = engine.CreateObject("Effect_Controler");
    spawner.transform().localPosition = {10, 20, 0};
    spawner.transform().localRotation = {0, 0, 30};
    auto& c = spawner.AddComponent<Effect_Controler>();
    auto& templ = Sprite("Sparkle");
    // The template is switched off, so a copy must be switched on by the spawner to be seen.
    templ.SetActive(false);
    c.Effect1 = &templ;
    c.Effect4 = &templ;

    platform::GameObject* one = c.Effect_Instance1();
    platform::GameObject* four = c.Effect_Instance4();
    ASSERT_TRUE(one && four);
    EXPECT_EQ(one->parent(), &spawner);
    EXPECT_TRUE(one->activeSelf());
    // The spawner stands at (10, 20) and is turned by 30, yet the copy is expected at world (-4,
    // 3): only the rotation carries over.
    EXPECT_NEAR(one->transform().position().x, -4, 1e-4);
    EXPECT_NEAR(one->transform().position().y, 3, 1e-4);
    EXPECT_NEAR(four->transform().position().x, 0, 1e-4);
    EXPECT_NEAR(four->transform().rotation().z, 30, 1e-3);

    // Copies do not pile up: each goes after its lifetime.
    EXPECT_EQ(spawner.childCount(), 2u);
    Frames(2.1);
    EXPECT_EQ(spawner.childCount(), 0u);

    platform::ScopedLogCapture log;
    EXPECT_EQ(c.Effect_Instance2(), nullptr);
    EXPECT_TRUE(log.Contains("Effect2"));
}

}  // namespace
