#pragma once
// MachinePanel: the objects of the game screen's panel that the slot
// machine controller writes and enables: the meters (balance, bets, win,
// free spins, lines), the spin and stop button with its four sprites, the
// bet steps, and the side buttons (help, GET MEDALS, pay table, history).
// The game scene's builder hands each over as it builds it; a scene built
// another way leaves a field empty and FindObjects finds it by its name.
#include <array>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace platform {
class Engine;
}

struct MachinePanel {
    // ---- meters ------------------------------------------------------------------
    platform::Text* moneyLabel = nullptr;
    platform::Text* lineBetLabel = nullptr;
    platform::Text* betLabel = nullptr;
    platform::Text* winLabel = nullptr;
    platform::Text* freeSpinsLabel = nullptr;
    platform::Text* lineLabel = nullptr;
    // The free spin counter on the panel, and its burst over the result.
    platform::GameObject* freeSpinsObject = nullptr;
    platform::GameObject* freeSpinsEfObject = nullptr;

    // ---- spin, stop and bet --------------------------------------------------------
    platform::GameObject* btnStop = nullptr;
    platform::GameObject* spinButton = nullptr;
    // The stop button's sprite, the stop once pressed (skip), the spin
    // button's sprite, and the spin button while the reels start.
    std::array<std::string, 4> pushSpinSprite{"btn_spin", "btn_spin_skip", "btn_spin", "btn_spin_off"};
    platform::GameObject* btnMinus = nullptr;
    platform::GameObject* btnPlus = nullptr;
    platform::GameObject* spinSkipButton = nullptr;

    // ---- side buttons -----------------------------------------------------------
    platform::GameObject* helpShowButton = nullptr;
    platform::GameObject* helpHideButton = nullptr;
    platform::GameObject* helpModeObj = nullptr;
    platform::GameObject* AdvertisementButton = nullptr;
    platform::Text* advertisementButtonText = nullptr;
    platform::GameObject* btnTabe = nullptr;  // the pay table's button
    // The game recall's HISTORY button: enabled and shown with the side
    // buttons above, so the recall opens only while the machine is idle.
    platform::GameObject* historyButton = nullptr;

    void FindObjects(platform::Engine& engine);
};
