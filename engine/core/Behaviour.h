#pragma once
#include <functional>
#include <vector>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Sequence.h"

namespace engine {

class Collider;

// A piece of game logic on a scene object. The runtime calls its hooks in this order:
// - Awake once, when the object is first active in the hierarchy (for objects of a scene
//   being built: after the whole scene exists, in creation order, parent before children;
//   for objects created at run time: inside the creating call; for copies of a template:
//   inside the creating call, once the whole copy exists and is placed), even while the
//   behaviour itself is disabled;
// - OnEnable right after Awake, and whenever it becomes enabled on an active object again;
// - Start once, before its first Update, early in the first frame that begins after it was
//   first enabled (for the objects of a scene, the scene's first frame), in the order the
//   behaviours were first enabled;
// - Update every frame while enabled on an active object;
// - OnTriggerEnter after a physics step, on both objects of a new trigger contact;
// - OnDisable when it stops being enabled on an active object (also before destruction);
// - OnDestroy once, when its object is destroyed, if Awake had run.
class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& other) : Component(other) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    // Starts a sequence on this behaviour's object; its first step runs inside this call.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    void StopAllSequences();

    bool HasStarted() const { return started_; }

protected:
    // Subscribes `handler` of this behaviour to `event` whenever the behaviour is live:
    // subscribed just before OnEnable, unsubscribed just after OnDisable (and so before its
    // object is destroyed). Called from Awake, once for each event; a copy of a template
    // listens through its own Awake.
    template <class T, class... Args>
    void Listen(Event<Args...>& event, void (T::*handler)(Args...)) {
        T* self = static_cast<T*>(this);
        listenings_.push_back({[&event, self, handler] { event.Subscribe(self, handler); },
                               [&event, self, handler] { event.Unsubscribe(self, handler); }});
        if (IsLive()) listenings_.back().subscribe();
    }

    void OnGoLive() override;
    void OnGoIdle() override;
    void OnWake() override { Awake(); }
    void OnDestroyed() override { OnDestroy(); }

private:
    friend class Runtime;
    struct Listening {
        std::function<void()> subscribe;
        std::function<void()> unsubscribe;
    };
    bool started_ = false;
    std::vector<Listening> listenings_;  // not copied: a copy listens through its own Awake
};

} // namespace engine
