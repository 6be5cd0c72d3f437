#pragma once
// Makes a component clonable from its copy constructor:
//
//   class Spinner : public platform::Cloneable<Spinner> { ... };
//   class Fancy : public platform::Cloneable<Fancy, platform::Graphic> { ... };
//
// Every field must be copyable; handles into the copied tree are remapped by
// overriding RemapReferences (see Component.h).
#include <memory>

#include "platform/core/Component.h"

namespace platform {

template <class Derived, class Base = Component>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    Cloneable() = default;
    Cloneable(const Cloneable&) = default;
};

}  // namespace platform
