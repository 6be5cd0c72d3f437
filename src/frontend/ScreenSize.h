#pragma once
// The size in pixels of the screen the display utilities fit the picture
// to. The window draws the 1136 x 640 stage and letterboxes it itself at
// any window size and in full screen, so what the scenes' cameras see is
// that stage, the default here; a program or test that shows the stage on
// a screen of another shape provides a ScreenSize.
#include "platform/core/Engine.h"
#include "platform/render/RenderTypes.h"

struct ScreenSize {
    float width = platform::kReferenceWidth;
    float height = platform::kReferenceHeight;

    static ScreenSize Of(const platform::Engine& engine) {
        const ScreenSize* provided = engine.Find<ScreenSize>();
        return provided ? *provided : ScreenSize{};
    }
};
