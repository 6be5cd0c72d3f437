#pragma once
// The root of an interface layer. Graphics under a canvas are laid out in
// reference units (1136 x 640, origin at the centre) whatever the camera
// does, and drawn in hierarchy order at the canvas's sortingOrder:
//  - ScreenSpaceCamera (the default): sorted together with world sprites by
//    that order, so a background canvas can sit behind the reels and a
//    popup canvas in front of them;
//  - ScreenSpaceOverlay: on top of everything else;
//  - WorldSpace: placed through the camera like sprites.
// Graphics under no canvas go through the camera and sort by their own
// sortingOrder. The nearest canvas above a graphic is the one that counts.
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

namespace platform {

class Canvas : public Cloneable<Canvas> {
public:
    enum class RenderMode { ScreenSpaceCamera, ScreenSpaceOverlay, WorldSpace };
    RenderMode renderMode = RenderMode::ScreenSpaceCamera;
    int sortingOrder = 0;
};

}  // namespace platform
