#include "platform/sdl/SdlRenderBackend.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <stdlib.h>

#include <fstream>

#include "platform/render/Camera.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/core/Log.h"
#include "platform/ui/RectMask.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlLibraries.h"
#include "platform/sdl/SdlOffscreenTarget.h"
#include "support/TempFolder.h"

namespace platform::sdl {
namespace {

// Reference units (origin centre, y up) to pixels of the 1136 x 640 target.
int Px(float x) { return static_cast<int>(x + 568.0f); }
// The y axis flips here, so a larger y is a higher pixel row: Py(140) is 180 and Py(60) is 260. A
// region therefore passes its larger y first.
int Py(float y) { return static_cast<int>(320.0f - y); }

class OffscreenSceneTest : public ::testing::Test {
protected:
    OffscreenSceneTest() {
        // A private art folder: the shipped dart board and a flat test square.
        // Its own folder per test: ctest runs the cases in parallel.
        const AssetLocator shipped = AssetLocator::Find();
        // Without the shipped art the fixture still sets up; the test that looks for the dart
        // board then finds bare stage and fails on its colours.
        if (shipped.valid()) {
            std::filesystem::copy_file(shipped.Resolve("dartboard.svg"), dir_ / "dartboard.svg",
                                       std::filesystem::copy_options::overwrite_existing);
        }
        std::ofstream(dir_ / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#2040ff"/></svg>)";
        backend_ = std::make_unique<SdlRenderBackend>(target_.renderer(), AssetLocator(dir_), FontLocator::FindForLabels());
        renderer_ = std::make_unique<SceneRenderer>(*backend_);
        renderer_->Attach(engine_);
    }
    ~OffscreenSceneTest() override {
        // renderer_ is declared after engine_ and so is destroyed first; detaching here happens
        // while both still exist.
        renderer_->Detach(engine_);
    }

    // How many pixels of a region differ clearly from the stage colour.
    int InkPixels(int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const SDL_Color c = target_.Pixel(x, y);
                // The three channel distances are summed: white text scores 235 + 242 + 245 = 722,
                // while a faint antialiased edge at 90 or less does not count as ink.
                if (std::abs(c.r - background_.r) + std::abs(c.g - background_.g) + std::abs(c.b - background_.b) > 90) ++n;
            }
        }
        return n;
    }

    // Members are built in this order and destroyed in reverse: SDL comes up before the target and
    // goes down after it, and the temporary folder outlives the backend that was given its path.
    SdlLibraries libs_{0};
    SdlOffscreenTarget target_;
    TempFolder folder_{"dartsbar-render"};
    std::filesystem::path dir_ = folder_.path();
    std::unique_ptr<SdlRenderBackend> backend_;
    Engine engine_{1};
    std::unique_ptr<SceneRenderer> renderer_;
    const SDL_Color background_{20, 13, 10, 255};  // SceneRenderer::kDefaultClear
};

TEST_F(OffscreenSceneTest, SvgSpriteAndJapaneseLabelLandWhereTheSceneSaysAndSaveAsPng) {
    ASSERT_TRUE(target_.ok()) << target_.error();
    GameObject& board = engine_.CreateObject("board");
    board.transform().localPosition = {-300, 0, 0};
    board.AddComponent<SpriteRenderer>("dartboard");
    GameObject& label = engine_.CreateObject("label");
    label.transform().localPosition = {250, 100, 0};
    Text& text = label.AddComponent<Text>("メダル獲得", 48.0f);
    text.size = {400, 80};
    GameObject& english = engine_.CreateObject("english");
    english.transform().localPosition = {250, -100, 0};
    english.AddComponent<Text>("TOTAL BET", 40.0f).size = {400, 80};
    engine_.Advance(1.0 / 60);  // the Render stage paints the frame

    // The board's bull is red, its outer ring brass; a corner of the stage is bare.
    const SDL_Color bull = target_.Pixel(Px(-300), Py(0));
    EXPECT_GT(bull.r, 150);
    EXPECT_LT(bull.g, 80);
    const SDL_Color brass = target_.Pixel(Px(-300 + 124), Py(0));
    EXPECT_GT(brass.r, 120);
    EXPECT_GT(brass.g, 80);
    EXPECT_LT(brass.b, 90);
    const SDL_Color corner = target_.Pixel(5, 5);
    EXPECT_EQ(corner.r, background_.r);
    EXPECT_EQ(corner.g, background_.g);

    // Both labels put ink inside their boxes and none far outside them.
    const int ja = InkPixels(Px(50), Py(140), Px(450), Py(60));
    // The box around (250, 100) of size 400 x 80 covers columns 618 to 1018 and rows 180 to 260,
    // so 400 ink pixels are a small share of its 32000.
    EXPECT_GT(ja, 400) << "the Japanese label drew (almost) nothing: font without Japanese glyphs?";
    EXPECT_GT(InkPixels(Px(50), Py(-60), Px(450), Py(-140)), 300);
    EXPECT_EQ(InkPixels(Px(50), Py(300), Px(450), Py(200)), 0);

    const auto file = dir_ / "shot.png";
    std::string error;
    ASSERT_TRUE(target_.SavePng(file, error)) << error;
    SurfacePtr back(IMG_Load(file.c_str()));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->w, 1136);
    EXPECT_EQ(back->h, 640);
}

