#pragma once
// Outside links the game scene opens. They are settings of the build, never
// literals in the code: the program fills them from its build settings and
// provides one to the engine (Provide<GameLinks>); tests give their own.
// Links are opened only through the engine's LinkOpener, which refuses
// anything but a plain http or https address.
#include <string>

struct GameLinks {
    // The game's own page in the app store, opened after a rating of four or
    // five stars. Empty: the build has none, and nothing is opened.
    std::string storePage;
};
