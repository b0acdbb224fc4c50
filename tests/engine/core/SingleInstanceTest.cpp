/*
 * Checks behaviours that hold a single shared instance and events that handlers join and leave. An
 * instance is claimed from Awake: under one rule the newcomer replaces the holder, under the other
 * the holder stays and the newcomer is removed, at once or at the end of the frame. The holders
 * and the event are static and so outlast a test's runtime, which is why the event tests reset
 * theirs first. The event tests follow a handler through disabling, copying and destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/NewestWins.h"
#include "engine/core/OldestWins.h"
#include "tests/engine/core/CoreTestRun.h"

namespace engine::test {
namespace {

class PerLoad : public Cloneable<PerLoad, Behaviour> {
public:
    static PerLoad* Instance() { return instance_.Get(); }
    void Awake() override { instance_.Take(*this); }
    inline static NewestWins<PerLoad> instance_;
};

// Each removal rule makes a class of its own with its own static holder, so the two kinds never
// compete for one instance.
template <NewcomerRemoval removal>
class Surviving : public Cloneable<Surviving<removal>, Behaviour> {
public:
    static Surviving* Instance() { return instance_.Get(); }
    // Take tells whether this object became or stayed the instance; a refused newcomer gets false
    // and keeps woke false.
    void Awake() override { woke = instance_.Take(*this); }
    bool woke = false;
    inline static OldestWins<Surviving, removal> instance_;
};

using SingleInstance = CoreTestRun;

TEST_F(SingleInstance, TheNewestDestroysTheOlderAtOnceAndAGoneInstanceLetsGo) {
    SceneObject& first = runtime.Create("first");
    PerLoad& older = first.AddComponent<PerLoad>();
    EXPECT_EQ(PerLoad::Instance(), &older);
    SceneObject& second = runtime.Create("second");
    PerLoad& newer = second.AddComponent<PerLoad>();
    EXPECT_EQ(PerLoad::Instance(), &newer);
    EXPECT_TRUE(first.IsDestroyed()) << "the older one goes inside the newcomer's Awake";
    SceneObject::DestroyNow(&second);
    EXPECT_EQ(PerLoad::Instance(), nullptr);
}

TEST_F(SingleInstance, TheOldestSurvivesLoadsAndANewcomerGoesAtOnceOrAtTheEndOfTheFrame) {
    using AtOnce = Surviving<NewcomerRemoval::AtOnce>;
    using AtFrameEnd = Surviving<NewcomerRemoval::AtEndOfFrame>;
    runtime.RegisterScene("scene", [](Runtime& r) {
        r.Create("at once").AddComponent<AtOnce>();
        r.Create("at frame end").AddComponent<AtFrameEnd>();
    });
    runtime.LoadNow("scene");
    AtOnce* firstAtOnce = AtOnce::Instance();
    AtFrameEnd* firstAtFrameEnd = AtFrameEnd::Instance();
    ASSERT_TRUE(firstAtOnce && firstAtFrameEnd);
    EXPECT_TRUE(firstAtOnce->woke && firstAtOnce->Object().SurvivesLoads());
    EXPECT_TRUE(firstAtFrameEnd->Object().SurvivesLoads());

    runtime.LoadNow("scene");  // the scene brings a second of each
    EXPECT_EQ(AtOnce::Instance(), firstAtOnce);
    EXPECT_EQ(AtFrameEnd::Instance(), firstAtFrameEnd);
    std::vector<AtOnce*> atOnce;
    std::vector<AtFrameEnd*> atFrameEnd;
    runtime.FindAllOfType(atOnce);
    runtime.FindAllOfType(atFrameEnd);
    EXPECT_EQ(atOnce.size(), 1u) << "a newcomer of the first rule is gone inside the load";
    ASSERT_EQ(atFrameEnd.size(), 2u) << "a newcomer of the second rule lives to the end of the frame";
    // The second one found is the newcomer: its Awake did run, but Take refused it.
    EXPECT_FALSE(atFrameEnd[1]->woke);
    Frames(1);
    atFrameEnd.clear();
    runtime.FindAllOfType(atFrameEnd);
    EXPECT_EQ(atFrameEnd.size(), 1u);
}

// Listens while it is live; counts what it hears.
class Listener : public Cloneable<Listener, Behaviour> {
public:
    inline static Event<int> Told;
    void Awake() override { Listen(Told, &Listener::Heard); }
    void Heard(int value) { heard += value; }
    int heard = 0;
};

TEST_F(SingleInstance, ListenHearsOnlyWhileTheBehaviourIsLiveAndLeavesWithItsObject) {
    Listener::Told.Reset();
    SceneObject& object = runtime.Create("listener");
    Listener& listener = object.AddComponent<Listener>();
    Listener::Told.Raise(1);
    object.SetActive(false);
    Listener::Told.Raise(10);
    listener.SetEnabled(false);
    object.SetActive(true);
    Listener::Told.Raise(100);
    listener.SetEnabled(true);
    Listener::Told.Raise(1000);
    // 1 and 1000 are heard. 10 falls while the object is inactive, and 100 while the object is
    // active but the behaviour is disabled, so both have to be on.
    EXPECT_EQ(listener.heard, 1001);
    // The count is one above the number of listeners: 2 with one listener here, and still 1 below
    // when both objects are gone.
    EXPECT_EQ(Listener::Told.HandlerCount(), 2u) << "subscribed once, however often it went live";

    SceneObject& copy = runtime.Instantiate(object);
    Listener::Told.Raise(1);
    // The copy takes over the field's value of 1001 and then hears the 1 itself. Without its own
    // subscription it would stay at 1001.
    EXPECT_EQ(copy.GetComponent<Listener>()->heard, 1001 + 1) << "a copy listens through its own Awake";
    SceneObject::DestroyNow(&object);
    SceneObject::DestroyNow(&copy);
    EXPECT_EQ(Listener::Told.HandlerCount(), 1u);
}

// Subscribes by hand and never unsubscribes: the event must not call it once it is gone.
class Forgetful : public Cloneable<Forgetful, Behaviour> {
public:
    void OnEnable() override { Listener::Told.Subscribe(this, &Forgetful::Heard); }
    void Heard(int) { ++*calls; }
    // Points to a counter outside the object, because the test reads it after the object's memory
    // has been released.
    int* calls = nullptr;
};

TEST_F(SingleInstance, AnEventNeverCallsADestroyedObjectsHandler) {
    Listener::Told.Reset();
    int calls = 0;
    SceneObject& object = runtime.Create("forgetful");
    object.AddComponent<Forgetful>().calls = &calls;
    Listener::Told.Raise(1);
    SceneObject::DestroyNow(&object);
    Frames(1);  // its memory is released at the end of the frame
    Listener::Told.Raise(1);
    EXPECT_EQ(calls, 1);
    // Raising skips a dead handler but doesn't remove it; subscribing does. The count of 2 is the
    // constant one plus this new handler.
    Listener::Told.Subscribe(&calls, [](int) {});
    EXPECT_EQ(Listener::Told.HandlerCount(), 2u) << "the dead handler is dropped at the next change";
    // Told outlives the test, so the handler keyed by the address of the local calls must not stay
    // in it.
    Listener::Told.Reset();
}

} // namespace
} // namespace engine::test