TEST_F(OffscreenSceneTest, MaskClipsFillCropsAndTintMultiplies) {
    GameObject& window = engine_.CreateObject("ReelWindow");
    // The mask on the parent covers y from -50 to 50, while the child strip reaches from -200 to
    // 200. The probes at 80 and -80 are inside the strip but outside the mask, so a bare pixel
    // there shows the clipping.
    window.AddComponent<RectMask>().size = {200, 100};
    GameObject& strip = engine_.CreateObject("strip", &window);
    Image& tall = strip.AddComponent<Image>("", Vec2{100, 400});
    tall.color = {1, 0, 0, 1};

    GameObject& bar = engine_.CreateObject("bar");
    bar.transform().localPosition = {300, 0, 0};
    Image& fill = bar.AddComponent<Image>("square", Vec2{200, 100});
    fill.fillMethod = Image::FillMethod::Horizontal;
    // The bar spans x from 200 to 400, and half of it filled from the left ends at 300. The probes
    // at 250 and 350 sit in the middle of the two halves.
    fill.fillAmount = 0.5f;
    fill.color = {1, 1, 1, 1};
    fill.stateTint = {0.5f, 0.5f, 0.5f, 1};  // a pressed button's look

    GameObject& line = engine_.CreateObject("line");
    LineRenderer& lr = line.AddComponent<LineRenderer>();
    lr.SetPositions({{-500, -250, 0}, {-300, -250, 0}});
    lr.startWidth = lr.endWidth = 10;
    lr.startColor = lr.endColor = {0, 1, 1, 1};
    renderer_->Render(engine_);

    EXPECT_GT(target_.Pixel(Px(0), Py(40)).r, 200) << "inside the mask";
    EXPECT_EQ(target_.Pixel(Px(0), Py(80)).r, background_.r) << "clipped above the mask";
    EXPECT_EQ(target_.Pixel(Px(0), Py(-80)).r, background_.r) << "clipped below the mask";

    const SDL_Color shown = target_.Pixel(Px(250), Py(0));
    // Sprite colour, image colour and state tint multiply per channel: blue gives 255 x 1 x 0.5 =
    // 127.5, red 0x20 gives 32 x 1 x 0.5 = 16.
    EXPECT_NEAR(shown.b, 128, 6) << "sprite blue 255 x tint 0.5";
    EXPECT_NEAR(shown.r, 16, 6);
    EXPECT_EQ(target_.Pixel(Px(350), Py(0)).b, background_.b) << "the unfilled half";

    const SDL_Color cyan = target_.Pixel(Px(-400), Py(-250));
    EXPECT_GT(cyan.g, 200);
    EXPECT_GT(cyan.b, 200);
    EXPECT_LT(cyan.r, 40);
    EXPECT_EQ(target_.Pixel(Px(-400), Py(-265)).g, background_.g) << "the line is 10 wide";
}

TEST_F(OffscreenSceneTest, NarrowCameraLeavesBarsInTheBarCamerasColour) {
    // A fixed-aspect setup on a too-wide screen: the drawing camera shows the
    // middle half of the stage, a bar camera behind it clears to black.
    GameObject& bars = engine_.CreateObject("Background Color Camera");
    Camera& barCamera = bars.AddComponent<Camera>();
    barCamera.depth = -99;
    // An empty mask selects no layers, so this camera contributes its clear colour and no objects.
    barCamera.cullingMask = 0;
    barCamera.backgroundColor = {0, 0, 0, 1};
    GameObject& main = engine_.CreateObject("Main Camera");
    Camera& camera = main.AddComponent<Camera>();
    // The viewport is a fraction of the target: 0.25 to 0.75 of 1136 is columns 284 to 852. Of the
    // columns probed below, 100 and 1100 lie in the bars and 568 in the middle.
    camera.rect = {0.25f, 0, 0.5f, 1};
    camera.backgroundColor = {0.0f, 0.5f, 0.0f, 1};
    GameObject& wide = engine_.CreateObject("wide");
    // Larger than the stage, so without viewport clipping its red would cover the bars as well.
    wide.AddComponent<Image>("", Vec2{4000, 4000}).color = {1, 0, 0, 1};
    wide.GetComponent<Image>()->sortingOrder = -5;
    renderer_->Render(engine_);
    const SDL_Color bar = target_.Pixel(100, 320), inside = target_.Pixel(568, 320);
    EXPECT_EQ(bar.r + bar.g + bar.b, 0) << "left bar";
    EXPECT_EQ(target_.Pixel(1100, 320).r, 0) << "right bar";
    EXPECT_GT(inside.r, 200) << "the world is drawn inside the viewport";
}

