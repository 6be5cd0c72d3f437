#pragma once
// The coin showers of the win logos, on "CoinDropMotion". The win counter
// raises the shower of its logo level at the end of a count; the result
// presentation and the next spin stop them.
#include <array>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class CoinDrop : public platform::Cloneable<CoinDrop> {
public:
    platform::ObjectHandle<platform::GameObject> BigWinCoinObject;
    platform::ObjectHandle<platform::GameObject> MegaWinCoinObject;
    platform::ObjectHandle<platform::GameObject> SMegaWinCoinObject;
    platform::ObjectHandle<platform::GameObject> JackPotCoinObject;
    float delayTime = 1.0f;

    void Start() override;

    // 1 big, 2 mega, 3 giga (SMega), 4 super giga (JackPot); other values do
    // nothing, and the showers already up stay up.
    void PlayEffect(int effectType);
    void StopCoinEffect();
    // For the scene's animations: stops every shower `delayTime` from now.
    void ShowMotion();

    // Whether the shower of `effectType` (1 to 4) is shown now.
    bool IsShowing(int effectType) const;

    void RemapReferences(const platform::CloneMap& map) override;

private:
    std::array<platform::ObjectHandle<platform::GameObject>*, 4> Objects();
};
