/*
 * Passes a cloned row's image and label handles through the clone map.
 */
#include "reels/PayItem.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"

void PayItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(sprite);
    for (auto& label : labels) map.Remap(label);
}
