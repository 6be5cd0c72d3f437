/*
 * Assembles interface objects from an image or a text component plus fixed settings. The label,
 * picture and pressable builders each create a named child at a local position and return a
 * reference for further changes, while the shield is added to an object that already exists. The
 * scene owns what is created.
 */
#include "scenes/UiParts.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderTypes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ui_parts {

using namespace platform;

Text& AddLabel(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string text, float fontSize, Color color,
               Vec2 box) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Text& t = o.AddComponent<Text>(std::move(text), fontSize);
    t.size = box;
    t.color = color;
    t.outline = true;
    t.outlineColor = kInk;
    t.outlineWidth = 2.5f;
    // Lets a tap on a caption reach the button beneath it.
    t.raycastTarget = false;
    return t;
}

Image& AddPicture(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string art, Vec2 size) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    Image& image = o.AddComponent<Image>(std::move(art), size);
    image.raycastTarget = false;
    return image;
}

GameObject& AddPressable(Engine& e, GameObject& parent, const char* name, Vec3 at, std::string art, Vec2 size,
                         std::function<void()> onClick) {
    GameObject& o = e.CreateObject(name, &parent);
    o.transform().localPosition = at;
    o.AddComponent<Image>(std::move(art), size);
    Button& b = o.AddComponent<Button>();
    // An empty function is not registered, so a caller may pass nullptr and add a listener later
    // through the returned object.
    if (onClick) b.onClick.AddListener(std::move(onClick));
    return o;
}

Image& AddShield(Engine&, GameObject& on, float alpha) {
    // No child is created, so `on` must itself sit at the screen centre for this reference-size
    // rectangle to cover the screen.
    Image& shield = on.AddComponent<Image>("", Vec2{kReferenceWidth, kReferenceHeight});
    shield.color = {0, 0, 0, alpha};
    return shield;
}

}  // namespace ui_parts
