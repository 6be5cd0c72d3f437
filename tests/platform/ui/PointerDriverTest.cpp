/*
 * Checks that PointerDriver can tap an object without being given coordinates. The tap goes
 * through the EventSystem's normal hit test, so whatever lies on top receives it.
 */
#include "platform/ui/PointerDriver.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

TEST(PointerDriverTest, TapsReachAButtonByItsObjectUnlessSomethingCoversIt) {
    Engine engine(1);
    engine.CreateObject("EventSystem").AddComponent<EventSystem>();
    GameObject& ui = engine.CreateObject("Canvas_Game_UI");
    ui.AddComponent<Canvas>();
    GameObject& spin = engine.CreateObject("SpinButton", &ui);
    spin.transform().localPosition = {400, -250, 0};
    spin.transform().localRotation.z = 30;
    // Before rotation the centre lies 80 right and 30 up from the pivot, so the tap must account
    // for size, pivot and the 30 degree turn.
    spin.AddComponent<Image>("", Vec2{160, 60}).pivot = {0, 0};  // the centre is not the pivot
    int clicks = 0;
    spin.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    GameObject& hidden = engine.CreateObject("Hidden", &ui);
    hidden.AddComponent<Image>();
    hidden.SetActive(false);
    engine.Advance(1.0 / 60);

    PointerDriver pointer(engine);
    // Tap runs the frames it needs itself; the click is already counted when it returns.
    EXPECT_TRUE(pointer.Tap(spin));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(pointer.Tap(hidden)) << "nothing drawn, nothing tapped";

    GameObject& popup = engine.CreateObject("Popup");
    auto& canvas = popup.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    popup.AddComponent<Image>("", Vec2{1136, 640}).color = {0, 0, 0, 0.5f};
    // True says that the tap was made, not that spin received it.
    EXPECT_TRUE(pointer.Tap(spin));
    EXPECT_EQ(clicks, 1) << "the popup's dimmer takes the tap";
}

}  // namespace
}  // namespace platform
