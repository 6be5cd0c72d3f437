#pragma once
// The demo scene's behaviour: the dart board turns slowly, the START button
// swaps the greeting between Japanese and English and plays a click, and
// The back key quits; Escape asks first.
#include "platform/audio/AudioSource.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/Text.h"

class TestSceneController : public platform::Cloneable<TestSceneController> {
public:
    platform::ObjectHandle<platform::GameObject> board;
    platform::ComponentHandle<platform::Text> greeting;
    platform::ComponentHandle<platform::AudioSource> click;
    float boardDegreesPerSecond = 12.0f;
    int presses = 0;

    void Update() override;
    void OnStartPressed();
};
