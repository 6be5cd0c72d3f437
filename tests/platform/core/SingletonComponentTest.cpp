/*
 * Checks how a component type finds or creates its single instance. Instance() gives back a known
 * one, else takes an active one from the scenes, else creates a named object in the persistent
 * scene; during a quit it gives null. What it remembers is held in statics, which outlive the
 * Engine of a single test, so the fixture resets them on both sides of each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SingletonComponent.h"

using namespace platform;

namespace {

namespace game {
struct SoundHub : SingletonComponent<SoundHub> {
    int awakeCount = 0;
    void Awake() override {
        ++awakeCount;
        // Reading Instance from Awake must not create a second one.
        SoundHub* self = Instance();
        // Only recorded here, because Awake runs while the outer Instance() call is still creating
        // the object; the test checks it afterwards.
        if (self != this) selfMismatch = true;
    }
    bool selfMismatch = false;
};
}  // namespace game

struct NamedHub : SingletonComponent<NamedHub> {
    // Supplies the name used for the created object. SoundHub has no such function and gets its
    // C++ name, with dots between the scopes.
    static std::string TypeName() { return "Vantrel.NamedHub"; }
};

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each singleton type has its own statics, so both have to be reset.
        game::SoundHub::ResetStatics();
        NamedHub::ResetStatics();
    }
    void TearDown() override {
        game::SoundHub::ResetStatics();
        NamedHub::ResetStatics();
    }
    Engine engine{1};
};

TEST_F(SingletonTest, CreatesOneNamedPersistentObjectWhenNoneExists) {
    game::SoundHub* first = game::SoundHub::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->selfMismatch);
    EXPECT_EQ(first->awakeCount, 1);
    EXPECT_EQ(first->gameObject().name(), "(anonymous namespace).game.SoundHub (singleton)");
    EXPECT_EQ(first->gameObject().scene(), &engine.scenes().PersistentScene());
    EXPECT_EQ(game::SoundHub::Instance(), first);
    EXPECT_EQ(engine.scenes().FindObjectsOfType<game::SoundHub>().size(), 1u);

    NamedHub* named = NamedHub::Instance();
    EXPECT_EQ(named->gameObject().name(), "Vantrel.NamedHub (singleton)");

    // Survives a scene change.
    engine.scenes().RegisterScene("game", [](Scene&) {});
    engine.scenes().LoadScene("game");
    engine.Advance(0.01);
    EXPECT_EQ(game::SoundHub::Instance(), first);
}

TEST_F(SingletonTest, UsesTheFirstActiveOneFoundAndCreatesNothing) {
    ScopedLogCapture capture;
    GameObject& inactive = engine.CreateObject("off");
    inactive.AddComponent<game::SoundHub>();
    inactive.SetActive(false);
    GameObject& a = engine.CreateObject("a");
    game::SoundHub& ha = a.AddComponent<game::SoundHub>();
    game::SoundHub::ResetStatics();  // forget what Awake cached
    engine.CreateObject("b").AddComponent<game::SoundHub>();
    // With the cache cleared again, Instance() has to search: it passes over the inactive hub and
    // picks a, which was created before b.
    game::SoundHub::ResetStatics();
    EXPECT_EQ(game::SoundHub::Instance(), &ha);
    // No root in the persistent scene means that no extra object was created.
    EXPECT_EQ(engine.scenes().PersistentScene().rootCount(), 0u);
    EXPECT_TRUE(capture.Contains("using the first"));
}

TEST_F(SingletonTest, ReturnsToNoneWhenDestroyedAndStaysNoneWhileQuitting) {
    game::SoundHub* first = game::SoundHub::Instance();
    engine.DestroyImmediate(first->gameObject());
    game::SoundHub* second = game::SoundHub::Instance();
    ASSERT_NE(second, nullptr);
    // One root, not two: the destroyed object is gone and only its replacement remains.
    EXPECT_EQ(engine.scenes().PersistentScene().rootCount(), 1u);

    engine.Quit();
    engine.Advance(0.01);
    EXPECT_TRUE(game::SoundHub::ApplicationIsQuitting());
    EXPECT_EQ(game::SoundHub::Instance(), nullptr);
    // Another T that never existed creates nothing during the quit either.
    EXPECT_EQ(NamedHub::Instance(), nullptr);
    // The one root is still the second SoundHub's object; asking for NamedHub added none.
    EXPECT_EQ(engine.scenes().PersistentScene().rootCount(), 1u);
}

TEST_F(SingletonTest, NeedsAnEngine) {
    // Hides the fixture's engine for this scope, so Instance() finds no current engine.
    ScopedCurrentEngine none(nullptr);
    EXPECT_THROW(NamedHub::Instance(), std::logic_error);
}

}  // namespace