TEST_F(OffscreenSceneTest, MissingArtIsReportedOnceAndDrawsNothing) {
    ScopedLogCapture log;
    engine_.CreateObject("ghost").AddComponent<SpriteRenderer>("no_such_sprite");
    // The second frame asks for the same missing sprite again; a count of 1 shows that the failed
    // lookup is not logged per frame.
    renderer_->Render(engine_);
    renderer_->Render(engine_);
    EXPECT_EQ(log.Count("no_such_sprite"), 1);
    EXPECT_EQ(InkPixels(0, 0, 1136, 640), 0);
}

}  // namespace
}  // namespace platform::sdl

namespace platform::sdl {
namespace {

// Art no scene has drawn for half a minute gives its pixels back, and the
// next draw of it paints what the first one did; a turned draw paints the
// turned art, also after its rasters were let go.
TEST(SdlRenderBackendHeldTest, ArtUndrawnForAWhileIsReleasedAndDrawsTheSameWhenItComesBack) {
    SdlLibraries libs{0};
    SdlOffscreenTarget target;
    TempFolder folder{"dartsbar-held"};
    std::ofstream(folder.path() / "panel.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120"><rect width="200" height="120" rx="20" fill="#30c060"/><rect x="20" y="20" width="60" height="40" fill="#ffffff"/></svg>)";
    SdlRenderBackend backend(target.renderer(), AssetLocator(folder.path()), {});
    const auto sprite = backend.LoadSprite("panel");
    ASSERT_TRUE(sprite);
    Quad quad;
    quad.position = {0, 0};
    quad.size = {sprite->width, sprite->height};
    auto frame = [&](bool draw, float turn = 0) {
        backend.BeginFrame({0, 0, 0, 1});
        Quad q = quad;
        q.rotation = turn;
        if (draw) backend.DrawSprite(*sprite, q, {1, 1, 1, 1}, {0, 0, 1, 1});
        backend.EndFrame();
    };
    frame(true);
    const SDL_Color first = target.Pixel(568 - 50, 320 - 20);  // inside the white square
    EXPECT_GT(first.r, 240);
    EXPECT_GT(backend.Held().sprites, 0u);
    for (std::uint64_t i = 0; i < 1800 + 120; ++i) frame(false);
    EXPECT_EQ(backend.Held().sprites, 0u);
    EXPECT_EQ(backend.Held().turned, 0u);
    frame(true);
    const SDL_Color again = target.Pixel(568 - 50, 320 - 20);
    EXPECT_EQ(again.r, first.r);
    EXPECT_EQ(again.g, first.g);
    // A quarter turn anticlockwise takes the white square (upper left of
    // the panel) to its lower left.
    frame(true, 90);
    const SDL_Color turned = target.Pixel(568 - 20, 320 + 50);
    EXPECT_GT(turned.r, 240);
    const SDL_Color green = target.Pixel(568 + 20, 320 - 50);
    EXPECT_LT(green.r, 100);
    EXPECT_GT(green.g, 150);

    // Under an opaque cover of the whole stage (a full-screen video)
    // nothing is painted; what comes after it is.
    backend.BeginFrame({0, 0, 0, 1});
    backend.DrawSprite(*sprite, quad, {1, 1, 1, 1}, {0, 0, 1, 1});
    Quad stage;
    stage.size = {1136, 640};
    backend.DrawRect(stage, {0.1f, 0.2f, 0.3f, 1});
    Quad small = quad;
    small.position = {300, 0};
    backend.DrawSprite(*sprite, small, {1, 1, 1, 1}, {0, 0, 1, 1});
    backend.EndFrame();
    EXPECT_EQ(backend.lastFrame().culled, 1);
    const SDL_Color cover = target.Pixel(568 - 50, 320 - 20);
    EXPECT_EQ(cover.r, 26);
    EXPECT_EQ(cover.b, 77);
    EXPECT_GT(target.Pixel(568 + 300 - 50, 320 - 20).r, 240) << "the sprite after the cover";
}

}  // namespace
}  // namespace platform::sdl
