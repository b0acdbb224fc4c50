#pragma once
#include <utility>

namespace engine {

// Raises a flag for the life of a scope and then puts back what it was, so scopes may nest.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), was_(std::exchange(flag, true)) {}
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;
    ~ScopedFlag() { flag_ = was_; }

private:
    bool& flag_;
    bool was_;
};

} // namespace engine
