#include "platform/anim/TweenService.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A clock the test moves by hand, with a time scale like the engine's.
struct FakeClock {
    double scaled = 0.0;
    double unscaled = 0.0;
    // Applied as time is added, so a change affects only later calls to Advance.
    double timeScale = 1.0;
    void Advance(double realSeconds) {
        unscaled += realSeconds;
        scaled += realSeconds * timeScale;
    }
};

// A two-float target that can be destroyed; it counts writes after death.
struct Probe {
    float x = 0.0f, y = 0.0f;
    bool alive = true;
    int writesWhileDead = 0;
};

// Adapts a Probe to the service. It holds a reference, so the Probe must stay in place while an
// update may still use its tween.
class ProbeTarget final : public TweenTarget {
public:
    explicit ProbeTarget(Probe& p) : p_(p) {}
    bool Alive() const override { return p_.alive; }
    // Read and Write handle exactly this many floats, and the end values passed to To() need the
    // same number.
    int Arity() const override { return 2; }
    void Read(float* out) const override {
        out[0] = p_.x;
        out[1] = p_.y;
    }
    void Write(const float* v) override {
        // Counts the write instead of refusing it, so a test can prove that the service asked
        // Alive() first.
        if (!p_.alive) ++p_.writesWhileDead;
        p_.x = v[0];
        p_.y = v[1];
    }
    // The address is the key that KillTweensOf(&p) is matched against.
    const void* Owner() const override { return &p_; }
    std::string Describe() const override { return "probe"; }

private:
    Probe& p_;
};

class TweenServiceTest : public ::testing::Test {
protected:
    FakeClock clock;
    // Declared after the clock, which the lambda reads through this.
    TweenService tweens{[this](bool unscaled) { return unscaled ? clock.unscaled : clock.scaled; }};

    void Frame(double realSeconds) {
        clock.Advance(realSeconds);
        tweens.Update();
    }
    Tween Move(Probe& p, float x, float y, float duration) {
        const float to[2] = {x, y};
        return tweens.To(std::make_unique<ProbeTarget>(p), to, duration);
    }
    // Getter and setter both hold v by reference, so v has to outlive the updates that run the
    // tween.
    Tween Value(float& v, float to, float duration) {
        return tweens.To([&v] { return v; }, [&v](float x) { v = x; }, to, duration);
    }
};

