#pragma once
// One row of the pay table: the symbol image and four labels (the pays for
// five, four and three of a kind, and a spare label left empty).
#include <array>

#include "platform/core/Cloneable.h"
#include "platform/core/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

class PayItem : public platform::Cloneable<PayItem> {
public:
    platform::ComponentHandle<platform::Image> sprite;
    std::array<platform::ComponentHandle<platform::Text>, 4> labels{};

    void RemapReferences(const platform::CloneMap& map) override;
};
