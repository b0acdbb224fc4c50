#pragma once
#include <utility>

#include "engine/core/ProcessPart.h"

namespace engine {

// A value kept for the whole process, across scene loads (a static of the game's), that
// EngineContext::Reset() puts back to its first value, so a test starts as a fresh run of
// the program does.
template <class T>
class ProcessValue final : public ProcessPart {
public:
    explicit ProcessValue(T first) : first_(first), value_(std::move(first)) {}

    ProcessValue& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator const T&() const { return value_; }
    const T& Get() const { return value_; }

    void Reset() override { value_ = first_; }

private:
    T first_;
    T value_;
};

} // namespace engine
