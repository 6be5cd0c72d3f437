/*
 * Builds small UI scenes in a real Engine, injects pointer events and checks which control reacts.
 * The fixture puts an EventSystem in the scene, AddButton adds targets that count their clicks,
 * and Click and Drag queue pointer events and then advance the engine so that the frame handles
 * them. A test runs one frame after building its scene and before its first pointer event. Results
 * are read from the counters, tints, positions and recorded callback values. The clone test at the
 * end of the single-button cases needs no EventSystem, because it calls Press directly.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {
namespace {

class EventSystemTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so engine is ready here although it is
    // declared further down.
    EventSystemTest() { engine.CreateObject("EventSystem").AddComponent<EventSystem>(); }

    // A button with an image of `size` at `at`, counting its clicks.
    Button& AddButton(const char* name, Vec2 at, int& clicks, GameObject* parent = nullptr, Vec2 size = {100, 50}) {
        GameObject& o = engine.CreateObject(name, parent);
        o.transform().localPosition = Vec3(at);
        o.AddComponent<Image>("", size);
        Button& b = o.AddComponent<Button>();
        // The listener keeps a reference to the caller's counter, so no click may be delivered
        // after that variable goes out of scope.
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    void Frame() { engine.Advance(1.0 / 60); }
    // Press and release go into separate frames, so the target spends a frame in its pressed state
    // before the click completes.
    void Click(Vec2 at) {
        engine.input().InjectPointer(PointerEvent::Kind::Press, at);
        Frame();
        engine.input().InjectPointer(PointerEvent::Kind::Release, at);
        Frame();
    }
    // Moves in equal steps, one per frame: from {0, 0} to {-120, 30} in 4 steps, x passes -30,
    // -60, -90 and -120. The release repeats the end point in a frame of its own, so that frame
    // sees no movement.
    void Drag(Vec2 from, Vec2 to, int steps = 4) {
        engine.input().InjectPointer(PointerEvent::Kind::Press, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            engine.input().InjectPointer(PointerEvent::Kind::Move, Vec2::Lerp(from, to, float(i) / steps));
            Frame();
        }
        engine.input().InjectPointer(PointerEvent::Kind::Release, to);
        Frame();
    }

    Engine engine{1};
};

// Buttons are 100 wide and centred on their position, so "below" spans x -50 to 50 and "above"
// spans -20 to 80. x = 20 lies in both, x = -40 only in the first.
TEST_F(EventSystemTest, TopmostGraphicInDrawOrderTakesTheClick) {
    int below = 0, above = 0;
    AddButton("below", {0, 0}, below);
    AddButton("above", {30, 0}, above);  // later in the hierarchy: drawn on top
    Frame();
    Click({20, 0});   // where they overlap
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    Click({-40, 0});  // only the lower one is here
    EXPECT_EQ(below, 1);
    Click({400, 0});  // nothing here
    EXPECT_EQ(above + below, 2);
}

TEST_F(EventSystemTest, SortingOrderAndCanvasOrderBeatHierarchyOrder) {
    int first = 0, second = 0, popup = 0;
    Button& a = AddButton("first", {0, 0}, first);
    AddButton("second", {0, 0}, second);
    // Without this the second button would win, since it is later in the hierarchy at the same
    // place.
    a.GetComponent<Image>()->sortingOrder = 5;  // world layer: order before hierarchy
    Frame();
    Click({0, 0});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);

    GameObject& overlay = engine.CreateObject("PopupCanvas");
    overlay.AddComponent<Canvas>().renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    AddButton("ok", {0, 0}, popup, &overlay);
    Frame();
    Click({0, 0});
    EXPECT_EQ(popup, 1) << "an overlay canvas is above every world graphic";
    // Still 1, so the overlay button took the click alone and did not pass it on to the world
    // button underneath.
    EXPECT_EQ(first, 1);
}

TEST_F(EventSystemTest, NonRaycastGraphicsLetPressesThroughButTargetsBlockThem) {
    int clicks = 0;
    AddButton("button", {0, 0}, clicks);
    // Created after the button and therefore above it; at 400 by 400 it covers the whole button,
    // so only raycastTarget decides who gets the press.
    GameObject& glow = engine.CreateObject("glow");
    Image& glowImage = glow.AddComponent<Image>("", Vec2{400, 400});
    glowImage.raycastTarget = false;
    Frame();
    Click({0, 0});
    EXPECT_EQ(clicks, 1);

    glowImage.raycastTarget = true;  // now a blocker, like a dimmer behind a popup
    Click({0, 0});
    EXPECT_EQ(clicks, 1);
    glow.SetActive(false);  // hidden graphics take nothing
    Click({0, 0});
    EXPECT_EQ(clicks, 2);
}

// Disabling a button stops its click but not its hit area: the press ends at the disabled one
// instead of falling through to the enabled button at the same place.
TEST_F(EventSystemTest, DisabledButtonDoesNotFireAndStillCoversWhatIsBelow) {
    int below = 0, disabled = 0;
    AddButton("below", {0, 0}, below);
    Button& b = AddButton("disabled", {0, 0}, disabled);
    b.SetInteractable(false);
    Frame();
    Click({0, 0});
    EXPECT_EQ(disabled, 0);
    EXPECT_EQ(below, 0);
    // Press called from code obeys the same rule as the pointer and reports the refusal by
    // returning false.
    EXPECT_FALSE(b.Press());
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.disabledColor);
    b.SetInteractable(true);
    // Read with no frame in between, so SetInteractable itself has to bring the tint back.
    EXPECT_EQ(b.GetComponent<Image>()->stateTint, b.normalColor);
    Click({0, 0});
    EXPECT_EQ(disabled, 1);
}

// A click needs press and release on the same button. The press lands on "a" and the release on
// "b", which spans x 250 to 350, so neither counts, yet "a" must still drop its pressed state.
TEST_F(EventSystemTest, ReleaseElsewhereIsNoClickAndPressTintsUntilRelease) {
    int a = 0, other = 0;
    Button& button = AddButton("a", {0, 0}, a);
    AddButton("b", {300, 0}, other);
    Frame();
    engine.input().InjectPointer(PointerEvent::Kind::Press, {0, 0});
    Frame();
    EXPECT_TRUE(button.isPressed());
    EXPECT_EQ(button.GetComponent<Image>()->stateTint, button.pressedColor);
    engine.input().InjectPointer(PointerEvent::Kind::Release, {300, 0});
    Frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(button.isPressed());
}

TEST_F(EventSystemTest, LostReleaseDoesNotLeaveAButtonPressed) {
    int clicks = 0;
    Button& button = AddButton("a", {0, 0}, clicks);
    Frame();
    engine.input().InjectPointer(PointerEvent::Kind::Press, {0, 0});
    Frame();
    ASSERT_TRUE(button.isPressed());
    // A second press with no release between has to end the first one. It lands on empty space, so
    // nothing else becomes pressed and the abandoned press must not count as a click.
    engine.input().InjectPointer(PointerEvent::Kind::Press, {400, 0});  // the release never came
    Frame();
    EXPECT_FALSE(button.isPressed());
    EXPECT_EQ(clicks, 0);
}

TEST_F(EventSystemTest, MaskedGraphicsTakeNoPressesOutsideTheMask) {
    int clicks = 0;
    GameObject& window = engine.CreateObject("ReelWindow");
    window.AddComponent<RectMask>().size = {100, 100};
    // The mask covers y -50 to 50 and the button y 30 to 130, so only the strip from 30 to 50 can
    // be pressed. y = 100 hits the button but not the mask, y = 40 hits both.
    AddButton("cell", {0, 80}, clicks, &window, {100, 100});  // half inside the mask
    Frame();
    Click({0, 100});  // over the button, outside the mask
    EXPECT_EQ(clicks, 0);
    Click({0, 40});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HandlerThatDestroysItsObjectMidFrameIsSafe) {
    int clicks = 0;
    Button& b = AddButton("closer", {0, 0}, clicks);
    GameObject* object = &b.gameObject();
    // Added after the counting listener, so the count is taken first. It destroys the Button while
    // that button's own onClick is still running, and from then on b and object dangle; only
    // clicks may be read afterwards.
    b.onClick.AddListener([this, object] { engine.DestroyImmediate(*object); });
    Frame();
    // Two complete clicks are queued for a single frame. The first destroys the target, so the
    // second has to find nothing there, which keeps the count at 1.
    engine.input().InjectPointer(PointerEvent::Kind::Press, {0, 0});
    engine.input().InjectPointer(PointerEvent::Kind::Release, {0, 0});
    engine.input().InjectPointer(PointerEvent::Kind::Press, {0, 0});
    engine.input().InjectPointer(PointerEvent::Kind::Release, {0, 0});
    Frame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, DragMovesScrollContentReportsDeltasAndCancelsTheClick) {
    GameObject& view = engine.CreateObject("scroll");
    view.AddComponent<Image>("", Vec2{600, 300});
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = engine.CreateObject("content", &view);
    scroll.content = ObjectHandle<GameObject>(content);
    // Keeps the content where the drag leaves it, which the exact position checks below depend on.
    scroll.inertia = false;
    int clicks = 0;
    AddButton("page", {0, 0}, clicks, &content);
    std::vector<float> begins, ends;
    scroll.onBeginDrag.AddListener([&](const PointerEventData& d) { begins.push_back(d.position.x); });
    scroll.onEndDrag.AddListener([&](const PointerEventData& d) { ends.push_back(d.delta.x); });
    Frame();

    // Starts on the button inside the content, so the ScrollRect has to take over a press that
    // first landed on one of its descendants, and the button must lose its click.
    Drag({0, 0}, {-120, 30});
    EXPECT_FLOAT_EQ(content.transform().localPosition.x, -120.0f);
    EXPECT_FLOAT_EQ(content.transform().localPosition.y, 0.0f) << "vertical movement is not allowed";
    // Four moves make one drag, so begin and end are each reported once.
    ASSERT_EQ(begins.size(), 1u);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_FLOAT_EQ(ends[0], 0.0f) << "release frame without movement has no delta";
    EXPECT_EQ(clicks, 0) << "a drag is not a click";

    // A flick: the release comes in the same frame as the last movement.
    engine.input().InjectPointer(PointerEvent::Kind::Press, {-120, 0});
    Frame();
    // Move and release each add 20 within one frame, and both must count: the end delta is -80 -
    // (-120) = 40, and the content goes from -120 to -80.
    engine.input().InjectPointer(PointerEvent::Kind::Move, {-100, 0});
    engine.input().InjectPointer(PointerEvent::Kind::Release, {-80, 0});
    Frame();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_FLOAT_EQ(ends[1], 40.0f);
    EXPECT_FLOAT_EQ(content.transform().localPosition.x, -80.0f);
}

TEST_F(EventSystemTest, ToggleFlipsOnClickAndSliderFollowsThePointer) {
    GameObject& t = engine.CreateObject("toggle");
    t.AddComponent<Image>("", Vec2{40, 40});
    GameObject& mark = engine.CreateObject("mark", &t);
    Image& markImage = mark.AddComponent<Image>("", Vec2{30, 30});
    // The mark lies over the toggle's own image; as a raycast target it would take the click meant
    // for the toggle.
    markImage.raycastTarget = false;
    Toggle& toggle = t.AddComponent<Toggle>();
    toggle.graphic = ComponentHandle<RectGraphic>(&markImage);
    std::vector<bool> changes;
    toggle.onValueChanged.AddListener([&](bool on) { changes.push_back(on); });

    GameObject& s = engine.CreateObject("slider");
    s.transform().localPosition = {0, -200, 0};
    s.AddComponent<Image>("", Vec2{300, 30});
    Slider& slider = s.AddComponent<Slider>();
    // Centred on x = 0, the track runs from -150 to 150, so a pointer at x = 75 gives (75 + 150) /
    // 300 = 0.75.
    slider.size = {300, 30};
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Frame();
    EXPECT_FLOAT_EQ(markImage.stateTint.a, 0.0f);

    Click({0, 0});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_FLOAT_EQ(markImage.stateTint.a, 1.0f);
    toggle.SetIsOn(true);  // no change: no notification
    toggle.SetIsOnWithoutNotify(false);
    // Only the click is recorded: the first call sets the value it already has, the second changes
    // it silently.
    EXPECT_EQ(changes, std::vector<bool>{true});

    Click({75, -200});  // three quarters along
    Drag({75, -200}, {-500, -200});  // past the left end clamps to 0
    ASSERT_FALSE(values.empty());
    // The first value comes from the click, before the drag adds its own.
    EXPECT_FLOAT_EQ(values.front(), 0.75f);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f);
    // Values set from code are clamped to the same 0 to 1 range as the pointer's.
    slider.SetValue(2.0f);
    EXPECT_FLOAT_EQ(slider.value(), 1.0f);
}


// Listeners added at run time stay with the original, so pressing the copy cannot change state
// captured for the template. References inside the object must instead point into the copy, as
// targetGraphic shows.
TEST(ButtonCloneTest, InstantiatedButtonDoesNotCallTheTemplatesListeners) {
    Engine engine(1);
    GameObject& original = engine.CreateObject("item");
    original.AddComponent<Image>();
    Button& button = original.AddComponent<Button>();
    int originalClicks = 0;
    button.onClick.AddListener([&] { ++originalClicks; });
    GameObject& copy = engine.Instantiate(original);
    Button* copied = copy.GetComponent<Button>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->onClick.listenerCount(), 0u);
    EXPECT_TRUE(copied->Press());
    EXPECT_EQ(originalClicks, 0);
    EXPECT_EQ(copied->targetGraphic.Get(), copy.GetComponent<Image>()) << "the copy tints its own image";
}


TEST_F(EventSystemTest, GroupedTogglesAreExclusiveAndTheOnOneStaysOnWhenClicked) {
    GameObject& languages = engine.CreateObject("Languages");
    ToggleGroup& group = languages.AddComponent<ToggleGroup>();
    // Makes an 80 wide toggle in the group. At x = -100 and 100 the two do not overlap, so a click
    // reaches just one of them.
    auto make = [&](const char* name, float x) -> Toggle& {
        GameObject& o = engine.CreateObject(name, &languages);
        o.transform().localPosition = {x, 0, 0};
        o.AddComponent<Image>("", Vec2{80, 40});
        Toggle& t = o.AddComponent<Toggle>();
        t.group = ComponentHandle<ToggleGroup>(&group);
        return t;
    };
    Toggle& japanese = make("japaneseToggle", -100);
    Toggle& english = make("englishToggle", 100);
    japanese.SetIsOn(true);
    Frame();
    // Turning english on goes through the group, which switches japanese off.
    Click({100, 0});
    EXPECT_TRUE(english.isOn());
    EXPECT_FALSE(japanese.isOn());
    Click({100, 0});
    EXPECT_TRUE(english.isOn()) << "the one that is on stays on";
    // The group keeps one toggle on only against clicks; SetIsOn(false) from code may leave none
    // on.
    english.SetIsOn(false);  // code may still clear the group
    EXPECT_TRUE(group.ActiveToggles().empty());
}

}  // namespace
}  // namespace platform
