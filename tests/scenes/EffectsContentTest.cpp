#include "scenes/EffectsContent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "effects/NoticeEffectLink.h"
#include "persistence/ScopedSaveStore.h"
#include "platform/anim/AnimationServices.h"
#include "platform/anim/Animator.h"
#include "platform/core/AssetLocator.h"
#include "platform/core/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "platform/sdl/SdlRenderBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "reels/FreeSpinShaker.h"
#include "reels/Tile.h"
#include "reels/WildBrunch.h"
#include "reels/WildBrunchLink.h"
#include "rules/Lottery.h"
#include "support/StillReelsLink.h"

namespace {

using platform::Animator;
using platform::GameObject;

class EffectsContentTest : public ::testing::Test {
protected:
    ScopedSaveStore save;
    platform::Engine engine{1};
    platform::AnimationServices animation{engine};
    Lottery lottery{2, engine.random()};
    GameObject& arena = engine.CreateObject("SlotMachine");
    GameObject& screen = engine.CreateObject("Canvas_Effects");

    void Build() {
        arena.AddComponent<StillReelsLink>().lottery = &lottery;  // never spins: every player starts and idles
        BuildWildDisplay(engine, arena);
        BuildNoticeEffects(engine, arena, screen);
        BuildHostess(engine, screen, {-430, -60});
    }
    // The content alone: the players start (hiding their effects) and are
    // then switched off, so a test can drive the animators itself.
    void BuildQuiet() {
        Build();
        engine.Advance(1.0 / 60);
        for (const char* name : {"ZoraYokoku", "CutInBrunch", "DartsYokokuBrunch", "wildExpantionController",
                                 "HeartEfYokoku", "WakuEfYokoku", "AoriReelEffectController"}) {
            for (platform::Component* c : engine.FindObject(name, true)->Components()) c->SetEnabled(false);
        }
    }
    Animator& Hostess() { return *engine.FindObject("Zoraya_mot_03", true)->GetComponent<Animator>(); }
    void Run(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) engine.Advance(1.0 / 60);
    }
};

// Every object the players look up exists: they all start, and the effects
// begin hidden.
TEST_F(EffectsContentTest, PlayersStartOnTheContentWithEverythingHidden) {
    Build();
    ASSERT_NO_THROW(Run(0.1));
    auto* wild = engine.FindObject("wildExpantionController")->GetComponent<WildBrunch>();
    for (GameObject* image : wild->WildZgrObj_Lines) {
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->activeSelf());
    }
    for (const char* path : {"CutInZgr_ef/cutin_face_gold_20f_", "CutInZgr_ef/cutin_pose_20f_", "CutInZgr_ef/CutIn_Throw",
                             "HeartEfYokoku/HeartEffect", "AoriReelEffectController/WakuWhite3", "WakuEfYokoku/WakuRed5",
                             "DartsYokokuObj002", "DartsYokokuEffect005"}) {
        GameObject* o = engine.FindObject(path, true);
        ASSERT_NE(o, nullptr) << path;
        EXPECT_FALSE(o->activeSelf()) << path;
    }
}

