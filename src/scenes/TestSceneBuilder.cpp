/*
 * Builds a small demo screen in one pass: a camera, a backdrop, two sprites, a neon sign with two
 * greetings, and a START button. Draw order comes from sorting orders, with the background canvas
 * at -10, the dartboard and cocktail at 1 and the interface canvas at 10. The controller is
 * created near the end, once the objects it refers to exist, and is then given handles to the
 * board, the greeting and the click sound. A press on START reaches it through the button's
 * listener.
 */
#include "scenes/TestSceneBuilder.h"

#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LineRenderer.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/TestSceneController.h"

using namespace platform;

namespace {

constexpr Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};
constexpr Color kCream{1.0f, 0.95f, 0.85f, 1.0f};

// The text box is 900 wide and 1.6 times the font size high, so size 46 gives a height of 73.6.
// The returned reference lets the caller override the box or the outline, as the button label
// does.
Text& AddLabel(Engine& e, GameObject& parent, const char* name, Vec3 at, const char* text, float size, Color color) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(text, size);
    t.size = {900, size * 1.6f};
    t.color = color;
    t.outline = true;
    t.outlineColor = {0.12f, 0.03f, 0.08f, 1.0f};
    t.outlineWidth = 3.0f;
    return t;
}

}  // namespace

void TestSceneBuilder::Build(Scene& scene) {
    Engine& e = scene.engine();

    GameObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<Camera>().backgroundColor = {0.08f, 0.05f, 0.04f, 1.0f};

    GameObject& background = scene.CreateObject("Canvas_Background");
    background.AddComponent<Canvas>().sortingOrder = -10;
    GameObject& backdrop = e.CreateObject("Backdrop", &background);
    Image& backdropImage = backdrop.AddComponent<Image>("bar_backdrop", Vec2{1136, 640});
    // The backdrop and the dim layer cover the whole 1136 by 640 area, so both are kept out of hit
    // testing and cannot take a tap.
    backdropImage.raycastTarget = false;
    GameObject& dim = e.CreateObject("Dim", &background);
    Image& dimImage = dim.AddComponent<Image>("", Vec2{1136, 640});
    dimImage.color = {0.05f, 0.02f, 0.03f, 0.35f};  // a dim bar, lit by the sign
    dimImage.raycastTarget = false;

    GameObject& board = scene.CreateObject("Dartboard");
    board.transform().localPosition = {-360, 60, 0};
    board.transform().localScale = {0.9f, 0.9f, 1};
    board.AddComponent<SpriteRenderer>("dartboard").sortingOrder = 1;

    GameObject& cocktail = scene.CreateObject("Cocktail");
    cocktail.transform().localPosition = {380, -70, 0};
    cocktail.transform().localScale = {0.85f, 0.85f, 1};
    cocktail.AddComponent<SpriteRenderer>("cocktail").sortingOrder = 1;

    GameObject& ui = scene.CreateObject("Canvas_UI");
    ui.AddComponent<Canvas>().sortingOrder = 10;

    GameObject& neon = e.CreateObject("Neon", &ui);
    LineRenderer& frame = neon.AddComponent<LineRenderer>();
    // Five points draw four sides: the first corner is repeated to close the frame. It spans 500
    // by 140, from y 110 to 250, so the greetings at y 205 and 145 sit inside it.
    frame.SetPositions({{-250, 250, 0}, {250, 250, 0}, {250, 110, 0}, {-250, 110, 0}, {-250, 250, 0}});
    frame.startWidth = frame.endWidth = 5.0f;
    frame.startColor = kNeonPink;
    frame.endColor = {0.4f, 0.8f, 1.0f, 1.0f};

    Text& greeting = AddLabel(e, ui, "Greeting", {0, 205, 0}, "ダーツバーへようこそ", 46.0f, kCream);
    AddLabel(e, ui, "GreetingEnglish", {0, 145, 0}, "Welcome to the Darts Bar", 30.0f, {1.0f, 0.8f, 0.45f, 1.0f});

    GameObject& button = e.CreateObject("StartButton", &ui);
    button.transform().localPosition = {0, -210, 0};
    button.AddComponent<Image>("button_brass", Vec2{240, 72});
    Button& start = button.AddComponent<Button>();
    Text& label = AddLabel(e, button, "Label", {0, 2, 0}, "START", 34.0f, {0.25f, 0.12f, 0.02f, 1.0f});
    // Replaces the 900-wide box from AddLabel with the button's own size, so the text is laid out
    // within the brass plate.
    label.size = {240, 72};
    label.outline = false;

    GameObject& control = scene.CreateObject("TestSceneController");
    auto& controller = control.AddComponent<TestSceneController>();
    GameObject& sound = e.CreateObject("Sound", &control);
    AudioSource& click = sound.AddComponent<AudioSource>();
    AudioSystem* audio = e.Find<AudioSystem>();
    // With no AudioSystem the source still gets a clip, a silent one of 0.05 s, so it is never
    // left without one.
    click.clip = audio ? audio->sounds().Get("ButtonClick") : AudioClip::Silent("ButtonClick", 0.05);
    click.outputGroup = "SE";

    controller.board = ObjectHandle<GameObject>(board);
    controller.greeting = ComponentHandle<Text>(&greeting);
    controller.click = ComponentHandle<AudioSource>(&click);
    // The listener captures a handle by value, not a reference to the local variable, and tests it
    // on each press, so a press after the controller is gone does nothing.
    start.onClick.AddListener([handle = ComponentHandle<TestSceneController>(&controller)] {
        if (handle) handle->OnStartPressed();
    });
}
