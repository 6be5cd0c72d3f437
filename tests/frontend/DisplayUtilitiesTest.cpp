// The display utilities: the background that fills the screen, the fixed
// aspect camera and its bars, letter spacing, sorting order, the frame rate
// and version labels, the invisible tap area and the other apps' links.
#include <gtest/gtest.h>

#include "frontend/AppUrl.h"
#include "frontend/AspectCamera.h"
#include "frontend/FrameCounter.h"
#include "frontend/FrontendLinks.h"
#include "frontend/GameBackGround.h"
#include "frontend/InvisibleGraphic.h"
#include "frontend/LetterSpacing.h"
#include "frontend/ScreenSize.h"
#include "frontend/SortingLayer.h"
#include "frontend/VersionText.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/services/RecordingLinkOpener.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

void Frames(Engine& e, int n) {
    for (int i = 0; i < n; ++i) e.Advance(1.0 / 60);
}

TEST(GameBackGroundTest, ThePictureCoversTheViewAndIsCutOffOnOneAxis) {
    Engine engine;
    ScreenSize screen{1200, 900};
    engine.Provide<ScreenSize>(screen);
    GameObject& cam = engine.CreateObject("Main Camera");
    Camera& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 5;
    cam.transform().localPosition = {2, -1, -10};
    GameObject& bg = engine.CreateObject("Background");
    bg.AddComponent<SpriteRenderer>("bar_backdrop").size = {16, 9};
    auto& fill = bg.AddComponent<GameBackGround>();
    fill.backgroundCamera = &camera;
    Frames(engine, 2);
    // The view is 13.33 x 10: ratios 0.833 and 1.111, so 1.111 (17.78 x 10).
    EXPECT_NEAR(bg.transform().localScale.x, 10.0f / 9.0f, 1e-4f);
    EXPECT_FLOAT_EQ(bg.transform().localScale.y, bg.transform().localScale.x);
    EXPECT_FLOAT_EQ(bg.transform().localPosition.x, 2);
    EXPECT_FLOAT_EQ(bg.transform().localPosition.y, -1);
    EXPECT_FLOAT_EQ(bg.transform().localPosition.z, 0);
    screen = {900, 1200};  // turned to portrait: refitted on the next frame
    Frames(engine, 1);
    EXPECT_NEAR(bg.transform().localScale.x, 10.0f / 9.0f, 1e-4f);  // height still decides
    screen = {3000, 900};
    Frames(engine, 1);
    EXPECT_NEAR(bg.transform().localScale.x, (10.0f * 3000 / 900) / 16, 1e-4f);
}

TEST(AspectCameraTest, BarsGoWhereTheScreenHasRoomAndOneBarCameraServesAll) {
    struct Case {
        ScreenSize screen;
        Rect viewport;
    };
    const float narrowed = (1136.0f / 640.0f) / (1600.0f / 640.0f);
    const float lowered = (640.0f / 1136.0f) / (900.0f / 1136.0f);
    for (Case c : {Case{{1136, 640}, {0, 0, 1, 1}}, Case{{1600, 640}, {(1 - narrowed) / 2, 0, narrowed, 1}},
                   Case{{1136, 900}, {0, (1 - lowered) / 2, 1, lowered}}}) {
        AspectCamera::_backgroundCamera.Reset();
        Engine engine;
        engine.Provide<ScreenSize>(c.screen);
        GameObject& o = engine.CreateObject("Main Camera");
        Camera& camera = o.AddComponent<Camera>();
        o.AddComponent<AspectCamera>();
        engine.CreateObject("Second Camera").AddComponent<Camera>().gameObject().AddComponent<AspectCamera>();
        Frames(engine, 2);
        EXPECT_NEAR(camera.rect.x, c.viewport.x, 1e-5f) << c.screen.width << "x" << c.screen.height;
        EXPECT_NEAR(camera.rect.y, c.viewport.y, 1e-5f);
        EXPECT_NEAR(camera.rect.width, c.viewport.width, 1e-5f);
        EXPECT_NEAR(camera.rect.height, c.viewport.height, 1e-5f);
        auto bars = engine.FindObject(AspectCamera::kBarCameraName);
        ASSERT_NE(bars, nullptr);
        int barCameras = 0;
        for (Camera* cam : engine.FindObjectsOfType<Camera>()) barCameras += cam->gameObject().name() == AspectCamera::kBarCameraName;
        EXPECT_EQ(barCameras, 1);
        const Camera& bar = *bars->GetComponent<Camera>();
        EXPECT_FLOAT_EQ(bar.depth, -99);
        EXPECT_EQ(bar.cullingMask, 0);
        EXPECT_EQ(bar.backgroundColor.r, 0);
    }
    AspectCamera::_backgroundCamera.Reset();
}

std::vector<Vec3> Mesh(std::size_t characters) { return std::vector<Vec3>(characters * 6); }
float Shift(const std::vector<Vec3>& mesh, std::size_t character) { return mesh[character * 6].x; }

