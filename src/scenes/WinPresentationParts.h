#pragma once
// Small building blocks shared by the win presentation's scene content:
// labels, invisible tap areas, sounds by name and the saved language.
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "texts/PlayerTexts.h"

namespace win_content {

// 0 Japanese, 1 English; English when no save store is attached (tools,
// screenshots of a bare scene).
int SavedLanguage();
// The table's text of `id` in the saved language, its values filled in.
std::string Say(TextId id, std::initializer_list<std::string_view> values = {});

// The named sound from the engine's AudioSystem library, or a synthesized
// stand-in of the same name when the engine has no sound service.
platform::AudioClipPtr Clip(platform::Engine& engine, std::string_view name);

// An outlined label at `position` (local) in a box of `size`.
platform::Text& Label(platform::Engine& engine, platform::GameObject& parent, std::string name, std::string text,
                      platform::Vec2 position, float fontSize, platform::Color color, platform::Vec2 size);

// An invisible rectangle that takes presses, with a Button to bind.
platform::GameObject& TapArea(platform::Engine& engine, platform::GameObject& parent, std::string name,
                              platform::Vec2 position, platform::Vec2 size);

}  // namespace win_content
