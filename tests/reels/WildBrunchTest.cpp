#include "reels/WildBrunch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "reels/ReelTestCells.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"
#include "rules/LotteryDebugLink.h"

namespace {

using Base = WildBrunch::WILD_EXPANSION_BASE_TYPE;
constexpr int kNone = 0, kOne = 1, kTwo = 2, kNoWild = 255;

struct FakeWildHost : WildBrunchLink {
    Lottery* lottery = nullptr;
    bool rotating = false, product = false, animeInit = false, darts = false, animating = false;
    std::array<bool, 5> started{};
    std::vector<Tile*> items;
    int hold[3][5] = {};
    // Reads the hold grid of a rules object instead of `hold` when set.
    const Lottery* holdFrom = nullptr;

    Lottery* GetLottery() const override { return lottery; }
    bool GetDoRotating() const override { return rotating; }
    bool GetProductFlag() const override { return product; }
    bool GetWildExpantionAnimeInit() const override { return animeInit; }
    void ClearWildExpantionAnimeInit() override { animeInit = false; }
    bool GetDartsYokokuWildForceExpantion() const override { return darts; }
    float getNormalRotateSpeed() const override { return 0.04f; }
    bool getStartRotate(int reel) const override { return started[static_cast<std::size_t>(reel)]; }
    bool AllLinePlayAnim() const override { return animating; }
    const std::vector<Tile*>& GetItems() const override { return items; }
    int GetWildExpantion(int row, int reel) const override {
        return holdFrom ? holdFrom->GetWildZgrHoldState(row, reel) : hold[row][reel];
    }
};

// An expansion of `expand` seconds into its loop state (tagged as the
// display expects).
platform::RuntimeAnimatorController WildController(const char* loopState, float expand) {
    auto c = std::make_shared<platform::AnimatorController>(std::string("wild ") + loopState);
    c->AddState("expand", expand);
    c->AddState(loopState, 1.0f).Tag(WildBrunch::kLoopTag).Loop();
    c->AddTransition("expand", loopState).ExitTime(1.0f);
    return c;
}

class WildBrunchTest : public ::testing::Test {
protected:
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    FakeSlotMachine cellOwner;
    FakeWildHost host;
    Lottery rules{3};
    WildBrunch* wild = nullptr;
    platform::AudioSource* se = nullptr;

    // Whole-reel expansions take 0.8 s, two-cell ones 0.5 s.
    void SetUp() override {
        host.lottery = &rules;
        auto& arena = engine.CreateObject("Arena");
        for (int reel = 0; reel < 5; ++reel) {
            for (int slot = 0; slot < 7; ++slot) {
                Tile& t = MakeTestCell(engine, arena, &cellOwner);
                t.idx = slot;
                host.items.push_back(&t);
            }
        }
        auto three = WildController(WildBrunch::kLoopState3, 0.8f);
        auto two = WildController(WildBrunch::kLoopState2, 0.5f);
        const char* folders[5] = {"CenterWild1_3", "LowWild1_3", "HighWild1_3", "LowWild1_2", "HighWild1_2"};
        for (int b = 0; b < 5; ++b) {
            auto& folder = engine.CreateObject(folders[b]);
            for (int reel = 0; reel < 5; ++reel) {
                const std::string path = WildBrunch::ImagePath(static_cast<Base>(b), reel);
                auto& image = engine.CreateObject(path.substr(path.find('/') + 1), &folder);
                image.transform().localPosition = {static_cast<float>(reel) * 1.42f, 3.7f, 0};
                image.AddComponent<platform::SpriteRenderer>("wild");
                image.AddComponent<platform::Animator>(b < 3 ? three : two);
                const std::string frame = WildBrunch::FramePath(static_cast<Base>(b), reel);
                engine.CreateObject(frame.substr(frame.rfind('/') + 1), &image).AddComponent<platform::SpriteRenderer>("waku");
            }
        }
        auto& seObject = engine.CreateObject("WildSe");
        se = &seObject.AddComponent<platform::AudioSource>();
        auto& display = engine.CreateObject("wildExpantionController");
        wild = &display.AddComponent<WildBrunch>();
        wild->slotMachine = &host;
        wild->wildAudioClip = {platform::AudioClip::Silent("WildExpand2", 2.0), platform::AudioClip::Silent("WildExpand3", 2.0)};
        engine.Advance(1.0 / 60);  // Start
    }

