// The wild display, the notice players and the hostess on the game scene as
// the program builds it, driven by the real controller and rules object. The
// offscreen case writes its pictures to $DARTSBAR_SCREENSHOT_DIR when set:
//
//   DARTSBAR_SCREENSHOT_DIR=/tmp/shots build/tests/tests_scenes --gtest_filter='EffectsInGameSceneTest.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "platform/core/AssetLocator.h"
#include "platform/render/SceneRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"

#include "controller/SlotMachine.h"
#include "persistence/SaveSession.h"
#include "platform/anim/AnimationServices.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/core/Scene.h"
#include "platform/services/SystemLocalClock.h"
#include "effects/ZoraYokokuBrunch.h"
#include "reels/WildBrunch.h"
#include "rules/Lottery.h"
#include "scenes/EffectsContent.h"
#include "scenes/GameLaunchOptions.h"
#include "scenes/GameSceneBuilder.h"
#include "support/GameSceneRun.h"

namespace {

using namespace platform;
using Base = WildBrunch::WILD_EXPANSION_BASE_TYPE;

// The game scene as the program builds it, effects and hostess included.
struct EffectsGame : GameSceneRun {
    explicit EffectsGame(std::array<int, 5> stops) : GameSceneRun({.engineSeed = 11, .launch = StopsAt(stops)}) {
        wild = engine.FindObject("wildExpantionController")->GetComponent<WildBrunch>();
        Run(0.6);
    }
    // Runs until the reels have stopped and input is back (at most 15 s).
    void SpinToTheEnd() {
        ASSERT_TRUE(UntilInput(15));
    }
    GameObject& Image(Base b, int reel) { return *wild->WildZgrObj_Lines[static_cast<std::size_t>(WildBrunch::ImageIndex(b, reel))]; }
    GameObject& Object(const char* path) { return *engine.FindObject(path, true); }

