#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ProcessPart.h"
#include "engine/core/LifeToken.h"
#include "engine/core/Subscription.h"

namespace engine {

// A static event. It starts with one handler that does nothing, so raising it never needs
// a test for emptiness. Subscribe and Unsubscribe replace the handler list as a whole, so a
// raise works on the list it started with: a handler added or removed during a raise takes
// effect from the next raise. Handlers run in subscription order. A handler is known by
// the (object, member function) pair that subscribed it. A handler of an object that has a
// life token (a component) is skipped once the object is destroyed, and dropped at the next
// change of the list, so an event never calls into a destroyed object.
template <class... Args>
class Event : public ProcessPart {
public:
    Event() : handlers_(Initial()) {}

    template <class T>
    void Subscribe(T* object, void (T::*member)(Args...)) {
        std::shared_ptr<const LifeToken> token;
        if constexpr (requires { object->Token(); }) token = object->Token();
        Add(Handler{object, KeyOf(member), [object, member](Args... args) { (object->*member)(args...); },
                    std::move(token)});
    }
    template <class T>
    void Unsubscribe(T* object, void (T::*member)(Args...)) {
        Remove(object, KeyOf(member));
    }
    // Subscribes for as long as the returned Subscription lives.
    template <class T>
    Subscription Scoped(T* object, void (T::*member)(Args...)) {
        Subscribe(object, member);
        return Subscription([this, object, member] { Unsubscribe(object, member); });
    }
    // For handlers that are not members: known by the key object alone.
    void Subscribe(const void* key, std::function<void(Args...)> handler) {
        Add(Handler{key, {}, std::move(handler), nullptr});
    }
    void Unsubscribe(const void* key) { Remove(key, {}); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        for (const Handler& handler : *snapshot)
            if (handler.Alive()) handler.call(args...);
    }

    // Handlers subscribed, the initial no-op one included.
    std::size_t HandlerCount() const { return handlers_->size(); }
    // Back to the initial no-op handler alone (tests start from a clean event).
    void Reset() override { handlers_ = Initial(); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        const void* object;
        MemberKey member;
        std::function<void(Args...)> call;
        std::shared_ptr<const LifeToken> token;  // null: not tied to an object's life
        bool Alive() const { return !token || token->alive; }
    };
    using List = std::vector<Handler>;

    static std::shared_ptr<const List> Initial() {
        return std::make_shared<const List>(List{Handler{nullptr, {}, [](Args...) {}, nullptr}});
    }
    template <class M>
    static MemberKey KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey));
        MemberKey key{};
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }
    // A new list without the handlers of destroyed objects.
    std::shared_ptr<List> LiveCopy() const {
        auto next = std::make_shared<List>();
        for (const Handler& handler : *handlers_)
            if (handler.Alive()) next->push_back(handler);
        return next;
    }
    void Add(Handler handler) {
        auto next = LiveCopy();
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }
    // Removes the last matching handler, as a delegate's removal does.
    void Remove(const void* object, const MemberKey& member) {
        const List& list = *handlers_;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (object == nullptr || list[i].object != object || list[i].member != member) continue;
            const Handler* removed = &list[i];
            auto next = std::make_shared<List>();
            for (const Handler& handler : list)
                if (&handler != removed && handler.Alive()) next->push_back(handler);
            handlers_ = std::move(next);
            return;
        }
    }

    std::shared_ptr<const List> handlers_;
};

} // namespace engine
