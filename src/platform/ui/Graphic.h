#pragma once
// Base of everything drawn: sprites, images, text. Holds what tweens and
// animators change on any drawn thing (colour and alpha, sprite frame) so
// they need not know the concrete kind. Drawing backends derive from it.
#include <string>
#include <string_view>

#include "platform/core/Cloneable.h"
#include "platform/core/Math.h"

namespace platform {

class Graphic : public Cloneable<Graphic> {
public:
    Color color = Color::White();
    // Higher draws later (on top) among graphics of the same layer.
    int sortingOrder = 0;
    // Whether pointer presses hit this graphic (interface graphics).
    bool raycastTarget = true;

    // The sprite shown, by name. No-ops here: drawing kinds that show a
    // sprite override both.
    virtual void SetSpriteName(std::string_view name) { (void)name; }
    virtual std::string SpriteName() const { return {}; }
};

}  // namespace platform
