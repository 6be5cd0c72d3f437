/*
 * Maps effect numbers 1 to 4 onto four scene objects and shows a shower by activating its object.
 * Objects() fixes the order that playing, querying, stopping and remapping all share, so
 * reordering it changes what each number means.
 */
#include "reels/CoinDrop.h"

#include "platform/core/CloneMap.h"
#include "reels/VantrelUtility.h"

std::array<platform::ObjectHandle<platform::GameObject>*, 4> CoinDrop::Objects() {
    return {&BigWinCoinObject, &MegaWinCoinObject, &SMegaWinCoinObject, &JackPotCoinObject};
}

void CoinDrop::Start() { StopCoinEffect(); }

void CoinDrop::PlayEffect(int effectType) {
    if (effectType < 1 || effectType > 4) return;
    // The range check above keeps this index valid: effectType 3 picks index 2,
    // SMegaWinCoinObject.
    auto& object = *Objects()[static_cast<std::size_t>(effectType - 1)];
    if (object) object->SetActive(true);
}

void CoinDrop::StopCoinEffect() {
    for (auto* object : Objects()) {
        if (*object) (*object)->SetActive(false);
    }
}

void CoinDrop::ShowMotion() {
    if (!isActiveAndEnabled()) return;  // an inactive drop has no shower to stop later
    StartRoutine(Vantrel::Utility::DelayAction(delayTime, [this] { StopCoinEffect(); }), "CoinDrop.ShowMotion");
}

bool CoinDrop::IsShowing(int effectType) const {
    if (effectType < 1 || effectType > 4) return false;
    // Objects() is not const because remapping writes through its pointers; here they are only
    // read.
    auto objects = const_cast<CoinDrop*>(this)->Objects();
    const auto& object = *objects[static_cast<std::size_t>(effectType - 1)];
    return object && object->activeSelf();
}

void CoinDrop::RemapReferences(const platform::CloneMap& map) {
    for (auto* object : Objects()) map.Remap(*object);
}
