#pragma once
// What the screen says, as text: every shown label and number display of
// the loaded scenes, one per line as "scene path<TAB>text" (a line break
// inside a label written as \n), in drawing order of the object tree. For
// tests and checks that read the screen without looking at pixels
// (--dump-text).
#include <string>
#include <vector>

namespace platform {
class Engine;
class Text;
}

std::vector<std::string> VisibleTexts(const platform::Engine& engine);
// The shown labels themselves, in the same order (for layout checks).
std::vector<const platform::Text*> VisibleLabels(const platform::Engine& engine);
