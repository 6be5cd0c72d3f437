/*
 * Assembles the common pieces of the front screens from engine objects: texts, picture buttons,
 * pop-up windows and the camera with its backdrop. KeyButton puts its caption on through Label,
 * and Window takes its opening animation from WindowController. A window is returned hidden, so
 * the caller fills it and then shows it.
 */
#include "scenes/FrontendWidgets.h"

#include <memory>

#include "frontend/AspectCamera.h"
#include "frontend/GameBackGround.h"
#include "platform/anim/Animator.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/core/Engine.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace frontend_ui {

Text& Label(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string text, float size, Color color,
            Vec2 box, bool outline) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(std::move(text), size);
    t.size = box;
    t.color = color;
    t.outline = outline;
    t.outlineColor = kInk;
    t.outlineWidth = 2.5f;
    return t;
}

GameObject& KeyButton(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string art, Vec2 size,
                std::function<void()> onClick, std::string caption, float captionSize, Color captionColor) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<Image>(std::move(art), size);
    Button& b = o.AddComponent<Button>();
    // An empty handler is not registered, so a button may be built without an action.
    if (onClick) b.onClick.AddListener(std::move(onClick));
    if (!caption.empty()) {
        // The box leaves 4 units at each side and 3 above and below. A red part above 0.5 counts
        // as a light caption and gets the dark outline; darker ones go without.
        Label(e, o, "Text", {0, 0, 0}, std::move(caption), captionSize, captionColor, {size.x - 8, size.y - 6},
              captionColor.r > 0.5f);
    }
    return o;
}

// "Speed" scales the playback: at 2 the window opens in half of `seconds`.
RuntimeAnimatorController WindowController(const char* name, float seconds) {
    auto c = std::make_shared<AnimatorController>(name);
    c->AddFloat("Speed", 1.0f);
    auto open = c->AddState("Open", seconds);
    open.SpeedParameter("Speed");
    open.Track("Panel", AnimatedProperty::LocalScaleX).AddKey(0, 0.6f).AddKey(seconds * 0.7f, 1.04f).AddKey(seconds, 1);
    open.Track("Panel", AnimatedProperty::LocalScaleY).AddKey(0, 0.6f).AddKey(seconds * 0.7f, 1.04f).AddKey(seconds, 1);
    // Ends on 0.6, the alpha Window gives the dimming image.
    open.Track("", AnimatedProperty::ColorA).AddKey(0, 0.0f).AddKey(seconds, 0.6f);
    return c;
}

GameObject& Window(Engine& e, GameObject& parent, const char* name, std::string art, Vec2 size) {
    GameObject& w = e.CreateObject(name, &parent);
    // Half as large again as the reference screen, so the dimming also covers the margins of other
    // screen shapes.
    Image& dim = w.AddComponent<Image>("", Vec2{kReferenceWidth * 1.5f, kReferenceHeight * 1.5f});
    dim.color = {0, 0, 0, 0.6f};
    GameObject& panel = e.CreateObject("Panel", &w);
    panel.AddComponent<Image>(std::move(art), size).raycastTarget = false;
    w.AddComponent<Animator>(WindowController(name));
    w.SetActive(false);
    return w;
}

void BuildFrontCamera(Scene& scene) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = {0.03f, 0.015f, 0.02f, 1.0f};
    cameraObject.AddComponent<AspectCamera>();
    GameObject& backdrop = scene.CreateObject("Backdrop");
    auto& art = backdrop.AddComponent<SpriteRenderer>("bar_backdrop");
    art.size = {kReferenceWidth, kReferenceHeight};
    // Far below the orders of the other sprites, so the backdrop stays behind them.
    art.sortingOrder = -20;
    backdrop.AddComponent<GameBackGround>().backgroundCamera = &camera;
}

}  // namespace frontend_ui
