/*
 * Fills the pay table once at scene start, then polls the slot machine in fixed steps and closes
 * the panel when the reels go from still to turning.
 */
#include "scenes/PayTablePanel.h"

#include "controller/SlotMachine.h"
#include "platform/core/Engine.h"
#include "reels/Tile.h"

void PayTablePanel::Start() {
    // These three values are kept aside and written back after FindInScene, so what was set before
    // the start wins over whatever the search leaves there.
    platform::ObjectHandle<platform::GameObject> itemTemplate = screen.payItemTemplate;
    auto sprites = screen.payInfoSprite;
    auto effects = screen.getMedalEffects;
    screen.FindInScene(engine());
    screen.payItemTemplate = itemTemplate;
    screen.payInfoSprite = sprites;
    screen.getMedalEffects = effects;
    if (!screen.spinSkipButton) screen.spinSkipButton = engine().FindNamed("SpinSkipButton");
    if (!slotMachine) {
        if (platform::GameObject* o = engine().FindNamed("SlotMachine")) slotMachine = o->GetComponent<SlotMachine>();
    }
    if (slotMachine && slotMachine->cellItemTemplate) {
        if (const Tile* cell = slotMachine->cellItemTemplate->GetComponent<Tile>()) {
            screen.InitPayTable(*cell);
            for (auto& [image, symbol] : symbolPictures) {
                if (image && symbol >= 0 && static_cast<std::size_t>(symbol) < cell->sprites.size()) {
                    image->SetSpriteName(cell->sprites[static_cast<std::size_t>(symbol)]);
                }
            }
        }
    }
    screen.PayInfoChangeLanguage();
    screen.ClosePayTable();
}

void PayTablePanel::FixedUpdate() {
    const bool rotating = slotMachine && slotMachine->GetDoRotating();
    // Only the step in which turning begins closes the panel; one opened while the reels already
    // turn is left open here.
    if (rotating && !wasRotating_ && screen.IsOpen()) screen.ClosePayTable();
    wasRotating_ = rotating;
}
