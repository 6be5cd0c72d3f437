#include "scenes/TextDump.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "reels/TotalScoreDigit.h"

namespace {

std::string OneLine(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '\t') out += ' ';
        else out += c;
    }
    return out;
}

// The reference screen, centred on the origin.
constexpr platform::Rect kScreen{-568, -320, 1136, 640};

bool Inside(const platform::Rect& r, platform::Vec3 p) {
    return p.x >= r.x && p.x <= r.x + r.width && p.y >= r.y && p.y <= r.y + r.height;
}

// `clip`: the screen, narrowed by every mask above the object; a text
// whose centre lies outside it is not seen (a closed panel above the
// screen, a page scrolled out of its view). `label` gets every shown label,
// `counter` every win counter showing a number, in drawing order.
template <class Label, class Counter>
void Collect(const platform::GameObject& object, platform::Rect clip, Label&& label, Counter&& counter) {
    if (!object.activeInHierarchy()) return;
    if (const auto* mask = object.GetComponent<platform::RectMask>()) {
        const platform::Vec3 at = object.transform().position();
        const platform::Vec3 scale = object.transform().lossyScale();
        const float w = mask->size.x * scale.x, h = mask->size.y * scale.y;
        clip = clip.Intersect(platform::Rect{at.x - w / 2, at.y - h / 2, w, h});
    }
    const bool seen = Inside(clip, object.transform().position());
    for (const platform::Text* text : object.GetComponents<platform::Text>()) {
        if (seen && text->enabled() && text->color.a > 0.0f && !text->text.empty()) label(*text);
    }
    // The win counter draws its number in digit images.
    if (const auto* shown = object.GetComponent<TotalScoreDigit>()) counter(*shown);
    for (const platform::GameObject* child : object.Children()) Collect(*child, clip, label, counter);
}

template <class Label, class Counter>
void CollectAll(const platform::Engine& engine, Label&& label, Counter&& counter) {
    auto& scenes = const_cast<platform::Engine&>(engine).scenes();
    for (platform::Scene* scene : {&scenes.ActiveScene(), &scenes.PersistentScene()}) {
        for (const platform::GameObject* root : scene->RootObjects()) Collect(*root, kScreen, label, counter);
    }
}

}  // namespace

std::vector<std::string> VisibleTexts(const platform::Engine& engine) {
    std::vector<std::string> lines;
    CollectAll(
        engine, [&](const platform::Text& text) { lines.push_back(text.gameObject().Path() + "\t" + OneLine(text.text)); },
        [&](const TotalScoreDigit& counter) {
            if (const std::string shown = counter.ShownNumber(); !shown.empty()) {
                lines.push_back(counter.gameObject().Path() + "\t" + shown);
            }
        });
    return lines;
}

std::vector<const platform::Text*> VisibleLabels(const platform::Engine& engine) {
    std::vector<const platform::Text*> labels;
    CollectAll(engine, [&](const platform::Text& text) { labels.push_back(&text); }, [](const TotalScoreDigit&) {});
    return labels;
}
