/*
 * Makes the labels and transparent press areas that the scene builders hang under a parent object,
 * and finds their words and sounds. The saved language is read again on each text lookup, so a
 * label already built keeps the words it was given.
 */
#include "scenes/WinPresentationParts.h"

#include "persistence/SaveManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace win_content {

int SavedLanguage() {
    // Tested first, so the language is loaded only when a store is attached.
    if (!SaveManager::AttachedStore()) return 1;
    const int language = SaveManager::LoadLanguageType();
    // Any stored value but 0 becomes 1: a saved 7 reads as English.
    return language == 0 ? 0 : 1;
}

std::string Say(TextId id, std::initializer_list<std::string_view> values) {
    return *PlayerText(id, SavedLanguage(), values);
}

platform::AudioClipPtr Clip(platform::Engine& engine, std::string_view name) {
    if (auto* audio = engine.Find<platform::AudioSystem>()) return audio->sounds().Get(name);
    return platform::SoundLibrary::Synthesize(name);
}

platform::Text& Label(platform::Engine& engine, platform::GameObject& parent, std::string name, std::string text,
                      platform::Vec2 position, float fontSize, platform::Color color, platform::Vec2 size) {
    platform::GameObject& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {position.x, position.y, 0.0f};
    auto& label = object.AddComponent<platform::Text>(std::move(text), fontSize);
    label.size = size;
    label.color = color;
    label.outline = true;
    return label;
}

platform::GameObject& TapArea(platform::Engine& engine, platform::GameObject& parent, std::string name,
                              platform::Vec2 position, platform::Vec2 size) {
    platform::GameObject& object = engine.CreateObject(std::move(name), &parent);
    object.transform().localPosition = {position.x, position.y, 0.0f};
    auto& image = object.AddComponent<platform::Image>("", size);
    // Alpha 0 hides the image but keeps its press area; BuildHelp recolours some of these to make
    // them visible.
    image.color = {1, 1, 1, 0};
    object.AddComponent<platform::Button>();
    return object;
}

}  // namespace win_content
