#pragma once
// The demo scene "test": the bar backdrop, a dart board and a cocktail, a
// neon frame around a Japanese and an English greeting, and a START button.
// It shows that art, text, input and sound work end to end, and is what the
// program starts when no game scene is registered.
//
// Object names (for tests and screenshots): "Main Camera", "Canvas_Background"
// (backdrop), "Dartboard", "Cocktail", "Canvas_UI" with "Neon", "Greeting"
// (Japanese), "GreetingEnglish", "StartButton" (with its "Label"), and
// "TestSceneController" (with its click "Sound").
#include <string_view>

namespace platform {
class Scene;
}

class TestSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "test";
    static void Build(platform::Scene& scene);
};
