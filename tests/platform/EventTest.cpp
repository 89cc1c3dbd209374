#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

using platform::Event;
using platform::HandlerKey;

namespace {

struct Owner {};

TEST(EventTest, RaisesInSubscriptionOrderAndRemoveThenAddKeepsOne) {
    Event<int> coins;
    Owner a, b;
    std::vector<std::string> seen;
    auto handler = [&](const char* who) { return [&seen, who](int v) { seen.push_back(who + std::to_string(v)); }; };
    coins.add(HandlerKey{&a, "onCoins"}, handler("a"));
    coins.add(HandlerKey{&b, "onCoins"}, handler("b"));
    for (int i = 0; i < 3; ++i) {  // a screen shown three times re-subscribes each time
        coins.remove(HandlerKey{&a, "onCoins"});
        coins.add(HandlerKey{&a, "onCoins"}, handler("a"));
    }
    coins.remove(HandlerKey{&a, "other"});  // not there: nothing happens
    coins.raise(5);
    EXPECT_THAT(seen, testing::ElementsAre("b5", "a5"));
    EXPECT_EQ(coins.count(), 2u);
}

TEST(EventTest, HandlersThatChangeTheListDuringARaise) {
    Event<> ev;
    Owner a, b, c;
    std::vector<std::string> seen;
    ev.add(HandlerKey{&a, "h"}, [&] {
        seen.push_back("a");
        ev.remove(HandlerKey{&a, "h"});  // removes itself, then subscribes again
        ev.add(HandlerKey{&a, "h"}, [&] { seen.push_back("a again"); });
        ev.remove(HandlerKey{&b, "h"});
        ev.add(HandlerKey{&c, "h"}, [&] { seen.push_back("c"); });
    });
    ev.add(HandlerKey{&b, "h"}, [&] { seen.push_back("b"); });
    ev.raise();
    EXPECT_THAT(seen, testing::ElementsAre("a"));
    EXPECT_EQ(ev.count(), 2u);
    seen.clear();
    ev.raise();
    EXPECT_THAT(seen, testing::ElementsAre("a again", "c"));
}

TEST(EventTest, ThrowingHandlerEndsTheRaiseAndLeavesTheEventWorking) {
    Event<> ev;
    Owner a, b;
    int calls = 0;
    bool fail = true;
    ev.add(HandlerKey{&a, "h"}, [&] {
        if (!fail) return;
        ev.remove(HandlerKey{&b, "h"});
        throw std::runtime_error("handler broke");
    });
    ev.add(HandlerKey{&b, "h"}, [&] { ++calls; });
    EXPECT_THROW(ev.raise(), std::runtime_error);
    EXPECT_EQ(ev.count(), 1u);
    fail = false;
    ev.add(HandlerKey{&b, "h"}, [&] { ++calls; });
    ev.raise();
    ev.raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ev.count(), 2u);
}

// A component that counts what it is told.
struct Listener : platform::Component {
    int total = 0;
    void onCoins(int v) { total += v; }
};

TEST(EventTest, ADestroyedOwnersHandlerIsNeverCalledAndIsDropped) {
    platform::Engine engine;
    Event<int> coins;  // stands for a static event that outlives every screen
    Listener *kept = nullptr, *gone = nullptr;
    engine.buildScene("Owners", [&](platform::Scene&) {
        kept = &platform::GameObject::create("Kept").add<Listener>();
        gone = &platform::GameObject::create("Gone").add<Listener>();
    });
    engine.frame(1.0f / 60);
    coins.add(kept->ref<Listener>(), "onCoins", &Listener::onCoins);
    coins.add(gone->ref<Listener>(), "onCoins", &Listener::onCoins);
    coins.add(gone->ref<Listener>(), "onCoins", &Listener::onCoins);  // added again: still one
    coins.add(gone->ref<Listener>(), "lambda", [](Listener& self, int v) { self.total += 100 * v; });
    coins.raise(1);
    EXPECT_EQ(kept->total, 1);
    EXPECT_EQ(gone->total, 101);
    EXPECT_EQ(coins.count(), 3u);

    bool goneCalled = false;
    coins.add(gone->ref<Listener>(), "probe", [&goneCalled](Listener&, int) { goneCalled = true; });
    platform::GameObject::destroy(gone->gameObject());
    engine.frame(1.0f / 60);  // destroyed at the end of the frame, with nothing unsubscribed by hand
    EXPECT_EQ(coins.count(), 1u);
    coins.raise(2);
    EXPECT_FALSE(goneCalled);
    EXPECT_EQ(kept->total, 3);
    EXPECT_EQ(coins.held(), 1u);  // the raise dropped the three handlers of the gone owner
}

TEST(EventTest, ATokenUnsubscribesWhenItGoesAndMayOutliveItsEvent) {
    auto ev = std::make_unique<Event<int>>();
    int seen = 0;
    {
        platform::Subscription token = ev->listen([&](int v) { seen += v; });
        platform::Subscription other = ev->listen([&](int v) { seen += 10 * v; });
        ev->raise(1);
        EXPECT_EQ(seen, 11);
        platform::Subscription moved = std::move(other);
        EXPECT_FALSE(other.active());
        ev->raise(1);
        EXPECT_EQ(seen, 22);
    }
    EXPECT_EQ(ev->held(), 0u);
    ev->raise(5);
    EXPECT_EQ(seen, 22);

    platform::Subscription late = ev->listen([&](int) { ++seen; });
    ev.reset();  // the event goes first
    late.reset();
    EXPECT_FALSE(late.active());
}

}  // namespace
