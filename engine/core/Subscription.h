#pragma once
#include <functional>
#include <utility>

namespace engine {

// A handler's place in an event for as long as this lives: ending it (destruction, or a
// move onto it) unsubscribes the handler. For objects that are not behaviours (a behaviour
// uses Listen), so a subscription cannot outlive its subscriber. The event must outlive it.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : unsubscribe_(std::exchange(other.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            End();
            unsubscribe_ = std::exchange(other.unsubscribe_, {});
        }
        return *this;
    }
    ~Subscription() { End(); }

private:
    void End() {
        if (auto unsubscribe = std::exchange(unsubscribe_, {})) unsubscribe();
    }
    std::function<void()> unsubscribe_;
};

} // namespace engine
