#include "scenes/LoadingContent.h"

#include <memory>

#include "frontend/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/ui/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/render/RenderTypes.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

namespace layout {
// Above every canvas of the game's scenes (their popups sit at 40 to 100).
constexpr int kCanvasOrder = 1000;
// The panel reaches past the reference stage so a letterboxed window shows
// no gap at its edges.
constexpr Vec2 kPanelSize{kReferenceWidth * 1.5f, kReferenceHeight * 1.5f};
constexpr Vec3 kSpinnerAt{0, 40, 0};
constexpr Vec2 kSpinnerSize{150, 150};
constexpr Vec3 kCaptionAt{0, -88, 0};
constexpr Vec3 kDotsAt{0, -128, 0};
// The small indicator: bottom right corner of the stage.
constexpr Vec3 kIndicatorAt{kReferenceWidth / 2 - 80, -kReferenceHeight / 2 + 56, 0};
constexpr Vec2 kIndicatorSize{56, 56};
}  // namespace layout

constexpr Color kNight{0.03f, 0.015f, 0.02f, 1.0f};
constexpr Color kCream{1.0f, 0.95f, 0.85f, 1.0f};
constexpr Color kNeonPink{1.0f, 0.3f, 0.7f, 1.0f};

// A steady turn, one round per `seconds`, and for the dots a slow blink.
RuntimeAnimatorController SpinController(const char* name, float seconds, bool dots) {
    auto c = std::make_shared<AnimatorController>(name);
    auto spin = c->AddState("Spin", seconds);
    spin.Loop();
    spin.Track("Spinner", AnimatedProperty::RotationZ).AddKey(0, 0).AddKey(seconds, -360);
    if (dots) spin.Track("Dots", AnimatedProperty::ColorA).AddKey(0, 1).AddKey(seconds / 2, 0.25f).AddKey(seconds, 1);
    return c;
}

Text& Label(Engine& e, GameObject& parent, const char* name, Vec3 at, const char* text, float size, Color color) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(text, size);
    t.size = {600, size * 1.6f};
    t.color = color;
    return t;
}

}  // namespace

SceneLoader& BuildLoading(Scene& scene) {
    Engine& e = scene.engine();
    GameObject& canvas = scene.CreateObject("LoadingCanvas");
    Canvas& c = canvas.AddComponent<Canvas>();
    c.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    c.sortingOrder = layout::kCanvasOrder;

    GameObject& panel = e.CreateObject("LoadPanel_black", &canvas);
    Image& shield = panel.AddComponent<Image>("", layout::kPanelSize);
    shield.color = kNight;  // a press target: nothing beneath takes a tap
    GameObject& glow = e.CreateObject("Glow", &panel);
    glow.AddComponent<Image>("loading/glow", Vec2{kReferenceWidth, kReferenceHeight}).raycastTarget = false;
    GameObject& spinner = e.CreateObject("Spinner", &panel);
    spinner.transform().localPosition = layout::kSpinnerAt;
    spinner.AddComponent<Image>("loading/spinner", layout::kSpinnerSize).raycastTarget = false;
    Label(e, panel, "Caption", layout::kCaptionAt, "NOW LOADING", 30, kCream);
    Label(e, panel, "Dots", layout::kDotsAt, "● ● ●", 18, kNeonPink);
    panel.AddComponent<Animator>(SpinController("LoadPanel_black", 1.2f, true));

    GameObject& indicator = e.CreateObject("LoadPanel_ui", &canvas);
    indicator.transform().localPosition = layout::kIndicatorAt;
    GameObject& small = e.CreateObject("Spinner", &indicator);
    small.AddComponent<Image>("loading/spinner", layout::kIndicatorSize).raycastTarget = false;
    indicator.AddComponent<Animator>(SpinController("LoadPanel_ui", 1.0f, false));

    // Hidden until a move shows them (the loader hides them again at start).
    panel.SetActive(false);
    indicator.SetActive(false);
    return scene.CreateObject(std::string(SceneLoader::kObjectName)).AddComponent<SceneLoader>();
}
