#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// A static event. It starts with one handler that does nothing, so raising it never needs
// a test for emptiness. Subscribe and Unsubscribe replace the handler list as a whole, so a
// raise works on the list it started with: a handler added or removed during a raise takes
// effect from the next raise. Handlers run in subscription order. A handler is known by
// the (object, member function) pair that subscribed it.
template <class... Args>
class Event {
public:
    Event() : handlers_(std::make_shared<const List>(List{Handler{nullptr, {}, [](Args...) {}}})) {}

    template <class T>
    void Subscribe(T* object, void (T::*member)(Args...)) {
        Add(Handler{object, KeyOf(member), [object, member](Args... args) { (object->*member)(args...); }});
    }
    template <class T>
    void Unsubscribe(T* object, void (T::*member)(Args...)) {
        Remove(object, KeyOf(member));
    }
    // For handlers that are not members: known by the key object alone.
    void Subscribe(const void* key, std::function<void(Args...)> handler) {
        Add(Handler{key, {}, std::move(handler)});
    }
    void Unsubscribe(const void* key) { Remove(key, {}); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = handlers_;
        for (const Handler& handler : *snapshot) handler.call(args...);
    }

    // Handlers subscribed, the initial no-op one included.
    std::size_t HandlerCount() const { return handlers_->size(); }
    // Back to the initial no-op handler alone (tests start from a clean event).
    void Reset() { *this = Event(); }

private:
    using MemberKey = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Handler {
        const void* object;
        MemberKey member;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Handler>;

    template <class M>
    static MemberKey KeyOf(M member) {
        static_assert(sizeof(M) <= sizeof(MemberKey));
        MemberKey key{};
        std::memcpy(key.data(), &member, sizeof(M));
        return key;
    }
    void Add(Handler handler) {
        auto next = std::make_shared<List>(*handlers_);
        next->push_back(std::move(handler));
        handlers_ = std::move(next);
    }
    // Removes the last matching handler, as a delegate's removal does.
    void Remove(const void* object, const MemberKey& member) {
        const List& list = *handlers_;
        for (std::size_t i = list.size(); i-- > 0;) {
            if (object == nullptr || list[i].object != object || list[i].member != member) continue;
            auto next = std::make_shared<List>(list);
            next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
            handlers_ = std::move(next);
            return;
        }
    }

    std::shared_ptr<const List> handlers_;
};

} // namespace engine
