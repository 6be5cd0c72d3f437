#pragma once
// Scene content shared by the darts mode's two sides: the hostess's darts
// animator controller (the slot scene gives it to her when a spin enters the
// darts mode; the darts scene plays the throws with it), the dart she holds,
// the darts mode's sounds, and the small label and button makers of the
// feature scenes.
//
// The controller's contract with DartsModeAnimeController and
// DartsThrowFlight: "Idle" (tag "Idle") holds a dart; "ThrowPat" 1 (or any
// value but 0 and 2) starts the normal throw, 2 the special throw; each
// throw sends "ReleaseDart" as the dart leaves her hand and then plays the
// reaction "ResultPat" asks for (1 joy: "JoyPattern" 1 or 2, 2 mortified:
// "MortifyPattern" 1 or 2, anything else plain), tagged "Result", and comes
// back to "Idle". "clear_game_start" turns her to the glass game; "success1",
// "success2" and "miss1" are her reactions to the card picked.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Math.h"
#include "platform/render/RenderTypes.h"
#include "texts/PlayerTexts.h"

namespace platform {
class AudioSource;
class Engine;
class GameObject;
class SoundLibrary;
class Text;
}  // namespace platform

platform::RuntimeAnimatorController DartsHostessController();
// A dart in the hostess's throwing hand ("Body/ArmL/Dart"), hidden until
// her darts controller shows it.
void AddDartToHostess(platform::Engine& engine, platform::GameObject& hostess);
// The darts mode's and the bonus game's own sounds, made once into the
// library (throw, hits, reactions, reveals, awards, the two music loops).
void AddDartsSounds(platform::SoundLibrary& sounds);

// A sound source named `name` under `parent` playing `clip` from the
// library (made up when the engine has no audio system).
platform::AudioSource& AddSound(platform::Engine& engine, platform::GameObject& parent, const std::string& name,
                                const std::string& clip, bool loop = false, bool music = false);

// A label under `parent`: outlined cream text by default.
platform::Text& AddLabel(platform::Engine& engine, platform::GameObject& parent, const std::string& name,
                         platform::Vec3 at, std::string text, float size, platform::Vec2 box,
                         platform::Color color = {1.0f, 0.95f, 0.85f, 1.0f});
// An image button with a caption.
platform::GameObject& AddCaptionButton(platform::Engine& engine, platform::GameObject& parent, const std::string& name,
                                       platform::Vec3 at, const std::string& art, platform::Vec2 size,
                                       std::string caption, std::function<void()> onClick);
// The table's text of `id` in the stored language (Japanese for 0, else
// English), with its values.
std::string DartsSay(TextId id, std::initializer_list<std::string_view> values = {});
