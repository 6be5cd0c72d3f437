/*
 * Runs tweens against real engine objects, where game time, object lifetime and routines all come
 * into play. TweenService is reached through the engine, and Engine::Advance moves the clock and
 * the tweens together. The tests start tweens on transforms, graphics or plain values, step frames
 * at one or several rates, then compare the final values exactly. Some use a small Reel component
 * whose routine starts tweens itself, to show that motion depends on deadlines and not on when a
 * frame happens to fall.
 */
#include "platform/anim/AnimationServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/time/RoutineWaits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace platform {
namespace {

class TweenObjectsTest : public ::testing::Test {
protected:
    Engine engine{1};
    AnimationServices animation{engine};
    // Looked up while the fixture is being constructed, so it has to stay below the engine and the
    // services it comes from.
    TweenService& tweens = engine.Get<TweenService>();

    void Run(double seconds, double fps) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
};

TEST_F(TweenObjectsTest, TransformAndGraphicTweensLandExactlyAndFollowTimeScale) {
    GameObject& cell = engine.CreateObject("Cell");
    cell.transform().localPosition = {1.0f, 2.0f, 3.0f};
    auto& graphic = cell.AddComponent<Graphic>();
    // Linear, so that the halfway check is simple: x goes from 1 to 4 and must read 2.5.
    tweens.LocalMove(cell, {4.0f, -2.48f, 3.0f}, 0.5f).SetEase(Ease::Linear);
    tweens.LocalScale(cell, 1.25f, 0.5f).SetEase(Ease::OutElastic);
    tweens.LocalRotate(cell, {0.0f, 0.0f, 90.0f}, 0.5f);
    tweens.ColorTo(graphic, Color(0.2f, 0.4f, 0.6f, 1.0f), 0.5f);
    GameObject& other = engine.CreateObject("Frame");
    auto& frame = other.AddComponent<Graphic>();
    tweens.Fade(frame, 0.0f, 0.5f);
    tweens.LocalMoveY(other, 7.0f, 0.5f);

    engine.time().SetTimeScale(2.0f);
    // Advance takes real seconds: 5 frames of 0.025 s become 0.25 s at time scale 2.
    Run(0.125, 40);  // 0.25 s of game time: halfway
    EXPECT_NEAR(cell.transform().localPosition.x, 2.5f, 1e-4);
    Run(0.125, 40);
    EXPECT_EQ(tweens.ActiveCount(), 0) << "a 0.5 s tween at time scale 2 takes 0.25 s of real time";
    EXPECT_EQ(cell.transform().localPosition.x, 4.0f);
    EXPECT_EQ(cell.transform().localPosition.y, -2.48f);
    EXPECT_EQ(cell.transform().localScale.y, 1.25f);
    EXPECT_EQ(cell.transform().localRotation.z, 90.0f);
    EXPECT_EQ(graphic.color, Color(0.2f, 0.4f, 0.6f, 1.0f));
    EXPECT_EQ(frame.color.a, 0.0f);
    // Fade touches only alpha and LocalMoveY only y, so red and x must keep the values they had.
    EXPECT_EQ(frame.color.r, 1.0f);
    EXPECT_EQ(other.transform().localPosition.y, 7.0f);
    EXPECT_EQ(other.transform().localPosition.x, 0.0f);
}

TEST_F(TweenObjectsTest, DestroyedObjectEndsItsTweensWithoutCallbacks) {
    GameObject& cell = engine.CreateObject("Cell");
    bool called = false;
    Tween t = tweens.LocalMove(cell, {0.0f, 5.0f, 0.0f}, 1.0f).OnComplete([&] { called = true; });
    float shown = 0.0f;
    GameObject& machine = engine.CreateObject("SlotMachine");
    // A tween built from a getter and a setter knows no object. SetLink ties its life to the
    // machine; without it the value would run on to 100.
    Tween money = tweens.To([&] { return shown; }, [&](float v) { shown = v; }, 100.0f, 0.5f).SetLink(machine);
    Run(0.25, 60);
    engine.Destroy(cell);
    engine.Destroy(machine);
    // Longer than what is left of either tween, so one that survived would have reached its end
    // and failed the checks below.
    Run(2.0, 60);  // ASan catches any touch of the freed objects
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(money.IsActive());
    EXPECT_FALSE(called);
    EXPECT_LT(shown, 100.0f);
}

TEST_F(TweenObjectsTest, KillTweensOfEndsOnlyThatObjectsTweens) {
    GameObject& a = engine.CreateObject("A");
    GameObject& b = engine.CreateObject("B");
    tweens.LocalMove(a, {1.0f, 0.0f, 0.0f}, 1.0f);
    tweens.LocalScale(a, 2.0f, 1.0f);
    Tween other = tweens.LocalMove(b, {1.0f, 0.0f, 0.0f}, 1.0f);
    Tween seq = tweens.Sequence();
    // Mixes both objects: at 0.1 s the sequence is still on b's move, and a's move has not begun.
    seq.Append(tweens.LocalMoveX(b, 3.0f, 0.2f)).Append(tweens.LocalMoveX(a, 3.0f, 0.2f));
    Run(0.1, 60);
    // The count is a's move, a's scale and the sequence, which is taken as a whole because one of
    // its items moves a. Passing true completes them instead of stopping them where they are.
    EXPECT_EQ(tweens.KillTweensOf(a, true), 3);
    EXPECT_EQ(a.transform().localScale.x, 2.0f) << "completed on the way out";
    // The plain move to x = 1 is completed too, but the sequence has the last word with 3.
    EXPECT_EQ(a.transform().localPosition.x, 3.0f) << "the sequence ran to its end";
    EXPECT_TRUE(other.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenObjectsTest, TweenStartedByARoutineCountsFromItsDeadline) {
    // A routine steps a cell every 0.04 s with a 0.04 s linear tween; at
    // 7 fps it is resumed late, yet after 32 steps the cell has arrived.
    struct Reel : Cloneable<Reel> {
        TweenService* tweens = nullptr;
        int steps = 0;
        Routine Spin() {
            for (int i = 1; i <= 32; ++i) {
                // Step i starts at the deadline (i - 1) * 0.04 s. At 7 fps one frame spans more
                // than three steps, so a tween that counted from the frame would fall behind.
                tweens->LocalMoveY(gameObject(), -1.0f * i, 0.04f).SetEase(Ease::Linear);
                ++steps;
                co_await WaitForSeconds(0.04);
            }
        }
    };
    for (double fps : {7.0, 30.0, 144.0}) {
        Engine e(1);
        AnimationServices services(e);
        GameObject& cell = e.CreateObject("Cell");
        auto& reel = cell.AddComponent<Reel>();
        reel.tweens = &services.tweens();
        reel.StartRoutine(reel.Spin(), "spin");
        while (e.time().time() < 1.3) e.Advance(1.0 / fps);
        EXPECT_EQ(reel.steps, 32) << fps;
        EXPECT_EQ(cell.transform().localPosition.y, -32.0f) << fps;
    }
}

TEST_F(TweenObjectsTest, StopBounceEndsWithinAFrameOfItsDueTimeAtAnyFrameRate) {
    // 32 steps of 0.04 s, then the stop: down past the rest position in
    // 0.1 s and back in 0.125 s. The stop is due at 1.28 + 0.225 s.
    struct Reel : Cloneable<Reel> {
        TweenService* tweens = nullptr;
        // Negative means not reached yet; the loop that advances the engine waits on stoppedAt.
        double turnedAt = -1.0, stoppedAt = -1.0;
        Routine Spin() {
            for (int i = 0; i < 32; ++i) co_await WaitForSeconds(0.04);
            GameObject& cell = gameObject();
            Engine& e = engine();
            tweens->Sequence()
                .Append(tweens->LocalMoveY(cell, -0.25f, 0.1f).SetEase(Ease::Linear).OnComplete([this, &e] {
                    turnedAt = e.time().time();
                }))
                .Append(tweens->LocalMoveY(cell, 0.0f, 0.125f).SetEase(Ease::Linear).OnComplete([this, &e] {
                    stoppedAt = e.time().time();
                }));
        }
    };
    for (double fps : {30.0, 60.0, 144.0}) {
        SCOPED_TRACE(fps);
        Engine e(1);
        AnimationServices services(e);
        GameObject& cell = e.CreateObject("Cell");
        auto& reel = cell.AddComponent<Reel>();
        reel.tweens = &services.tweens();
        reel.StartRoutine(reel.Spin(), "spin");
        while (reel.stoppedAt < 0.0 && e.time().time() < 3.0) e.Advance(1.0 / fps);
        // The small allowance covers rounding in the summed frame times. At 30 fps the first frame
        // at or after 1.38 s is the 42nd, at 1.4 s, inside the window that closes at about 1.413
        // s.
        EXPECT_GE(reel.turnedAt, 1.38 - 1e-9);
        EXPECT_LT(reel.turnedAt, 1.38 + 1.0 / fps);
        EXPECT_GE(reel.stoppedAt, 1.505 - 1e-9);
        EXPECT_LT(reel.stoppedAt, 1.505 + 1.0 / fps);
        EXPECT_EQ(cell.transform().localPosition.y, 0.0f);
    }
}

TEST_F(TweenObjectsTest, NewTweenStartsFromTheValueSetWhenItWasMade) {
    // A reel cell wraps from the bottom slot to the top one and starts its
    // next step there, while its previous step's tween ends in that frame.
    GameObject& cell = engine.CreateObject("Cell");
    tweens.LocalMoveY(cell, -1.0f, 0.04f).SetEase(Ease::Linear);
    engine.Advance(0.03);
    // The new tween has to take its start now. Reading it at the next update could pick up what
    // the old tween writes in that same frame.
    cell.transform().localPosition.y = 6.0f;  // the wrap
    tweens.LocalMoveY(cell, 5.0f, 0.04f).SetEase(Ease::Linear);
    engine.Advance(0.02);  // the old step ends at -1 and the new one runs on from 6
    // The new tween began at 0.03 s and the clock is at 0.05 s, so it is halfway from 6 to 5. It
    // must also write after the old one, or the cell would show -1.
    EXPECT_NEAR(cell.transform().localPosition.y, 5.5f, 1e-5);
    engine.Advance(0.05);
    EXPECT_EQ(cell.transform().localPosition.y, 5.0f);
}

TEST_F(TweenObjectsTest, LiveDumpNamesRunningTweens) {
    GameObject& cell = engine.CreateObject("Reel1");
    // Two loops of 0.1 s keep the tween running through the single frame before the dump.
    tweens.LocalScale(cell, 1.0f, 0.1f).SetLoops(2, LoopType::Yoyo).SetDebugName("win shake");
    engine.Advance(1.0 / 60);
    const std::string dump = engine.DumpLive();
    EXPECT_NE(dump.find("tween 'win shake' localScale of Reel1"), std::string::npos) << dump;
}

}  // namespace
}  // namespace platform
