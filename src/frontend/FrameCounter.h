#pragma once
// A frame rate label: counts frames and sums their game time; once a second
// or more is summed it writes "Fps:" and the count (when it changed) and
// starts counting again. Over game time, so at double speed it shows half
// the frames of a real second.
#include <string>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

class FrameCounter : public platform::Cloneable<FrameCounter> {
public:
    platform::Text* fpsLabel = nullptr;  // the label on the same object unless set
    int frameCount = 0;
    int oldFrame = 0;
    float time = 0;

    void Awake() override {
        if (!fpsLabel) fpsLabel = GetComponent<platform::Text>();
    }
    void Update() override {
        ++frameCount;
        time += static_cast<float>(engine().time().deltaTime());
        // Within a tenth of a millisecond: sixty float steps of 1/60 s sum
        // to just under one second, and must count as one.
        if (time < 1.0f - 1e-4f) return;
        if (frameCount != oldFrame && fpsLabel) {
            fpsLabel->text = "Fps:" + std::to_string(frameCount);
            oldFrame = frameCount;
        }
        frameCount = 0;
        time = 0;
    }
};