    void Run(double seconds, double fps = 60.0) {
        const int frames = static_cast<int>(std::lround(seconds * fps));
        for (int i = 0; i < frames; ++i) engine.Advance(1.0 / fps);
    }
    void Expand(int reel, int kind, int pos) {
        wild->WildExpantion[static_cast<std::size_t>(reel)] = kind;
        wild->wild_pos[static_cast<std::size_t>(reel)] = pos;
    }
    platform::GameObject& Image(Base b, int reel) const {
        return *wild->WildZgrObj_Lines[static_cast<std::size_t>(WildBrunch::ImageIndex(b, reel))];
    }
    platform::GameObject& Frame(Base b, int reel) const {
        return wild->WildZgrObj_Waku[static_cast<std::size_t>(WildBrunch::ImageIndex(b, reel))]->gameObject();
    }
    platform::Animator& Anim(Base b, int reel) const {
        return *wild->WildZgrAnimator[static_cast<std::size_t>(WildBrunch::ImageIndex(b, reel))];
    }
    std::vector<int> ShownImages() const {
        std::vector<int> shown;
        for (int i = 0; i < WildBrunch::kImages; ++i) {
            if (wild->WildZgrObj_Lines[static_cast<std::size_t>(i)]->activeSelf()) shown.push_back(i);
        }
        return shown;
    }
    // Cells of `reel` in window slots 2 to 4 take part in a presented line.
    void Present(int reel) {
        for (int c = 0; c < 7; ++c) {
            Tile* t = host.items[static_cast<std::size_t>(7 * reel + c)];
            if (t->idx >= 2 && t->idx <= 4) t->setPlayNyuushoAnimation();
        }
    }
    // A spin start: every reel starts at once unless told otherwise.
    void StartSpin(std::array<bool, 5> started = {true, true, true, true, true}) {
        host.rotating = true;
        host.animeInit = true;
        host.started = started;
    }
    void StopSpin() {
        host.rotating = false;
        host.started = {};
    }
};

// Which image a stopped expansion shows, and with which sound, in the
// normal game (the hold grid all NONE).
TEST_F(WildBrunchTest, EachKindAndOffsetShowsItsImageWithItsSound) {
    struct Case {
        int kind, pos;
        std::optional<Base> image;
        const char* sound;
    };
    const Case cases[] = {
        {kOne, 0, Base::HIGHT_1_2, "WildExpand2"}, {kOne, 2, Base::LOW_1_2, "WildExpand2"},
        {kOne, 1, std::nullopt, nullptr},           {kOne, kNoWild, std::nullopt, nullptr},
        {kTwo, 0, Base::HIGHT_1_3, "WildExpand3"}, {kTwo, 1, Base::CENTER_1_3, "WildExpand3"},
        {kTwo, 2, Base::LOW_1_3, "WildExpand3"},   {kTwo, kNoWild, std::nullopt, nullptr},
        {kNone, 1, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " offset " << c.pos);
        StartSpin();
        Run(0.3);  // every image slid off
        se->Stop();
        Expand(2, c.kind, c.pos);
        StopSpin();
        Run(0.1);
        if (c.image) {
            EXPECT_EQ(ShownImages(), std::vector<int>{WildBrunch::ImageIndex(*c.image, 2)});
            ASSERT_TRUE(se->isPlaying());
            EXPECT_EQ(se->clip->name(), c.sound);
        } else {
            EXPECT_TRUE(ShownImages().empty());
            EXPECT_FALSE(se->isPlaying());
        }
    }
}

TEST_F(WildBrunchTest, AShownImageDoesNotReplayItsSound) {
    Expand(0, kTwo, 1);
    Run(0.1);
    ASSERT_TRUE(Image(Base::CENTER_1_3, 0).activeSelf());
    const double startedAt = engine.time().time() - se->time();
    Run(1.0);
    EXPECT_TRUE(se->isPlaying());
    EXPECT_NEAR(engine.time().time() - se->time(), startedAt, 1e-9) << "the sound was restarted";
}

// The slide off lasts WildMoveTo normal steps (0.2 s) from each reel's own
// start, moves linearly, and ends hidden at the home position.
TEST_F(WildBrunchTest, ExitSlideLastsTwoTenthsFromEachReelsStart) {
    Expand(0, kTwo, 1);
    Expand(1, kTwo, 1);
    Run(1.0);
    platform::GameObject& first = Image(Base::CENTER_1_3, 0);
    platform::GameObject& second = Image(Base::CENTER_1_3, 1);
    const platform::Vec3 home = first.transform().position();
    const float homeY = first.transform().localPosition.y;
    ASSERT_TRUE(first.activeSelf() && second.activeSelf());

    StartSpin({true, false, false, false, false});
    Run(0.1);
    EXPECT_NEAR(first.transform().localPosition.y, homeY - 5.5f * 0.5f, 0.2f);
    EXPECT_FLOAT_EQ(second.transform().localPosition.y, homeY);
    host.started[1] = true;  // reel 2 starts 0.1 s later
    Run(0.083);
    EXPECT_TRUE(first.activeSelf());
    Run(0.034);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_NEAR(first.transform().position().y, home.y, 1e-5);
    EXPECT_TRUE(second.activeSelf());
    Run(0.1);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_TRUE(host.animeInit) << "three reels have not started";
    host.started = {true, true, true, true, true};
    Run(0.05);
    EXPECT_FALSE(host.animeInit);
}

// The permit returns only when every expansion has reached its loop; loops
// outside the presentation are held still.
TEST_F(WildBrunchTest, PermitWaitsForEveryExpansionsLoop) {
    StartSpin();
    Run(0.3);
    EXPECT_FALSE(wild->WildExpantionState);
    Expand(0, kOne, 0);  // 0.5 s
    Expand(3, kTwo, 2);  // 0.8 s
    StopSpin();
    Run(0.6);
    EXPECT_TRUE(Anim(Base::HIGHT_1_2, 0).GetCurrentAnimatorStateInfo(0).IsTag(WildBrunch::kLoopTag));
    EXPECT_FALSE(wild->WildExpantionState);
    Run(0.3);
    EXPECT_TRUE(wild->WildExpantionState);
    EXPECT_EQ(Anim(Base::HIGHT_1_2, 0).speed(), 0.0f);
    EXPECT_EQ(Anim(Base::LOW_1_3, 3).speed(), 0.0f);

    // Without any expansion the permit comes on the second step after the stop.
    StartSpin();
    Run(0.3);
    Expand(0, kNone, kNoWild);
    Expand(3, kNone, kNoWild);
    StopSpin();
    engine.Advance(0.02);
    EXPECT_FALSE(wild->WildExpantionState);
    engine.Advance(0.02);
    EXPECT_TRUE(wild->WildExpantionState);
}

// During the presentation the reels in a presented line animate their image
// and frame it while the win animation runs; the others stay still.
TEST_F(WildBrunchTest, PresentationAnimatesAndFramesOnlyPresentedReels) {
    Expand(1, kTwo, 1);
    Expand(4, kTwo, 0);
    Run(1.0);
    ASSERT_TRUE(wild->WildExpantionState);
    host.product = true;
    host.animating = true;
    Present(1);
    Run(0.1);
    EXPECT_EQ(Anim(Base::CENTER_1_3, 1).speed(), 1.0f);
    EXPECT_TRUE(wild->WildZgrActiveState[1]);
    EXPECT_EQ(Anim(Base::HIGHT_1_3, 4).speed(), 0.0f);
    EXPECT_FALSE(wild->WildZgrActiveState[4]);
    for (Base b : {Base::CENTER_1_3, Base::LOW_1_3, Base::HIGHT_1_3}) EXPECT_TRUE(Frame(b, 1).activeSelf());
    EXPECT_FALSE(Frame(Base::HIGHT_1_3, 4).activeSelf());
    host.animating = false;
    Run(0.05);
    EXPECT_FALSE(Frame(Base::CENTER_1_3, 1).activeSelf());
    // The next spin's slide clears the activity marks with the fifth reel.
    StartSpin();
    Run(0.3);
    EXPECT_FALSE(wild->WildZgrActiveState[1]);
}

// A whole-reel image needs the two other rows NONE in the normal game and
// WILD in free spins.
TEST_F(WildBrunchTest, CoveredRowsMustMatchTheSpinState) {
    struct Case {
        SPIN_STATE state;
        int otherRows;
        bool shown;
    };
    for (Case c : {Case{SPIN_STATE::NORMAL, 0, true}, Case{SPIN_STATE::NORMAL, 1, false},
                   Case{SPIN_STATE::FREE, 1, true}, Case{SPIN_STATE::FREE, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "state " << static_cast<int>(c.state) << " rows " << c.otherRows);
        StartSpin();
        Run(0.3);
        rules.NowSpinState = static_cast<int>(c.state);
        Expand(2, kTwo, 0);  // top row: rows 1 and 0 are the other two
        host.hold[2][2] = 1;
        host.hold[1][2] = host.hold[0][2] = c.otherRows;
        StopSpin();
        Run(0.1);
        EXPECT_EQ(Image(Base::HIGHT_1_3, 2).activeSelf(), c.shown);
    }
}

// The darts notice forces the whole-reel wild as soon as the reel stops,
// held on its loop, silently, while the other reels still turn.
TEST_F(WildBrunchTest, DartsNoticeShowsTheForcedWildAtTheReelsStop) {
    StartSpin();
    Run(0.3);
    Expand(2, kTwo, 1);
    host.darts = true;
    Run(0.1);
    EXPECT_FALSE(Image(Base::CENTER_1_3, 2).activeSelf()) << "reel 3 still turns";
    host.items[14]->stopMotion = true;
    Run(0.1);
    EXPECT_TRUE(Image(Base::CENTER_1_3, 2).activeSelf());
    EXPECT_TRUE(Anim(Base::CENTER_1_3, 2).GetCurrentAnimatorStateInfo(0).IsName(WildBrunch::kLoopState3));
    EXPECT_EQ(Anim(Base::CENTER_1_3, 2).speed(), 0.0f);
    EXPECT_FALSE(se->isPlaying());
    EXPECT_FALSE(wild->WildExpantionState);
    // After the stop the shown image is not announced again.
    StopSpin();
    Run(0.2);
    EXPECT_FALSE(se->isPlaying());
    EXPECT_TRUE(wild->WildExpantionState);
}

// The rules' held wilds option: a free spin wild on reel 2 is held for the
// series when on. Its reel then shows the hold display: the whole-reel image
// without a sound; off, the ordinary free spin expansion with its sound.
class WildBrunchHeldWildsTest : public WildBrunchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WildBrunchHeldWildsTest, HeldReelsShowTheHoldDisplay) {
    const bool held = GetParam();
    ScopedSaveStore save;
    LotteryDebugLink debug;
    Lottery lottery{12345};
    lottery.debugFunc = &debug;
    lottery.wildBrunch = wild;
    lottery.heldWilds = held;
    lottery.totalFreeSpins = 2;
    host.lottery = wild->lottery = &lottery;
    host.holdFrom = &lottery;
    debug.FollowLottery = false;

    for (const auto& stops : {std::array<int, 5>{0, 1, 0, 0, 0}, std::array<int, 5>{0, 10, 0, 0, 0}}) {
        StartSpin();
        Run(0.3);
        se->Stop();
        debug.reelStopPos = stops;
        lottery.RollStartLot();
        StopSpin();
        Run(1.2);
        EXPECT_TRUE(wild->WildExpantionState) << "a held reel must not keep the presentation waiting";
        if (held) {
            EXPECT_EQ(ShownImages(), std::vector<int>{WildBrunch::ImageIndex(Base::CENTER_1_3, 1)});
        } else if (stops[1] == 1) {
            EXPECT_EQ(ShownImages(), std::vector<int>{WildBrunch::ImageIndex(Base::LOW_1_3, 1)});
        } else {
            EXPECT_TRUE(ShownImages().empty()) << "the second spin shows no wild on reel 2";
        }
        EXPECT_EQ(se->isPlaying(), !held && stops[1] == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Option, WildBrunchHeldWildsTest, ::testing::Bool());

}  // namespace
