/*
 * Tests an event whose handlers last as long as the Subscription returned for each. The cases end
 * a subscription or the event itself at awkward moments, including in the middle of a Raise, and
 * count which handlers ran.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Event.h"

using Engine::Event;
using Engine::Subscription;

namespace {

TEST(EventTest, RaisesToEverySubscriberUntilItsSubscriptionDies) {
    Event<int, const std::string&> event;
    std::vector<std::string> seen;
    Subscription a = event.Subscribe(
        [&](int n, const std::string& s) { seen.push_back("a" + std::to_string(n) + s); });
    {
        Subscription b = event.Subscribe(
            [&](int n, const std::string&) { seen.push_back("b" + std::to_string(n)); });
        event.Raise(1, "x");
    }
    event.Raise(2, "y");
    // b's subscription ends with the inner block, so the second raise reaches a alone.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1x", "b1", "a2y"}));
    a.Reset();
    EXPECT_FALSE(event.HasSubscribers());
    event.Raise(3, "z");  // nobody listens: nothing happens
    EXPECT_EQ(seen.size(), 3u);
}

TEST(EventTest, HandlersMayUnsubscribeOthersDuringARaise) {
    Event<> event;
    std::vector<int> calls;
    std::optional<Subscription> second;
    Subscription first = event.Subscribe([&] {
        calls.push_back(1);
        // Runs while the raise is still going through its handlers: the second must be skipped and
        // the third still reached.
        second.reset();
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    Subscription third = event.Subscribe([&] { calls.push_back(3); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST(EventTest, ASubscriptionOutlivingItsEventIsHarmless) {
    Subscription kept;
    {
        Event<> event;
        kept = event.Subscribe([] {});
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    kept.Reset();
}

TEST(EventTest, AHandlerMayDestroyTheEventItIsCalledFrom) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription a = event->Subscribe([&] {
        ++calls;
        // Destroys the event that holds this very handler during its call, so Raise must not touch
        // the event afterwards, nor go on to b.
        event.reset();
    });
    Subscription b = event->Subscribe([&] { ++calls; });
    event->Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
