/*
 * Checks which listeners an Event calls, above all when the list changes during a raise. Subscribe
 * returns a Subscription that owns the registration, so each test keeps it in a variable even if
 * it is never read: dropping it would unsubscribe at once. Within a raise, removed listeners are
 * skipped and added ones wait for the next raise.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/events/event.h"

using platform::Event;
using platform::Subscription;

TEST(Event, ListenersRunInSubscriptionOrderWithArguments) {
    Event<int, const std::string&> e;
    std::vector<std::string> calls;
    auto a = e.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("a" + std::to_string(n) + s); });
    auto b = e.Subscribe(
        [&](int n, const std::string& s) { calls.push_back("b" + std::to_string(n) + s); });
    e.Raise(7, "x");
    EXPECT_EQ(calls, (std::vector<std::string>{"a7x", "b7x"}));
}

TEST(Event, RaiseWithoutListenersDoesNothing) {
    Event<> e;
    e.Raise();
    EXPECT_EQ(e.ListenerCount(), 0u);
}

TEST(Event, SubscriptionResetAndDestructionUnsubscribe) {
    Event<> e;
    int n = 0;
    auto a = e.Subscribe([&] { ++n; });
    {
        // Unsubscribed at the closing brace, so the raise gives 1 and not 11.
        auto b = e.Subscribe([&] { n += 10; });
    }
    e.Raise();
    EXPECT_EQ(n, 1);
    a.Reset();
    e.Raise();
    EXPECT_EQ(n, 1);
}

TEST(Event, ListenerRemovedDuringRaiseIsNotCalledAfterwards) {
    Event<> e;
    std::vector<std::string> calls;
    // Declared first so that the first listener can capture it; it is filled in afterwards.
    Subscription second;
    auto first = e.Subscribe([&] {
        calls.push_back("first");
        second.Reset();
    });
    second = e.Subscribe([&] { calls.push_back("second"); });
    e.Raise();
    e.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

TEST(Event, ListenerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> e;
    std::vector<Subscription> added;
    int late = 0;
    auto s = e.Subscribe([&] { added.push_back(e.Subscribe([&] { ++late; })); });
    e.Raise();
    EXPECT_EQ(late, 0);
    e.Raise();
    EXPECT_EQ(late, 1);  // the one added in the first raise; the second raise adds another
    EXPECT_EQ(e.ListenerCount(), 3u);
}

TEST(Event, ListenerMayUnsubscribeItselfAndRaiseAgain) {
    Event<int> e;
    std::vector<int> seen;
    Subscription self;
    self = e.Subscribe([&](int n) {
        seen.push_back(n);
        if (n == 1) {
            // The function goes on using its captures after this, so the event must keep a running
            // listener alive until it returns.
            self.Reset();
            e.Raise(2);  // re-entrant raise: this listener is gone already
        }
    });
    e.Raise(1);
    EXPECT_EQ(seen, (std::vector<int>{1}));
}

TEST(Event, SubscriptionOutlivingItsEventIsHarmless) {
    Subscription s;
    {
        auto e = std::make_unique<Event<>>();
        s = e->Subscribe([] {});
        EXPECT_TRUE(s.Active());
    }
    EXPECT_FALSE(s.Active());
    s.Reset();
}

TEST(Event, ListenerDestroyingTheEventOwnerDuringRaiseIsSafe) {
    struct Owner {
        Event<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    // Destroys the event in the middle of its own raise. The raise must still reach the second
    // listener, and both subscriptions then outlive the event.
    auto a = owner->changed.Subscribe([&] { owner.reset(); });
    auto b = owner->changed.Subscribe([&] { ++after; });
    owner->changed.Raise();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}