// Each cut-in plays through once (its normalised time passes 1), as the
// players wait for.
TEST_F(EffectsContentTest, CutInsPlayThroughOnce) {
    BuildQuiet();
    for (const char* path : {"CutInZgr_ef/cutin_face_gold_20f_", "CutInZgr_ef/cutin_pose_20f_", "CutInZgr_ef/CutIn_Throw"}) {
        GameObject& cutIn = *engine.FindObject(path, true);
        cutIn.SetActive(true);
        Run(0.5);
        EXPECT_LT(cutIn.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << path;
        Run(1.3);
        EXPECT_GT(cutIn.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << path;
        cutIn.SetActive(false);
    }
}

// A wild image grows into its loop state, tagged as the display waits for.
TEST_F(EffectsContentTest, WildImagesReachTheirTaggedLoop) {
    BuildQuiet();
    for (auto base : {WildBrunch::WILD_EXPANSION_BASE_TYPE::CENTER_1_3, WildBrunch::WILD_EXPANSION_BASE_TYPE::LOW_1_2}) {
        GameObject& image = *engine.FindObject(WildBrunch::ImagePath(base, 2), true);
        image.SetActive(true);
        Run(0.2);
        EXPECT_FALSE(image.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsTag(WildBrunch::kLoopTag));
        EXPECT_LT(image.transform().localScale.y, 1.0f);
        Run(0.5);
        EXPECT_TRUE(image.GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsTag(WildBrunch::kLoopTag));
    }
}

// What a player sees of the hostess: the parts the motions move.
struct Look {
    float body[3], head, armL, armR, hair;
    std::string face;
    bool shaker, glass;
};

Look LookAt(GameObject& hostess) {
    auto rot = [&](const char* p) { return hostess.Find(p)->transform().localRotation.z; };
    GameObject& body = *hostess.Find("Body");
    return {{body.transform().localPosition.y, body.transform().localRotation.z, body.transform().localScale.x},
            rot("Body/Head"),
            rot("Body/ArmL"),
            rot("Body/ArmR"),
            rot("Body/Hair"),
            hostess.Find("Body/Head")->GetComponent<platform::SpriteRenderer>()->SpriteName(),
            hostess.Find("Body/ArmR/Shaker")->activeSelf(),
            hostess.Find("Body/ArmR/Glass")->activeSelf()};
}

float Distance(const Look& a, const Look& b) {
    float d = std::abs(a.body[0] - b.body[0]) + std::abs(a.body[1] - b.body[1]) + 100 * std::abs(a.body[2] - b.body[2]) +
              std::abs(a.head - b.head) + std::abs(a.armL - b.armL) + std::abs(a.armR - b.armR) + std::abs(a.hair - b.hair);
    if (a.face != b.face) d += 50;
    if (a.shaker != b.shaker || a.glass != b.glass) d += 50;
    return d;
}

// Every ZoraPattern value starts a motion at once from a "LotTiming" state,
// moves her visibly, and brings her back to a "LotTiming" state facing the
// way the motion ends.
TEST_F(EffectsContentTest, EveryHostessMotionIsAVisibleMovementBackToLotTiming) {
    BuildQuiet();
    GameObject& hostess = *engine.FindObject("Zoraya_mot_03", true);
    struct Case {
        int pattern;
        bool endsFront;
    };
    const Case cases[] = {{1, false}, {2, false}, {3, false}, {4, true}, {5, true},
                          {6, true},  {7, true},  {8, true},  {9, false}};
    for (bool fromFront : {false, true}) {
        for (Case c : cases) {
            SCOPED_TRACE(testing::Message() << "pattern " << c.pattern << (fromFront ? " from the front" : ""));
            Animator& a = Hostess();
            a.SetInteger("ZoraPattern", 0);
            a.Play(fromFront ? "FrontIdle" : "CounterIdle", 0, 0.0f);
            engine.Advance(1.0 / 60);
            const Look rest = LookAt(hostess);
            a.SetInteger("ZoraPattern", c.pattern);
            // It leaves at once, through a short cross-fade.
            for (int f = 0; f < 12 && a.GetCurrentAnimatorStateInfo(0).IsTag("LotTiming"); ++f) engine.Advance(1.0 / 60);
            ASSERT_FALSE(a.GetCurrentAnimatorStateInfo(0).IsTag("LotTiming")) << "the motion did not start";
            a.SetInteger("ZoraPattern", 0);  // as the player does once she has left
            float moved = 0, narrowest = 1;
            int frames = 0;
            while (!a.GetCurrentAnimatorStateInfo(0).IsTag("LotTiming") && frames < 400) {
                engine.Advance(1.0 / 60);
                moved = std::max(moved, Distance(rest, LookAt(hostess)));
                narrowest = std::min(narrowest, std::abs(LookAt(hostess).body[2]));
                ++frames;
            }
            // A turn narrows her, never to a sliver.
            EXPECT_GE(narrowest, 0.5f);
            EXPECT_GT(moved, 20.0f) << "no visible movement";
            EXPECT_LT(frames, 400) << "never returned to a LotTiming state";
            EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsName(c.endsFront ? "FrontIdle" : "CounterIdle"));
        }
    }
}

TEST_F(EffectsContentTest, HostessDancesOnDance1AndLeavesForTheCounterOnPattern1) {
    BuildQuiet();
    Animator& a = Hostess();
    Run(0.3);

    a.SetTrigger("Dance1");
    Run(0.4);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
    Run(3.0);
    EXPECT_TRUE(a.GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
    a.SetInteger("ZoraPattern", 1);
    Run(0.4);
    EXPECT_FALSE(a.GetCurrentAnimatorStateInfo(0).IsTag("FreeSpin"));
}

// Shown for a pending award, the shakers drop in with the hostess's voice and
// take touches once the intro is over; a press picks one and the others go.
TEST_F(EffectsContentTest, ShakerChoicePlaysItsIntroThenTakesOnePress) {
    GameObject& selection = engine.CreateObject("FreeSpinShaker");
    selection.SetActive(false);
    FreeSpinShaker& choice = BuildShakerChoice(engine, selection);
    selection.SetActive(true);
    Run(0.5);
    EXPECT_FALSE(choice.ShakerButtonCImage->raycastTarget) << "no touches during the intro";
    EXPECT_TRUE(selection.GetComponent<platform::AudioSource>()->isPlaying()) << "the intro voice";
    Run(0.4);
    ASSERT_TRUE(choice.ShakerButtonLImage->raycastTarget && choice.ShakerButtonRImage->raycastTarget);
    EXPECT_TRUE(engine.FindObject("FreeSpinShaker/Shakers/ShakerButtonC")->GetComponent<platform::Button>()->Press());
    EXPECT_FALSE(choice.ShakerButtonCImage->raycastTarget);
    Run(0.3);
    EXPECT_TRUE(choice.ShakerButtonCAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Select"));
    EXPECT_TRUE(choice.ShakerButtonLAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Out"));
    EXPECT_TRUE(choice.ShakerButtonRAnimator->GetCurrentAnimatorStateInfo(0).IsTag("Out"));
}

// Offscreen: a cut-in and the hostess in two motions draw where the scene
// puts them. With DARTSBAR_SCREENSHOT_DIR set to a folder the frames are saved
// there as PNG for a look.
TEST_F(EffectsContentTest, CutInAndHostessDrawOffscreen) {
    platform::sdl::SdlLibraries libs{0};
    platform::sdl::SdlOffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    const char* assets = std::getenv("DARTSBAR_ASSETS");
    ASSERT_NE(assets, nullptr);
    platform::sdl::SdlRenderBackend backend(target.renderer(), platform::AssetLocator(assets),
                                            platform::sdl::FontLocator::FindForLabels());
    platform::SceneRenderer renderer(backend);
    renderer.Attach(engine);
    arena.transform().localPosition = {60, -330, 0};
    arena.transform().localScale = {100, 100, 1};
    Build();
    const char* preview = std::getenv("DARTSBAR_SCREENSHOT_DIR");
    auto save = [&](const char* name) {
        if (!preview) return;
        std::string error;
        EXPECT_TRUE(target.SavePng(std::filesystem::path(preview) / name, error)) << error;
    };
    auto px = [&](float x, float y) { return target.Pixel(static_cast<int>(x + 568), static_cast<int>(320 - y)); };

    Animator& hostess = Hostess();
    hostess.Play("Cocktail", 0, 0.0f);
    Run(0.5);
    save("hostess_cocktail.png");
    // Her dark vest just above the counter, her raised arm's white sleeve
    // beside her head while she shakes the cocktail.
    auto sum = [](SDL_Color c) { return c.r + c.g + c.b; };
    EXPECT_LT(sum(px(-405, -40)), 150);
    EXPECT_GT(sum(px(-518, 60)), 600);
    hostess.Play("Pt1", 0, 0.0f);
    Run(0.4);
    save("hostess_wave.png");
    // Waving: the right arm is up, the left hangs beside the vest.
    EXPECT_GT(sum(px(-338, 50)), 600);
    EXPECT_GT(sum(px(-498, -30)), 600);
    EXPECT_LT(sum(px(-518, 60)), 150);

    lottery.CutInPattern = 2;
    lottery.CutInExpantion = true;
    Run(0.6);
    save("cutin_face.png");
    const SDL_Color gold = px(500, 40 - 110);
    EXPECT_GT(gold.r, 140);
    EXPECT_GT(gold.r, gold.g);
    EXPECT_GT(gold.g, gold.b + 30);

    lottery.CutInPattern = 0;
    lottery.CutInExpantion = false;
    Run(0.1);
    lottery.CutInPattern = 1;
    lottery.CutInExpantion = true;
    Run(0.7);
    save("cutin_pose.png");
    const SDL_Color band = px(-450, -60);
    EXPECT_GT(band.r, band.g + 30) << "the pose band is magenta";
    EXPECT_GT(band.b, band.g + 30);
    lottery.CutInExpantion = false;

    auto* wild = engine.FindObject("wildExpantionController")->GetComponent<WildBrunch>();
    wild->WildZgrObj_Lines[static_cast<std::size_t>(WildBrunch::ImageIndex(WildBrunch::WILD_EXPANSION_BASE_TYPE::CENTER_1_3, 1))]->SetActive(true);
    wild->WildZgrObj_Lines[static_cast<std::size_t>(WildBrunch::ImageIndex(WildBrunch::WILD_EXPANSION_BASE_TYPE::LOW_1_2, 3))]->SetActive(true);
    Run(1.0);
    save("wilds.png");
    renderer.Detach(engine);
}

}  // namespace
