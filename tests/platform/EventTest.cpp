#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"
#include "platform/GameObject.h"

using platform::Event;
using platform::Subscription;

namespace {

TEST(EventTest, RaisesInSubscriptionOrderAndSubscribingAgainKeepsOne) {
    Event<int> coins;
    std::vector<std::string> seen;
    auto handler = [&](const char* who) { return [&seen, who](int v) { seen.push_back(who + std::to_string(v)); }; };
    Subscription a = coins.listen(handler("a"));
    Subscription b = coins.listen(handler("b"));
    for (int i = 0; i < 3; ++i) a = coins.listen(handler("a"));  // a screen shown three times subscribes each time
    Subscription none;
    none.reset();  // nothing subscribed: nothing happens
    coins.raise(5);
    EXPECT_THAT(seen, testing::ElementsAre("b5", "a5"));
    EXPECT_EQ(coins.count(), 2u);
}

TEST(EventTest, HandlersThatChangeTheListDuringARaise) {
    Event<> ev;
    std::vector<std::string> seen;
    Subscription a, b, c;
    a = ev.listen([&] {
        seen.push_back("a");
        a = ev.listen([&] { seen.push_back("a again"); });  // replaces itself while running
        b.reset();                                          // not called later in this raise
        c = ev.listen([&] { seen.push_back("c"); });        // first called at the next raise
    });
    b = ev.listen([&] { seen.push_back("b"); });
    ev.raise();
    EXPECT_THAT(seen, testing::ElementsAre("a"));
    EXPECT_EQ(ev.count(), 2u);
    seen.clear();
    ev.raise();
    EXPECT_THAT(seen, testing::ElementsAre("a again", "c"));
}

// A subscriber that lives on the heap, as a screen does: its handler uses it.
struct Counter {
    explicit Counter(Event<int>& ev) : sub(ev.listen([this](int v) { total += v; })) {}
    int total = 0;
    Subscription sub;
};

TEST(EventTest, ASubscriberDestroyedDuringARaiseIsNotCalledAfterwards) {
    Event<int> ev;
    std::unique_ptr<Counter> later;
    Subscription killer = ev.listen([&](int) { later.reset(); });
    later = std::make_unique<Counter>(ev);
    auto last = std::make_unique<Counter>(ev);
    // The first raise frees `later` before its turn; the sanitizer build sees any call on it.
    ev.raise(1);
    EXPECT_EQ(later, nullptr);
    EXPECT_EQ(last->total, 1);
    EXPECT_EQ(ev.count(), 2u);  // the killer and `last`
    ev.raise(2);
    EXPECT_EQ(last->total, 3);
}

TEST(EventTest, ThrowingHandlerEndsTheRaiseAndLeavesTheEventWorking) {
    Event<> ev;
    int calls = 0;
    bool fail = true;
    Subscription b;
    Subscription a = ev.listen([&] {
        if (!fail) return;
        b.reset();
        throw std::runtime_error("handler broke");
    });
    b = ev.listen([&] { ++calls; });
    EXPECT_THROW(ev.raise(), std::runtime_error);
    EXPECT_EQ(ev.count(), 1u);
    fail = false;
    b = ev.listen([&] { ++calls; });
    ev.raise();
    ev.raise();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(ev.count(), 2u);
}

Event<int>& staticCoins() {
    static Event<int> ev;  // stands for a static event that outlives every screen
    return ev;
}
std::vector<std::string> heard;  // who handled a raise, in order

// A component that notes what it is told, subscribed while it lives.
struct Listener : platform::Component {
    Subscription coins;
    void Awake() override {
        coins = listen(staticCoins(), [this](int v) { heard.push_back(gameObject().name() + std::to_string(v)); });
    }
};

// Raises the event from its OnDestroy.
struct RaisesWhenDestroyed : platform::Component {
    void OnDestroy() override { staticCoins().raise(9); }
};

TEST(EventTest, ADestroyedComponentsHandlerIsNeverCalledAndGoesWithIt) {
    platform::Engine engine;
    heard.clear();
    platform::GameObject *gone = nullptr, *raiser = nullptr;
    engine.buildScene("Owners", [&](platform::Scene&) {
        platform::GameObject::create("Kept").add<Listener>();
        gone = &platform::GameObject::create("Gone");
        gone->add<Listener>();
        raiser = &platform::GameObject::create("Raiser");
        raiser->add<RaisesWhenDestroyed>();
    });
    engine.frame(1.0f / 60);
    staticCoins().raise(1);
    EXPECT_THAT(heard, testing::ElementsAre("Kept1", "Gone1"));
    EXPECT_EQ(staticCoins().count(), 2u);

    // Both go at the end of one frame: the raiser's OnDestroy raises after the
    // listener is destroyed and before it is freed.
    heard.clear();
    platform::GameObject::destroy(*gone);
    platform::GameObject::destroy(*raiser);
    engine.frame(1.0f / 60);  // nothing unsubscribed by hand
    EXPECT_THAT(heard, testing::ElementsAre("Kept9"));
    EXPECT_EQ(staticCoins().count(), 1u);
    staticCoins().raise(2);
    EXPECT_THAT(heard, testing::ElementsAre("Kept9", "Kept2"));
}

TEST(EventTest, ACopiedEventStartsWithoutHandlers) {
    Event<int> original;
    int seen = 0;
    Subscription sub = original.listen([&](int v) { seen += v; });
    Event<int> copy = original;  // as a copied component's event
    copy.raise(1);
    EXPECT_EQ(seen, 0);
    EXPECT_TRUE(copy.empty());
    sub.reset();
    EXPECT_TRUE(original.empty());
}

TEST(EventTest, ASubscriptionUnsubscribesWhenItGoesAndMayOutliveItsEvent) {
    auto ev = std::make_unique<Event<int>>();
    int seen = 0;
    {
        Subscription token = ev->listen([&](int v) { seen += v; });
        Subscription other = ev->listen([&](int v) { seen += 10 * v; });
        ev->raise(1);
        EXPECT_EQ(seen, 11);
        Subscription moved = std::move(other);
        EXPECT_FALSE(other.active());
        ev->raise(1);
        EXPECT_EQ(seen, 22);
    }
    EXPECT_TRUE(ev->empty());
    ev->raise(5);
    EXPECT_EQ(seen, 22);

    Subscription late = ev->listen([&](int) { ++seen; });
    ev.reset();  // the event goes first
    late.reset();
    EXPECT_FALSE(late.active());
}

}  // namespace
