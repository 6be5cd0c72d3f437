#pragma once
// The option screen's safety settings, kept in the save as soon as they
// change: reduce flashing (on or off) and the reality check's interval
// (off, 15, 30 or 60 minutes; each click takes the next).
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Text.h"

class PlayOptions : public platform::Cloneable<PlayOptions> {
public:
    platform::ComponentHandle<platform::Text> flashingLabel;
    platform::ComponentHandle<platform::Text> realityCheckLabel;

    void Start() override { Refresh(); }
    void OnClickReduceFlashing();
    void OnClickRealityCheck();
    // Writes both settings' captions in the stored language.
    void Refresh();
    // The interval after `minutes` in the order a click steps through.
    static int NextRealityCheckMinutes(int minutes);
};
