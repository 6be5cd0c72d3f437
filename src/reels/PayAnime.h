#pragma once
// The win animation player on a cell's "Anime" child: starts the symbol's
// win animation by its trigger and returns the animator to idle with
// "empty". The child object is shown only while an animation plays.
#include <array>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"

class PayAnime : public platform::Cloneable<PayAnime> {
public:
    // Trigger per SYMBOL_TYPE value.
    std::array<std::string, 11> animeType{"bonus", "freeSpin", "wild",  "bull7", "darts",     "clothes",
                                          "glass", "18",       "19",    "20",    "dartsboard"};
    platform::ComponentHandle<platform::Animator> animator;

    void Awake() override { Load(); }
    void Start() override { Load(); }
    // Takes the animator of this object.
    void Load();
    // Shows the object and fires the trigger of `tileType` (ignored outside
    // 0 to 10).
    void setAnime(int tileType);
    // Returns the animator to idle and hides the object.
    void removeAnime();
    // The last trigger fired, for the scene's look and for tests.
    const std::string& lastTrigger() const { return lastTrigger_; }

private:
    std::string lastTrigger_;
};
