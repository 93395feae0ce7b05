// SPDX-License-Identifier: MIT
#include "engine/Channel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

using Calls = std::vector<std::string>;

// Exercises a Channel's order of calls and what happens when handlers subscribe, unsubscribe or
// raise in the middle of a raise, then the ScopedConnection that ties a subscription to a scope.
// Handlers append to a shared list, so one comparison shows who ran, in which order and with which
// values. Several handlers capture the channel or their own id by reference, so these must stay
// alive while the channel can still raise.
TEST(Channel, CallsSubscribersInOrderWithTheRaisedValues) {
    Channel<int, std::string> channel;
    Calls calls;
    channel.Subscribe([&](int n, std::string s) { calls.push_back("a" + std::to_string(n) + s); });
    channel.Subscribe([&](int n, std::string s) { calls.push_back("b" + std::to_string(n) + s); });
    channel.Subscribe([&](int n, std::string s) { calls.push_back("c" + std::to_string(n) + s); });

    channel.Raise(1, "x");
    channel.Raise(2, "y");

    EXPECT_EQ(calls, (Calls{"a1x", "b1x", "c1x", "a2y", "b2y", "c2y"}));
    EXPECT_EQ(channel.SubscriberCount(), 3u);
}

TEST(Channel, RaisingWithNoSubscriberDoesNothing) {
    Channel<> empty;
    empty.Raise();
    EXPECT_EQ(empty.SubscriberCount(), 0u);

    Channel<int> emptied;
    const ConnectionId id = emptied.Subscribe([](int) { FAIL() << "unsubscribed handler ran"; });
    emptied.Unsubscribe(id);
    emptied.Raise(3);
    EXPECT_EQ(emptied.SubscriberCount(), 0u);
}

TEST(Channel, UnsubscribeRemovesOnlyThatSubscription) {
    Channel<> channel;
    Calls calls;
    channel.Subscribe([&] { calls.push_back("a"); });
    const ConnectionId b = channel.Subscribe([&] { calls.push_back("b"); });
    channel.Subscribe([&] { calls.push_back("c"); });

    channel.Unsubscribe(b);
    // Repeating a used id and passing 0 must both be harmless. Neither may remove a or c.
    channel.Unsubscribe(b);
    channel.Unsubscribe(0);
    channel.Raise();

    EXPECT_EQ(calls, (Calls{"a", "c"}));
}

TEST(Channel, ASubscriberAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    Channel<int> channel;
    Calls calls;
    channel.Subscribe([&](int n) {
        calls.push_back("a" + std::to_string(n));
        // Only the value 1 adds the late handler, so the second raise does not add another. It
        // joins at the end of the order, after b.
        if (n == 1) channel.Subscribe([&](int m) { calls.push_back("late" + std::to_string(m)); });
    });
    channel.Subscribe([&](int n) { calls.push_back("b" + std::to_string(n)); });

    channel.Raise(1);
    EXPECT_EQ(calls, (Calls{"a1", "b1"}));
    channel.Raise(2);

    EXPECT_EQ(calls, (Calls{"a1", "b1", "a2", "b2", "late2"}));
}