TEST_F(TweenServiceTest, EndValueIsExactAndLinearMidpointIsHalfway) {
    Probe p{0.1f, -3.0f};
    bool completed = false;
    Move(p, 0.3f, 7.7f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    tweens.Update();  // starts at once, from the values it finds
    Frame(0.25);
    EXPECT_FLOAT_EQ(p.x, 0.2f);
    EXPECT_FLOAT_EQ(p.y, 2.35f);
    EXPECT_FALSE(completed);
    Frame(0.3);  // overshoots the end
    // Exact on purpose: adding the whole difference to the start could miss 0.3 by a rounding
    // error, so the end has to be the target value itself.
    EXPECT_EQ(p.x, 0.3f);
    EXPECT_EQ(p.y, 7.7f);
    EXPECT_TRUE(completed);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

// CatchUp brings one tween to the clock's reading between updates (a step
// taking over at a routine's deadline): a tween due to end ends, with its
// callback; one halfway is moved halfway; others wait for the update.
TEST_F(TweenServiceTest, CatchUpBringsOneTweenToTheClockNow) {
    Probe a{0, 0}, b{0, 0}, c{0, 0};
    bool aDone = false;
    Tween ta = Move(a, 1.0f, 0.0f, 0.04f).SetEase(Ease::Linear).OnComplete([&] { aDone = true; });
    Tween tb = Move(b, 1.0f, 0.0f, 0.08f).SetEase(Ease::Linear);
    Move(c, 1.0f, 0.0f, 0.08f).SetEase(Ease::Linear);
    Frame(0.03);
    clock.Advance(0.01);  // 0.04 s: between two updates
    tweens.CatchUp(ta);
    tweens.CatchUp(tb);
    EXPECT_EQ(a.x, 1.0f);
    EXPECT_TRUE(aDone);
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    EXPECT_FLOAT_EQ(c.x, 0.375f) << "untouched until the update";
    tweens.CatchUp(ta);  // an ended tween: nothing
    tweens.Update();
    EXPECT_FLOAT_EQ(b.x, 0.5f);
    EXPECT_FLOAT_EQ(c.x, 0.5f);
}

TEST_F(TweenServiceTest, LoopsCarryTheirOvershootAcrossFrames) {
    // A 1 s tween looped 3 times, advanced in 0.7 s frames: its loops end at
    // 1.0, 2.0 and 3.0 s of tween time, not at frame boundaries.
    float v = 0.0f;
    int steps = 0;
    std::vector<double> completedAt;
    Value(v, 10.0f, 1.0f).SetEase(Ease::Linear).SetLoops(3).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completedAt.push_back(clock.scaled);
    });
    tweens.Update();
    // Each restart keeps the time left over: at 1.4 s the second loop is 0.4 s in, so the value is
    // 4 and not 0.
    const float expected[] = {7.0f, 4.0f, 1.0f, 8.0f};  // 0.7, 1.4, 2.1, 2.8 s
    for (const float e : expected) {
        Frame(0.7);
        EXPECT_NEAR(v, e, 1e-4) << "at " << clock.scaled;
    }
    EXPECT_EQ(steps, 2);
    Frame(0.7);  // 3.5 s: the third loop ended at 3.0 s
    EXPECT_EQ(v, 10.0f);
    EXPECT_EQ(steps, 3);
    ASSERT_EQ(completedAt.size(), 1u);
    // The callback runs in the frame that notices the end, so the clock reads 3.5 although the
    // loops ended at 3.0.
    EXPECT_DOUBLE_EQ(completedAt[0], 3.5);
}

