/*
 * Checks who hears an event, in what order and for how long. A subscription is known by its owner
 * together with the member function, or by the owner alone for a free function. A raise calls the
 * handlers that were subscribed when it began, so a handler may change the list while it runs. A
 * scoped subscription ties the same thing to the lifetime of an object.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

// Two methods of the same signature let a test take one away and see the other stay. The listener
// only borrows the list, which must outlive it.
struct Listener {
    std::string name;
    Lines* heard;
    void Heard(int value) { heard->push_back(name + " " + std::to_string(value)); }
    void Other(int value) { heard->push_back(name + " other " + std::to_string(value)); }
};

TEST(Event, StartsWithOneHandlerThatDoesNothing) {
    Event<int> changed;
    // An event nobody listens to counts 1, so the counts in these tests are the subscriptions plus
    // one.
    EXPECT_EQ(changed.HandlerCount(), 1u);
    changed.Raise(3);
    changed.Unsubscribe(nullptr);
    EXPECT_EQ(changed.HandlerCount(), 1u) << "the initial handler cannot be taken away";
}

TEST(Event, HandlersRunInSubscriptionOrderAndLeaveByTheirPair) {
    Lines heard;
    Listener a{"a", &heard}, b{"b", &heard};
    Event<int> changed;
    changed.Subscribe(&b, &Listener::Heard);
    changed.Subscribe(&a, &Listener::Heard);
    changed.Subscribe(&a, &Listener::Other);
    // Lambdas cannot be compared, so this one is removed by its owner, here the address of the
    // list.
    changed.Subscribe(&heard, [&](int v) { heard.push_back("free " + std::to_string(v)); });
    changed.Raise(1);
    EXPECT_EQ(heard, (Lines{"b 1", "a 1", "a other 1", "free 1"}));

    heard.clear();
    changed.Unsubscribe(&a, &Listener::Heard);
    changed.Unsubscribe(&b, &Listener::Other);  // not subscribed: nothing changes
    changed.Unsubscribe(&heard);
    changed.Raise(2);
    EXPECT_EQ(heard, (Lines{"b 2", "a other 2"}));
    // Of four subscriptions two have left, and the initial handler makes three.
    EXPECT_EQ(changed.HandlerCount(), 3u);

    changed.Reset();
    heard.clear();
    changed.Raise(3);
    EXPECT_TRUE(heard.empty());
}

TEST(Event, ATwiceSubscribedHandlerLeavesOnceAtATime) {
    Lines heard;
    Listener a{"a", &heard};
    Event<int> changed;
    changed.Subscribe(&a, &Listener::Heard);
    // Nothing merges duplicates: the pair is held twice, and one Unsubscribe takes away one of
    // them.
    changed.Subscribe(&a, &Listener::Heard);
    changed.Unsubscribe(&a, &Listener::Heard);
    changed.Raise(1);
    EXPECT_EQ(heard, (Lines{"a 1"}));
}

TEST(Event, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
    Lines heard;
    Listener late{"late", &heard}, leaving{"leaving", &heard};
    Event<int> changed;
    int token = 0;
    // The first raise still reaches "leaving" and not yet "late". The handler also removes itself,
    // so the second raise does not subscribe "late" again.
    changed.Subscribe(&token, [&](int) {
        changed.Subscribe(&late, &Listener::Heard);
        changed.Unsubscribe(&leaving, &Listener::Heard);
        changed.Unsubscribe(&token);
    });
    changed.Subscribe(&leaving, &Listener::Heard);
    changed.Raise(1);
    EXPECT_EQ(heard, (Lines{"leaving 1"}));
    heard.clear();
    changed.Raise(2);
    EXPECT_EQ(heard, (Lines{"late 2"}));
}

TEST(Event, AScopedSubscriptionLastsAsLongAsItsHolderAndMovesWithIt) {
    Lines heard;
    Listener a{"a", &heard};
    Event<int> changed;
    Subscription outer;
    {
        Subscription inner = changed.Scoped(&a, &Listener::Heard);
        changed.Raise(1);
        // After the move the inner holder owns nothing, so its end at the brace does not
        // unsubscribe. The second raise proves it.
        outer = std::move(inner);
    }
    changed.Raise(2);
    // Assigning an empty holder ends the subscription held until then.
    outer = Subscription();
    changed.Raise(3);
    EXPECT_EQ(heard, (Lines{"a 1", "a 2"}));
    EXPECT_EQ(changed.HandlerCount(), 1u);
}

} // namespace
} // namespace engine
