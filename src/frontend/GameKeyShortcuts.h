#pragma once
// The game screen's keys while no focus ring is shown: Space or Enter (or
// the pad's A) spins, Left/Right or -/+ change the bet, A auto spin, H help,
// P the pay table, R the game recall. Each key presses the button a player
// would click, so it does exactly what that button does, and only when that
// button could be clicked now: a popup over the screen (which covers the
// button) or a disabled button leaves the key without effect. A screen that
// covers SPIN and waits for a tap (the free spin award) takes Space and
// Enter as that tap.
//
// Tells the focus navigator on start that this scene owns those keys.
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/ObjectHandle.h"
#include "platform/ui/Button.h"

class GameKeyShortcuts : public platform::Cloneable<GameKeyShortcuts> {
public:
    struct Shortcut {
        platform::Key key;
        // The first of these that can be clicked now is pressed (SPIN, else
        // STOP in the same place; HELP, else CLOSE HELP).
        std::vector<platform::ComponentHandle<platform::Button>> buttons;
    };
    std::vector<Shortcut> shortcuts;

    void Start() override;
    void Update() override;

    // Whether `button` could be clicked now: interactable and not covered.
    bool Reachable(const platform::Button& button);
    // Presses the control a screen over the game waits for (a reachable
    // button marked focusFirst); false when there is none.
    bool PressTapScreen();
};