TEST(LetterSpacingTest, LettersSpreadAroundTheirAlignmentAndTagsAreNoLettersWithRichText) {
    // Spacing 10 at size 40: offset 4; a centred line of 5 letters moves by
    // -8, -4, 0, 4, 8.
    auto mesh = Mesh(5);
    LetterSpacing::ModifyVertices("DARTS", TextAnchor::MiddleCenter, 40, 10, false, mesh);
    const float centred[] = {-8, -4, 0, 4, 8};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(Shift(mesh, i), centred[i]);
    for (std::size_t v = 0; v < 6; ++v) EXPECT_FLOAT_EQ(mesh[6 + v].x, -4) << "all six vertices of a letter";

    struct Case {
        const char* text;
        TextAnchor alignment;
        bool rich;
        std::vector<float> shifts;  // per character of the text, tags included
    };
    const Case cases[] = {
        {"ABC", TextAnchor::UpperLeft, false, {0, 4, 8}},
        {"ABC", TextAnchor::LowerRight, false, {-8, -4, 0}},
        // Two lines, each spread about its own centre; the break is skipped.
        {"AB\nCDE", TextAnchor::MiddleCenter, false, {-2, 2, 0, -4, 0, 4}},
        // Bold around one word: with rich text the tags stay where they are
        // and the letters count as if they were not there.
        {"<b>AB</b>C", TextAnchor::UpperLeft, true, {0, 0, 0, 0, 4, 0, 0, 0, 0, 8}},
        {"<b>AB</b>C", TextAnchor::UpperLeft, false, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36}},
        // Japanese letters are one character each, whatever their bytes.
        {"ダーツ", TextAnchor::MiddleCenter, false, {-4, 0, 4}},
    };
    for (const Case& c : cases) {
        auto m = Mesh(c.shifts.size());
        LetterSpacing::ModifyVertices(c.text, c.alignment, 40, 10, c.rich, m);
        for (std::size_t i = 0; i < c.shifts.size(); ++i) EXPECT_FLOAT_EQ(Shift(m, i), c.shifts[i]) << c.text << " #" << i;
    }
    // A mesh shorter than the text stops at its end.
    auto shortMesh = Mesh(2);
    shortMesh.resize(9);
    LetterSpacing::ModifyVertices("ABC", TextAnchor::UpperLeft, 40, 10, false, shortMesh);
    EXPECT_FLOAT_EQ(shortMesh[8].x, 0);

    // On the engine's label the same offset becomes its letter spacing.
    Engine engine;
    GameObject& label = engine.CreateObject("Label");
    Text& text = label.AddComponent<Text>("DARTS", 40);
    auto& effect = label.AddComponent<LetterSpacing>();
    effect.SetSpacing(10);
    EXPECT_FLOAT_EQ(text.letterSpacing, 4);
    ScopedLogCapture log;
    GameObject& bare = engine.CreateObject("Bare");
    bare.AddComponent<LetterSpacing>().SetSpacing(5);
    EXPECT_TRUE(log.Contains("LetterSpacing: Missing Text component"));
}

TEST(SmallDisplayComponentsTest, SortingFrameRateVersionTapAreaAndAppLinks) {
    Engine engine;
    engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& group = engine.CreateObject("Group");
    auto& top = group.AddComponent<SpriteRenderer>("a");
    auto& child = engine.CreateObject("Child", &group).AddComponent<Text>("x");
    auto& sorting = group.AddComponent<SortingLayer>();
    sorting.SetOrderInLayer(7);
    EXPECT_EQ(top.sortingOrder, 7);
    EXPECT_EQ(child.sortingOrder, 7);
    sorting.SetLayerName("Effect");
    EXPECT_EQ(sorting.LayerName(), "Effect");

    // The frame rate over game time: 60 a second, 30 at double speed.
    GameObject& fps = engine.CreateObject("Fps");
    Text& fpsText = fps.AddComponent<Text>("");
    fps.AddComponent<FrameCounter>();
    Frames(engine, 61);
    EXPECT_EQ(fpsText.text, "Fps:60");
    engine.time().SetTimeScale(2.0f);
    Frames(engine, 61);
    EXPECT_EQ(fpsText.text, "Fps:30");
    engine.time().SetTimeScale(1.0f);

    GameObject& version = engine.CreateObject("Version");
    Text& versionText = version.AddComponent<Text>("");
    version.AddComponent<VersionText>();
    EXPECT_EQ(versionText.text, "version " + std::string(SystemInfo::VersionText()));

    // An invisible tap area takes the tap.
    int taps = 0;
    GameObject& area = engine.CreateObject("TapArea");
    area.AddComponent<InvisibleGraphic>(Vec2{200, 200});
    area.AddComponent<Button>().onClick.AddListener([&taps] { ++taps; });
    Frames(engine, 1);
    engine.input().InjectPointer(PointerEvent::Kind::Press, {10, 10});
    Frames(engine, 1);
    engine.input().InjectPointer(PointerEvent::Kind::Release, {10, 10});
    Frames(engine, 1);
    EXPECT_EQ(taps, 1);

    FrontendLinks links;
    links.appPages[2] = "https://store.example/app/3";
    links.appPages[3] = "javascript:alert(1)";
    RecordingLinkOpener opener;
    engine.Provide<FrontendLinks>(links);
    engine.Provide<LinkOpener>(opener);
    auto& apps = engine.CreateObject("AppUrl").AddComponent<AppUrl>();
    EXPECT_FALSE(apps.OnClicAppButton(0));  // empty setting
    EXPECT_TRUE(apps.OnClicAppButton(2));
    EXPECT_FALSE(apps.OnClicAppButton(3));  // not http(s): refused by the link service
    EXPECT_FALSE(apps.OnClicAppButton(5));
    EXPECT_FALSE(apps.OnClicAppButton(-1));
    EXPECT_EQ(opener.Opened(), std::vector<std::string>{"https://store.example/app/3"});
}

}  // namespace
