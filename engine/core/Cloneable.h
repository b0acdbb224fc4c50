#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

// Implements Clone through the copy constructor: class Knife : public Cloneable<Knife, Behaviour>.
template <class Derived, class Base>
class Cloneable : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace engine
