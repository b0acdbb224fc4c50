#pragma once
#include <memory>

#include "engine/core/Check.h"
#include "engine/core/LifeToken.h"

namespace engine {

// A weak reference to a scene object or one of its components. It reads as null once the
// object is destroyed (at once, at the end of a frame, or with its scene), so code may keep
// a Ref across frames where a raw pointer would dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }

    T* Get() const { return token_ && token_->alive ? target_ : nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

    void Reset(T* target = nullptr) {
        target_ = target;
        token_ = target ? target->Token() : nullptr;
    }

private:
    T* Checked() const {
        T* target = Get();
        ENGINE_CHECK(target, "a Ref was followed while null or after its target was destroyed: test it first "
                             "(if (ref)) or read it with Get()");
        return target;
    }
    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> token_;
};

} // namespace engine