// The first handler removes a subscription while the raise is still running. A removed handler
// that has not been reached is skipped at once, while the one now running finishes its call.
TEST(Channel, ChangesDuringARaiseAffectOnlySubscribersNotYetReached) {
    struct Case {
        const char* name;
        int removedByFirst;  // index of the subscription the first handler removes
        Calls firstRaise;
        Calls secondRaise;
    };
    const Case cases[] = {
        {"itself", 0, {"0", "1", "2"}, {"1", "2"}},
        {"the next one", 1, {"0", "2"}, {"0", "2"}},
        {"the last one", 2, {"0", "1"}, {"0", "1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Channel<> channel;
        Calls calls;
        // Captured by reference and filled after the first handler is subscribed. The handler
        // reads it only during a raise, when all three ids are present.
        std::vector<ConnectionId> ids;
        bool removed = false;
        ids.push_back(channel.Subscribe([&] {
            calls.push_back("0");
            // The flag limits the removal to the first raise, so the second one shows the settled
            // list.
            if (!removed) channel.Unsubscribe(ids[c.removedByFirst]);
            removed = true;
        }));
        ids.push_back(channel.Subscribe([&] { calls.push_back("1"); }));
        ids.push_back(channel.Subscribe([&] { calls.push_back("2"); }));

        channel.Raise();
        EXPECT_EQ(calls, c.firstRaise);
        calls.clear();
        channel.Raise();
        EXPECT_EQ(calls, c.secondRaise);
        EXPECT_EQ(channel.SubscriberCount(), 2u);
    }
}

// The second raise proves that the list is really empty, and not just cut short for the raise that
// was running.
TEST(Channel, UnsubscribeAllDuringARaiseStopsTheRest) {
    Channel<> channel;
    Calls calls;
    channel.Subscribe([&] {
        calls.push_back("a");
        channel.UnsubscribeAll();
    });
    channel.Subscribe([&] { calls.push_back("b"); });

    channel.Raise();
    channel.Raise();

    EXPECT_EQ(calls, (Calls{"a"}));
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}

TEST(Channel, AHandlerMayRaiseItsOwnChannelAgain) {
    Channel<int> channel;
    Calls calls;
    channel.Subscribe([&](int n) {
        calls.push_back("a" + std::to_string(n));
        if (n > 0) channel.Raise(n - 1);
    });
    channel.Subscribe([&](int n) { calls.push_back("b" + std::to_string(n)); });

    channel.Raise(2);

    // The inner raise runs to its end before the outer one goes on. a2 raises 1, a1 raises 0, and
    // the b handlers then run as the calls unwind: b0, b1, b2.
    EXPECT_EQ(calls, (Calls{"a2", "a1", "a0", "b0", "b1", "b2"}));
}

TEST(Channel, AHandlerRemovedDuringARaiseOutlivesItsOwnCall) {
    // The handler owns state through its capture; removing it mid-call must not free that state.
    Channel<> channel;
    auto owned = std::make_shared<std::string>("alive");
    std::string seen;
    ConnectionId id = 0;
    // The id is captured by reference because Subscribe returns it only after the handler has been
    // built. The string is captured by value, to give the handler its own share.
    id = channel.Subscribe([&, owned] {
        channel.Unsubscribe(id);
        seen = *owned;
    });
    // Leaves the handler as the sole owner, so destroying it during the call would free the string
    // before the next line reads it.
    owned.reset();

    channel.Raise();

    EXPECT_EQ(seen, "alive");
}

TEST(ScopedConnection, UnsubscribesWhenItGoesOutOfScope) {
    Channel<int> channel;
    std::vector<int> heard;
    {
        const ScopedConnection connection(channel, channel.Subscribe([&](int n) { heard.push_back(n); }));
        channel.Raise(1);
    }
    channel.Raise(2);

    EXPECT_EQ(heard, (std::vector<int>{1}));
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}

TEST(ScopedConnection, MovesCarryTheSubscriptionAndResetEndsIt) {
    Channel<int> channel;
    std::vector<int> heard;
    ScopedConnection moved;
    {
        ScopedConnection original(channel, channel.Subscribe([&](int n) { heard.push_back(n); }));
        // The moved-from connection is destroyed at the brace below and must not end the
        // subscription it gave away.
        moved = std::move(original);
    }
    channel.Raise(1);
    ScopedConnection other(channel, channel.Subscribe([&](int n) { heard.push_back(10 * n); }));
    moved = std::move(other);  // drops the first subscription, keeps the second
    channel.Raise(2);
    // The second reset finds nothing to end and must do nothing. Of the raises 1, 2 and 3, the
    // list holds 1 from the first handler and 20 from the second.
    moved.Reset();
    moved.Reset();
    channel.Raise(3);

    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
}

TEST(ScopedConnection, MayOutliveItsChannel) {
    ScopedConnection connection;
    {
        Channel<> channel;
        connection = ScopedConnection(channel, channel.Subscribe([] {}));
    }
    // The channel is already destroyed, so the connection has to notice this instead of calling
    // into it. Its destructor then meets the same condition.
    connection.Reset();
}

TEST(ScopedConnection, ResettingDuringARaiseSkipsAHandlerNotYetReached) {
    Channel<> channel;
    Calls calls;
    ScopedConnection later;
    channel.Subscribe([&] {
        calls.push_back("a");
        later.Reset();
    });
    // Assigned after the first handler captured it by reference. The handler reads it only once
    // the raise begins, when it holds the second subscription.
    later = ScopedConnection(channel, channel.Subscribe([&] { calls.push_back("b"); }));

    channel.Raise();

    EXPECT_EQ(calls, (Calls{"a"}));
}

}  // namespace
}  // namespace engine