TEST_F(TweenServiceTest, YoyoComesBackAndEndlessYoyoKeepsSwinging) {
    Probe p{1.0f, 1.0f};
    Move(p, 2.0f, 2.0f, 0.1f).SetEase(Ease::OutElastic).SetLoops(2, LoopType::Yoyo);
    tweens.Update();
    Frame(0.1);
    EXPECT_EQ(p.x, 2.0f);
    Frame(0.05);
    EXPECT_GT(p.x, 1.0f);
    Frame(0.06);
    EXPECT_EQ(p.x, 1.0f) << "two yoyo loops end where they began";
    EXPECT_EQ(tweens.ActiveCount(), 0);

    float v = 0.0f;
    Tween t = Value(v, 1.0f, 1.0f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    tweens.Update();
    // Odd legs rise from 0 to 1 and even legs fall, so 5 s is the top of the fifth leg and another
    // 0.25 s of falling gives 0.75.
    for (int i = 0; i < 10; ++i) Frame(0.5);  // 5 s = 5 legs: ends going up
    EXPECT_NEAR(v, 1.0f, 1e-5);
    Frame(0.25);
    EXPECT_NEAR(v, 0.75f, 1e-5);
    EXPECT_TRUE(t.IsPlaying());
    t.Complete();  // no effect on endless loops
    EXPECT_TRUE(t.IsPlaying());
    t.Kill();
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenServiceTest, ElasticOvershootsThenSettlesOnTheTarget) {
    Probe p{0.0f, 0.0f};
    Move(p, 1.0f, 1.0f, 1.0f).SetEase(Ease::OutElastic);
    tweens.Update();
    float peak = 0.0f;
    for (int i = 0; i < 59; ++i) {
        // One frame short of the end, so the last frame alone has to close the gap and land
        // exactly.
        Frame(1.0 / 60);
        peak = std::max(peak, p.x);
    }
    EXPECT_GT(peak, 1.2f);
    EXPECT_NEAR(p.x, 1.0f, 0.01f);
    Frame(1.0 / 60);
    EXPECT_EQ(p.x, 1.0f);
}

TEST_F(TweenServiceTest, DestroyedTargetEndsTheTweenWithoutTouchingItOrRunningCallbacks) {
    Probe p{0.0f, 0.0f};
    int callbacks = 0;
    Tween t = Move(p, 5.0f, 5.0f, 1.0f).OnUpdate([&] { ++callbacks; }).OnComplete([&] { ++callbacks; }).OnKill([&] {
        ++callbacks;
    });
    tweens.Update();
    Frame(0.5);
    // OnUpdate has already run by now, so the test compares with this count. Even OnKill must stay
    // silent once the target is dead.
    const int before = callbacks;
    p.alive = false;
    Frame(0.1);
    Frame(1.0);
    EXPECT_EQ(p.writesWhileDead, 0);
    EXPECT_EQ(callbacks, before);
    EXPECT_FALSE(t.IsActive());

    // Same inside a sequence, and a dead handle stays dead when its slot is reused.
    Probe q{0.0f, 0.0f};
    Tween seq = tweens.Sequence();
    seq.Append(Move(q, 1.0f, 0.0f, 0.1f)).AppendInterval(0.5f);
    tweens.Update();
    q.alive = false;
    Frame(0.05);
    // One dead target ends the whole sequence, including the interval still to come.
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(q.writesWhileDead, 0);
    // The probe is still marked dead, but no update follows, so the new tween counts as active for
    // these checks.
    Tween reused = Move(p, 0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(reused.IsActive());
    EXPECT_FALSE(t.IsActive());
    // Killing through the old handle must not hit the tween that may now sit in the same slot.
    t.Kill();
    EXPECT_TRUE(reused.IsActive());
}

TEST_F(TweenServiceTest, SequencesRunItemsAndCallbacksInTimelineOrder) {
    // The reel stop: down past the rest position, then back, with a flag
    // set between the two moves; plus a joined tween and timed callbacks.
    Probe cell{0.0f, 10.0f};
    float glow = 0.0f;
    std::vector<std::string> order;
    Tween seq = tweens.Sequence().SetDebugName("stop");
    // The timeline: the first move and the joined glow start at 0, bounce sits at 0.1 s, the
    // second move runs to 0.225 s and the interval ends at 0.325 s. The inserted callback goes to
    // time 0 although it is added late.
    seq.Append(Move(cell, 0.0f, -1.0f, 0.1f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("down"); }))
        .Join(Value(glow, 1.0f, 0.05f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("glow"); }))
        .AppendCallback([&] { order.push_back("bounce"); })
        .Append(Move(cell, 0.0f, 0.0f, 0.125f).SetEase(Ease::Linear).OnComplete([&] { order.push_back("back"); }))
        .InsertCallback(0.0f, [&] { order.push_back("start"); })
        .AppendInterval(0.1f)
        .OnComplete([&] { order.push_back("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 0.325f);
    tweens.Update();
    Frame(0.05);
    EXPECT_FLOAT_EQ(cell.y, 4.5f);
    EXPECT_FLOAT_EQ(glow, 1.0f);
    Frame(0.1);  // past the turn at 0.1 s: the second move started from -1
    // At 0.15 s the second move is 0.05 of 0.125 s in, 40 percent of the way from -1 to 0. An item
    // reads its start when its turn comes; when this one was made, y was still 10.
    EXPECT_NEAR(cell.y, -1.0f + 0.4f, 1e-5);
    Frame(0.5);  // everything at once
    EXPECT_EQ(cell.y, 0.0f);
    // The first move ends at the same 0.1 s mark as bounce, and its completion has to come first.
    EXPECT_EQ(order, (std::vector<std::string>{"start", "glow", "down", "bounce", "back", "done"}));

    // One big step passes every mark in order too.
    order.clear();
    Probe other{0.0f, 10.0f};
    tweens.Sequence()
        .Append(Move(other, 0.0f, -1.0f, 0.1f).OnComplete([&] { order.push_back("down"); }))
        .AppendCallback([&] { order.push_back("bounce"); })
        .Append(Move(other, 0.0f, 0.0f, 0.1f).OnComplete([&] { order.push_back("back"); }));
    tweens.Update();
    // The frame is far longer than the 0.2 s timeline, so it crosses the marks and the end in one
    // update.
    Frame(5.0);
    EXPECT_EQ(order, (std::vector<std::string>{"down", "bounce", "back"}));
    EXPECT_EQ(other.y, 0.0f);
}

TEST_F(TweenServiceTest, LoopingSequencesRestartOrPlayBackwards) {
    Probe p{0.0f, 0.0f};
    int starts = 0;
    tweens.Sequence()
        .AppendCallback([&] { ++starts; })
        .Append(Move(p, 1.0f, 0.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Move(p, 1.0f, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(3, LoopType::Restart);
    tweens.Update();
    // One pass takes 1 s. Restarting must put y back to 0, since the first move alone would leave
    // it at the 1 reached in the first loop.
    Frame(1.25);  // second loop, 0.25 s in: back on the first move
    EXPECT_FLOAT_EQ(p.x, 0.5f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    Frame(2.0);
    EXPECT_EQ(p.x, 1.0f);
    EXPECT_EQ(p.y, 1.0f);
    // A callback at time 0 runs again in each loop, also when one frame crosses several loop ends.
    EXPECT_EQ(starts, 3);

    Probe q{0.0f, 0.0f};
    tweens.Sequence()
        .Append(Move(q, 1.0f, 0.0f, 0.5f).SetEase(Ease::Linear))
        .Append(Move(q, 1.0f, 1.0f, 0.5f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    tweens.Update();
    // 0.25 s into the way back is 0.75 s on the timeline: the second move is half undone, the
    // first not yet touched.
    Frame(1.25);  // on its way back: the second move reversed
    EXPECT_FLOAT_EQ(q.x, 1.0f);
    EXPECT_FLOAT_EQ(q.y, 0.5f);
    Frame(1.0);
    EXPECT_EQ(q.x, 0.0f);
    EXPECT_EQ(q.y, 0.0f);
}

TEST_F(TweenServiceTest, TimeScaleTwoHalvesRealTimeUnlessUnscaledAndDelaysFollowIt) {
    clock.timeScale = 2.0;
    float scaled = 0.0f, unscaled = 0.0f, delayed = 0.0f;
    Tween a = Value(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween b = Value(unscaled, 1.0f, 1.0f).SetEase(Ease::Linear).SetUnscaledTime();
    // The delay counts in the tween's own time: 0.5 s of scaled time is over after 0.25 s of real
    // time.
    Value(delayed, 1.0f, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    tweens.Update();
    Frame(0.25);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.25f);
    EXPECT_EQ(delayed, 0.0f) << "the 0.5 s delay ends exactly now";
    Frame(0.125);
    // Scaled time is now 0.75 s, so the tween is 0.25 s into its 0.5 s.
    EXPECT_FLOAT_EQ(delayed, 0.5f);
    Frame(0.125);
    EXPECT_EQ(scaled, 1.0f);
    EXPECT_EQ(delayed, 1.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_TRUE(b.IsActive());
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenServiceTest, KillCompleteAndKillTweensOf) {
    Probe p{0.0f, 0.0f}, q{0.0f, 0.0f};
    std::vector<std::string> calls;
    Tween a = Move(p, 1.0f, 1.0f, 1.0f).OnComplete([&] { calls.push_back("a complete"); }).OnKill([&] {
        calls.push_back("a kill");
    });
    Tween b = Move(q, 2.0f, 2.0f, 1.0f).OnComplete([&] { calls.push_back("b complete"); });
    Tween c = Move(p, 3.0f, 3.0f, 1.0f).SetDelay(1.0f);
    tweens.Update();
    Frame(0.5);
    a.Kill();  // stays where it is, OnKill only
    // No ease was set, and half the duration gives 0.75, the OutQuad value. The third tween on the
    // same probe is still in its delay and writes nothing.
    EXPECT_FLOAT_EQ(p.x, 0.75f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a kill"}));
    b.Complete();
    EXPECT_EQ(q.x, 2.0f);
    EXPECT_EQ(calls.back(), "b complete");
    EXPECT_FALSE(b.IsActive());
    // Only one is counted, because the first tween on this probe was killed earlier.
    EXPECT_EQ(tweens.KillTweensOf(&p, true), 1);  // c jumps to its end though still delayed
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_FALSE(c.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);

    // Paused time does not count.
    float paused = 0.0f;
    Tween d = Value(paused, 1.0f, 1.0f).SetEase(Ease::Linear);
    tweens.Update();
    Frame(0.25);
    d.Pause();
    EXPECT_FALSE(d.IsPlaying());
    Frame(5.0);
    d.Play();
    // 0.25 s before the pause and 0.25 s after it make half of the 1 s tween; the 5 s between are
    // left out.
    Frame(0.25);
    EXPECT_FLOAT_EQ(paused, 0.5f);
    d.Kill();

    // A callback may kill its own tween or start the next one.
    float v = 0.0f;
    // Declared before it is assigned, because the callback captures the handle by reference and
    // kills through it.
    Tween self;
    self = Value(v, 1.0f, 1.0f).OnUpdate([&] { self.Kill(); });
    Value(v, 1.0f, 0.1f).OnComplete([&] { Value(v, 5.0f, 0.1f).SetEase(Ease::Linear); });
    tweens.Update();
    // OnUpdate runs even in an update where no time has passed, so the tween has already ended
    // itself.
    EXPECT_FALSE(self.IsActive());
    Frame(0.1);
    EXPECT_EQ(tweens.ActiveCount(), 1);
    Frame(0.05);
    // The follow-up starts from the 1 its predecessor ended on, and half of the way to 5 is 3.
    EXPECT_FLOAT_EQ(v, 3.0f);
}

TEST_F(TweenServiceTest, MisuseIsReportedAndIgnored) {
    ScopedLogCapture log;
    Probe p{0.0f, 0.0f};
    Tween seq = tweens.Sequence();
    Tween inner = Move(p, 1.0f, 1.0f, 1.0f);
    seq.Append(inner);
    inner.Kill();  // controlled by the sequence: ignored
    EXPECT_TRUE(inner.IsActive());
    seq.Append(inner);  // already in a sequence: ignored
    // Still 1 s: a second Append that was accepted would have made it 2.
    EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
    Tween notASequence = Move(p, 0.0f, 0.0f, 1.0f);
    notASequence.Append(Move(p, 2.0f, 2.0f, 1.0f));
    // A default handle refers to no tween. Calls on it, chained ones included, must simply do
    // nothing.
    Tween none;
    none.Kill();
    none.SetEase(Ease::Linear).SetLoops(2);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("Kill() on a tween inside a sequence is ignored"));
    EXPECT_TRUE(log.Contains("a tween can join one sequence, before it has started"));
    EXPECT_TRUE(log.Contains("need a handle made by TweenService::Sequence()"));
    const auto lines = tweens.DescribeLive();
    ASSERT_EQ(lines.size(), 3u);
    // One item, so the refused second Append left no trace in the sequence.
    EXPECT_NE(lines[0].find("sequence 'unnamed' (1 items)"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("probe"), std::string::npos) << lines[1];
}

}  // namespace
}  // namespace platform