    WildBrunch* wild = nullptr;
};

// Reel 2 stops with a wild in its top row; the expansion is set to the whole
// reel while the reels turn. After the stop its image shows with the sound;
// at the next spin it slides off as reel 2 starts, and the display hands
// the spin-start flag back.
TEST(EffectsInGameSceneTest, AWholeReelWildShowsAfterTheStopAndSlidesOffAtTheNextSpin) {
    EffectsGame game({0, 30, 0, 0, 0});
    game.slot->DoSpin();
    ASSERT_TRUE(ReelsTurning(game.slot->Phase()));
    EXPECT_EQ(game.wild->wild_pos[1], 0) << "the rules write the wild's offset into the display";
    game.wild->WildExpantion[1] = 2;
    ASSERT_TRUE(game.UntilStopped(15));
    game.engine.Advance(1.0 / 60);
    EXPECT_TRUE(game.Image(Base::HIGHT_1_3, 1).activeSelf()) << "shown at the stop";
    EXPECT_TRUE(game.Object("WildSe").GetComponent<AudioSource>()->isPlaying());
    EXPECT_FALSE(game.wild->WildExpantionState) << "the expansion is still growing";
    game.SpinToTheEnd();
    game.Run(1.0);
    EXPECT_TRUE(game.Image(Base::HIGHT_1_3, 1).activeSelf());
    EXPECT_TRUE(game.wild->WildExpantionState);

    game.slot->DoSpin();
    ASSERT_TRUE(ReelsTurning(game.slot->Phase()));
    game.Run(0.6);
    EXPECT_FALSE(game.Image(Base::HIGHT_1_3, 1).activeSelf());
    EXPECT_FALSE(game.slot->notices.isWildExpantionAnimeInit);
    EXPECT_FALSE(game.wild->WildExpantionState) << "no permit while the reels turn";
    game.SpinToTheEnd();
}

// A forced face cut-in plays through once during the spin and is gone
// before the reels stop; a forced tease on reel 5 blinks only reel 5's frame.
TEST(EffectsInGameSceneTest, CutInAndTeaseFramePlayDuringARealSpin) {
    EffectsGame game({0, 1, 2, 3, 4});
    LotteryDebugLink& debug = *game.slot->lottery->debugFunc;
    debug.YokokuFollowLottery = true;
    debug.ZenhanYokokuPattern[0] = 2;  // face cut-in
    debug.KouhanYokokuPattern[0] = 1;  // PAT_5: reel 5 teased
    game.slot->DoSpin();
    GameObject& face = game.Object("CutInZgr_ef/cutin_face_gold_20f_");
    GameObject& pose = game.Object("CutInZgr_ef/cutin_pose_20f_");
    bool faceSeen = false, poseSeen = false, fifthBlinked = false, otherBlinked = false;
    PlayUntilInput(*game.slot, [&] {
        game.engine.Advance(1.0 / 60);
        faceSeen = faceSeen || face.activeSelf();
        poseSeen = poseSeen || pose.activeSelf();
        fifthBlinked = fifthBlinked || game.Object("AoriReelEffectController/WakuWhite5").activeSelf();
        for (const char* other : {"AoriReelEffectController/WakuWhite1", "AoriReelEffectController/WakuWhite2"}) {
            otherBlinked = otherBlinked || game.Object(other).activeSelf();
        }
    }, 900);
    EXPECT_TRUE(faceSeen);
    EXPECT_FALSE(poseSeen);
    EXPECT_FALSE(face.activeSelf());
    EXPECT_FALSE(game.slot->lottery->CutInExpantion);
    EXPECT_TRUE(fifthBlinked);
    EXPECT_FALSE(otherBlinked);
}

// Behind the bar she goes from motion to motion on her own.
TEST(EffectsInGameSceneTest, TheHostessPlaysSeveralMotionsWhileThePlayerWaits) {
    EffectsGame game({0, 1, 2, 3, 4});
    Animator& hostess = *game.Object("Zoraya_mot_03").GetComponent<Animator>();
    std::set<std::int32_t> states;
    for (int i = 0; i < 60 * 30; ++i) {
        game.engine.Advance(1.0 / 60);
        const auto info = hostess.GetCurrentAnimatorStateInfo(0);
        if (!info.IsTag("LotTiming")) states.insert(info.shortNameHash);
    }
    EXPECT_GE(states.size(), 4u);
}

// The game scene drawn offscreen: a face cut-in over the turning reels, and
// the hostess in two different motions beside the machine.
TEST(EffectsInGameSceneTest, CutInAndTwoHostessMotionsOnTheGameScreen) {
    platform::sdl::SdlLibraries libs{0};
    platform::sdl::SdlOffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    const char* assets = std::getenv("DARTSBAR_ASSETS");
    ASSERT_NE(assets, nullptr);
    platform::sdl::SdlRenderBackend backend(target.renderer(), platform::AssetLocator(assets),
                                            platform::sdl::FontLocator::FindForLabels());
    EffectsGame game({0, 1, 2, 3, 4});
    platform::SceneRenderer renderer(backend);
    renderer.Attach(game.engine);
    const char* dir = std::getenv("DARTSBAR_SCREENSHOT_DIR");
    auto save = [&](const char* name) {
        if (!dir) return;
        std::filesystem::create_directories(dir);
        std::string error;
        EXPECT_TRUE(target.SavePng(std::filesystem::path(dir) / name, error)) << error;
    };
    auto px = [&](float x, float y) { return target.Pixel(static_cast<int>(x + 568), static_cast<int>(320 - y)); };
    // How much of the hostess's corner differs between two pictures.
    auto corner = [&] {
        std::vector<SDL_Color> out;
        for (int y = 170; y < 330; y += 4)
            for (int x = -568; x < -380; x += 4) out.push_back(px(static_cast<float>(x), static_cast<float>(y - 320)));
        return out;
    };

    Animator& hostess = *game.Object("Zoraya_mot_03").GetComponent<Animator>();
    game.Object("ZoraYokoku").GetComponent<ZoraYokokuBrunch>()->SetEnabled(false);
    hostess.Play("Cocktail", 0, 0.0f);
    game.Run(0.5);
    save("game_hostess_cocktail.png");
    const auto shaking = corner();
    hostess.Play("Pt1", 0, 0.0f);
    game.Run(0.4);
    save("game_hostess_wave.png");
    const auto waving = corner();
    int changed = 0;
    for (std::size_t i = 0; i < shaking.size(); ++i) {
        const SDL_Color a = shaking[i], b = waving[i];
        if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 90) ++changed;
    }
    EXPECT_GT(changed, 40) << "the two motions look the same";

    LotteryDebugLink& debug = *game.slot->lottery->debugFunc;
    debug.YokokuFollowLottery = true;
    debug.ZenhanYokokuPattern[0] = 2;
    game.slot->DoSpin();
    game.Run(0.7);
    ASSERT_TRUE(game.Object("CutInZgr_ef/cutin_face_gold_20f_").activeSelf());
    save("game_cutin_face.png");
    const SDL_Color gold = px(450, -60);
    EXPECT_GT(gold.r, 140);
    EXPECT_GT(gold.g, gold.b + 30);
    game.SpinToTheEnd();
    renderer.Detach(game.engine);
}

// Input comes back only once the wild display has let the presentation
// start: every whole-reel image has reached its loop.
TEST(EffectsInGameSceneTest, InputReturnsOnlyAfterTheWildDisplaySettles) {
    EffectsGame game({0, 30, 0, 0, 0});
    game.slot->DoSpin();
    game.wild->WildExpantion[1] = 2;
    ASSERT_TRUE(game.UntilStopped(15));
    double stopped = game.engine.time().time(), settled = -1, input = -1;
    for (int i = 0; i < 600 && input < 0; ++i) {
        game.engine.Advance(1.0 / 60);
        if (settled < 0 && game.wild->WildExpantionState) settled = game.engine.time().time();
        if (InputOpen(game.slot->Phase())) input = game.engine.time().time();
    }
    ASSERT_GT(settled, 0);
    ASSERT_GT(input, 0);
    EXPECT_GT(settled - stopped, 0.28) << "the expansion takes longer than the result delay";
    EXPECT_GE(input, settled);
    EXPECT_LE(input - settled, 0.05);
}

}  // namespace
