#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Event.h"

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

}  // namespace
