/*
 * Checks what is painted, in which order, and under which view and clip. The first two tests build
 * a hierarchy, let DrawList collect it from the engine and inspect the resulting items directly.
 * The last one goes through SceneRenderer and a backend that only counts, so it also covers the
 * path from an engine frame to the drawn rectangles.
 */
#include "platform/render/DrawList.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/render/NullRenderBackend.h"
#include "platform/ui/RectMask.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/SpriteRenderer.h"

namespace platform {
namespace {

// Reduces the items to their object names in paint order, so a whole frame can be compared as one
// list.
std::vector<std::string> Names(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawItem& i : list.items()) out.push_back(i.graphic->gameObject().name());
    return out;
}

TEST(DrawListTest, PaintOrderIsQueueThenOrderThenHierarchyWithOverlaysLast) {
    Engine engine(1);
    // Creates an Image at a root, or under the given parent, and returns it so the caller can
    // change it further in the same statement.
    auto add = [&](const char* name, int order, GameObject* parent = nullptr) -> Image& {
        Image& i = engine.CreateObject(name, parent).AddComponent<Image>();
        i.sortingOrder = order;
        return i;
    };
    add("front", 5);
    add("back", -1);
    add("middleA", 0);
    add("middleB", 0);
    // By its order of -100 this would come first; the render queue is compared before the order,
    // so it lands behind "front".
    add("late queue", -100).renderQueue = 3100;
    GameObject& popup = engine.CreateObject("popup");
    // An overlay canvas is painted after all the rest, so its panel comes last despite an order of
    // -50, even behind the late queue.
    popup.AddComponent<Canvas>().renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    add("popup panel", -50, &popup);
    GameObject& hud = engine.CreateObject("hud");
    // The canvas's order of 1 decides, not the label's own 99, so the label falls between the
    // middle pair at 0 and "front" at 5.
    hud.AddComponent<Canvas>().sortingOrder = 1;  // a camera canvas: sorts with the sprites
    add("hud label", 99, &hud);
    add("hidden", 0).gameObject().SetActive(false);
    add("disabled", 0).SetEnabled(false);

    DrawList list;
    list.Collect(engine);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"back", "middleA", "middleB", "hud label", "front", "late queue",
                                                     "popup panel"}));
}

TEST(DrawListTest, CameraMapsTheWorldLayerButNotCanvasesAndMasksNest) {
    Engine engine(1);
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.transform().localPosition = {1, 0, 0};
    cam.AddComponent<Camera>().orthographicSize = 3.2f;  // 100 reference units per world unit

    GameObject& outer = engine.CreateObject("outer");
    outer.transform().localPosition = {1, 0, 0};
    outer.AddComponent<RectMask>().size = {4, 2};
    GameObject& inner = engine.CreateObject("inner", &outer);
    // Relative to outer, so inner sits at world x 2.
    inner.transform().localPosition = {1, 0, 0};
    inner.AddComponent<RectMask>().size = {4, 4};
    inner.AddComponent<SpriteRenderer>("cell");

    GameObject& ui = engine.CreateObject("ui");
    ui.AddComponent<Canvas>();
    GameObject& label = engine.CreateObject("label", &ui);
    label.transform().localPosition = {100, 0, 0};
    label.AddComponent<Image>();

    DrawList list;
    list.Collect(engine);
    ASSERT_EQ(list.items().size(), 2u);
    const DrawItem& sprite = list.items()[0];
    // World x 2 less the camera's x 1 leaves 1 unit, which is 100 reference units.
    EXPECT_EQ(sprite.view.ToReference({2, 0}), (Vec2{100, 0}));
    ASSERT_TRUE(sprite.clip);
    // outer: x -200..200, y -100..100; inner: x -100..300, y -200..200.
    EXPECT_EQ(*sprite.clip, (Rect{-100, -100, 300, 200}));
    EXPECT_EQ(list.items()[1].view.ToReference({100, 0}), (Vec2{100, 0})) << "canvases ignore the camera";
}

TEST(DrawListTest, RendererClipsOnlyMaskedGraphicsAndGridLaysOutPages) {
    Engine engine(1);
    NullRenderBackend backend;
    SceneRenderer renderer(backend);
    renderer.Attach(engine);
    GameObject& window = engine.CreateObject("window");
    window.AddComponent<RectMask>();
    engine.CreateObject("cell", &window).AddComponent<Image>();
    engine.CreateObject("free").AddComponent<Image>();
    GameObject& pages = engine.CreateObject("pages");
    auto& grid = pages.AddComponent<GridLayoutGroup>();
    grid.cellSize = {1136, 640};
    grid.spacing = {20, 0};
    for (int i = 0; i < 4; ++i) engine.CreateObject("page", &pages);
    engine.Advance(1.0 / 60);
    EXPECT_EQ(backend.frames(), 1);
    // The two rectangles are "cell" and "free"; the single clip belongs to "cell", the one under
    // the mask.
    EXPECT_EQ(backend.lastFrame().rects, 2);
    EXPECT_EQ(backend.lastFrame().clips, 1);
    // Pages are one cell plus the spacing apart, 1136 + 20 = 1156, so the fourth page sits at
    // 3468.
    EXPECT_FLOAT_EQ(pages.GetChild(3)->transform().localPosition.x, 3 * 1156.0f);
    // The renderer is declared after the engine and so destroyed before it; detaching first keeps
    // the engine from holding on to it.
    renderer.Detach(engine);
}

}  // namespace
}  // namespace platform
