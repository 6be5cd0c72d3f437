#pragma once
// The currency display switch ("Kem_Credit_SwitchButton"): amounts show as
// medals with two decimals (KEM) or as credits, 100 to the medal (CREDIT).
// It moves the four amount labels to their place for the mode and shows the
// frame and unit marks of the mode. Every game scene starts in KEM mode.
#include <array>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "rules/LotteryDisplayModeLink.h"

class KemCreditSwitch : public platform::Cloneable<KemCreditSwitch>, public LotteryDisplayModeLink {
public:
    enum class MODE : int { KEM = 0, CREDIT = 1, MAX = 2 };

    std::array<platform::GameObject*, 2> UIBase{};
    std::array<platform::GameObject*, 2> Unit{};
    platform::GameObject* LineLabel = nullptr;
    platform::GameObject* WinLabel = nullptr;
    platform::GameObject* TotalBetLabel = nullptr;
    platform::GameObject* HaveMoneyLabel = nullptr;
    platform::GameObject* ValueLabel = nullptr;

    static constexpr std::array<platform::Vec3, 2> LineLabelPos{{{-27.5f, 0, 0}, {-107.5f, 0, 0}}};
    static constexpr std::array<platform::Vec3, 2> WinLabelPos{{{-408.5f, -290, 0}, {-375.5f, -290, 0}}};
    static constexpr std::array<platform::Vec3, 2> TotalBetLabelPos{{{-408, 5.5f, 0}, {-375.5f, 5.5f, 0}}};
    static constexpr std::array<platform::Vec3, 2> MedalsLabelPos{{{11, -290, 0}, {44, -290, 0}}};

    void Start() override;
    void PushSwitchButton();
    void SwitchMode();
    MODE GetMode() const { return static_cast<MODE>(mode); }
    void SwitchDisplay();
    void DeactivateAll();
};
