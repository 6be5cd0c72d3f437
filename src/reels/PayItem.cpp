#include "reels/PayItem.h"

#include "platform/CloneMap.h"
#include "platform/GameObject.h"

void PayItem::RemapReferences(const platform::CloneMap& map) {
    map.Remap(sprite);
    for (auto& label : labels) map.Remap(label);
}
