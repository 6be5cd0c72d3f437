#pragma once
// The pay table panel's own component, on "Canvas_System_UI/InfoPanel": it
// holds the screen's state (PayTableScreen) and builds
// the rows from the controller's cell template and picks the language's
// pictures when the scene starts, opens the panel from the pay table button
// and closes it from its close button and at every spin start (the first
// step in which the reels turn).
#include <utility>
#include <vector>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "reels/PayTableScreen.h"

class SlotMachine;

class PayTablePanel : public platform::Cloneable<PayTablePanel> {
public:
    PayTableScreen screen;
    SlotMachine* slotMachine = nullptr;
    // Pictures of symbols on the explanation pages, each given the sprite
    // the reels show for its SYMBOL_TYPE when the scene starts.
    std::vector<std::pair<platform::ComponentHandle<platform::Image>, int>> symbolPictures;

    void Start() override;
    void FixedUpdate() override;

    void Open() { screen.ReadyPayTable(); }
    void Close() { screen.ClosePayTable(); }

private:
    bool wasRotating_ = false;
};
