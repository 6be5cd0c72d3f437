/*
 * Checks through an ObjectHandle, which turns false once its object is gone.
 */
#include "reels/DelayDestroy.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"

namespace {

TEST(DelayDestroyTest, RemovesItsObjectTwoSecondsAfterItStarts) {
    platform::Engine engine{1};
    platform::ObjectHandle<platform::GameObject> effect = &engine.CreateObject("Effect");
    effect->AddComponent<DelayDestroy>();
    // 118 frames are 1.97 s and 122 are 2.03 s.
    for (int i = 0; i < 118; ++i) engine.Advance(1.0 / 60);
    EXPECT_TRUE(effect);
    for (int i = 0; i < 4; ++i) engine.Advance(1.0 / 60);
    EXPECT_FALSE(effect);
}

}  // namespace
