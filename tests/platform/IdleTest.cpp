#include <cmath>
#include <limits>
#include <string>

#include "platform/MainThread.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "platform/overlay/OverlayRoot.h"
#include "platform/ui/Text.h"
#include "tests/platform/EngineFixture.h"

namespace enginetest {
namespace {

using platform::GameObject;
using platform::Routine;

constexpr double kNever = std::numeric_limits<double>::infinity();

// A label that counts down every frame while it is shown, as an advert's timer does.
class CountdownLabel : public platform::Component {
public:
    float left = 5;
    void Update() override {
        left -= platform::Time::deltaTime();
        if (auto* t = gameObject().get<platform::Text>()) t->text = std::to_string(static_cast<int>(std::ceil(left)));
    }
};

// Overrides Update through a base: still seen as overriding.
class DerivedCountdown : public CountdownLabel {};

// Its Update only follows what an earlier frame changed.
class Layout : public platform::Component {
public:
    Layout() { setNeedsEveryFrame(false); }
    int runs = 0;
    void Update() override { ++runs; }
};

class IdleTest : public EngineTest {
protected:
    GameObject& obj(const char* name, bool active = true) {
        GameObject* made = nullptr;
        build([&](platform::Scene&) {
            made = &GameObject::create(name);
            made->SetActive(active);
        });
        step();
        return *made;
    }
};

Routine waitThenMark(float seconds, bool* done) {
    co_await platform::WaitForSeconds{seconds};
    *done = true;
}
Routine everyFrame() {
    for (;;) co_await platform::NextFrame{};
}
Routine until(const bool* flag) {
    co_await platform::WaitUntil([flag] { return *flag; });
}

TEST_F(IdleTest, WhatKeepsTheLoopAwakeAndUntilWhenItMaySleep) {
    struct Case {
        const char* what;
        std::function<void(IdleTest&, GameObject&)> setUp;
        bool maySleep;
        double sleepsFor;  // from the clock's time now; kNever when only input wakes it
        bool settle = true;  // a frame runs first (a new component's first run is a frame's work)
    };
    static bool done = false, flag = false;
    const Case cases[] = {
        {"nothing running", [](IdleTest&, GameObject&) {}, true, kNever},
        {"a component that does not override Update", [](IdleTest&, GameObject& o) { o.add<Host>(); }, true, kNever},
        {"a wait of two seconds",
         [](IdleTest&, GameObject& o) { o.add<Host>().StartCoroutine(waitThenMark(2, &done)); }, true, 2},
        {"a repeated call: its first time",
         [](IdleTest&, GameObject& o) { o.add<Host>().InvokeRepeating([] {}, 0.75f, 3); }, true, 0.75},
        {"the earliest of two waits",
         [](IdleTest&, GameObject& o) {
             auto& h = o.add<Host>();
             h.StartCoroutine(waitThenMark(3, &done));
             h.Invoke([] {}, 1.5f);
         },
         true, 1.5},
        {"a running tween", [](IdleTest&, GameObject& o) { platform::tween::moveAnchoredX(o, 100, 0.5f); }, false, 0},
        {"a sequence waiting for the next frame",
         [](IdleTest&, GameObject& o) { o.add<Host>().StartCoroutine(everyFrame()); }, false, 0},
        {"a sequence waiting for a condition",
         [](IdleTest&, GameObject& o) { o.add<Host>().StartCoroutine(until(&flag)); }, false, 0},
        {"a shown countdown", [](IdleTest&, GameObject& o) { o.add<CountdownLabel>(); }, false, 0},
        {"a countdown through a base class", [](IdleTest&, GameObject& o) { o.add<DerivedCountdown>(); }, false, 0},
        {"a disabled countdown", [](IdleTest&, GameObject& o) { o.add<CountdownLabel>().setEnabled(false); }, true, kNever},
        {"a layout that opted out", [](IdleTest&, GameObject& o) { o.add<Layout>(); }, true, kNever},
        // The advert banner stays up on the home screen; a leaderboard waits for a press.
        {"a shown overlay", [](IdleTest&, GameObject&) { platform::OverlayRoot::create("Banner", false).show(); }, true,
         kNever},
        {"a shown modal overlay", [](IdleTest&, GameObject&) { platform::OverlayRoot::create("Board", true).show(); },
         true, kNever},
        {"a callback posted from a worker",
         [](IdleTest&, GameObject&) { platform::postToMainThread([] {}); }, false, 0, false},
        {"an object marked for destruction", [](IdleTest&, GameObject& o) { GameObject::destroy(o); }, false, 0, false},
        {"a component not yet first run", [](IdleTest&, GameObject& o) { o.add<Host>(); }, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject& o = obj(c.what);
        step(2);  // first runs done
        c.setUp(*this, o);
        const double before = engine.clock().now();
        if (c.settle) step();
        platform::Engine::Idle idle = engine.idle();
        EXPECT_EQ(idle.maySleep, c.maySleep);
        if (c.maySleep && c.sleepsFor == kNever) {
            EXPECT_EQ(idle.until, kNever);
        } else if (c.maySleep) {
            EXPECT_NEAR(idle.until - before, c.sleepsFor, 1e-4);
        }
    }
}

TEST_F(IdleTest, StartingATweenOrAWaitWakesItAndItSleepsAgainOnceTheyEnd) {
    GameObject& o = obj("Card");
    auto& host = o.add<Host>();
    step();
    ASSERT_TRUE(engine.idle().maySleep);

    platform::tween::moveAnchoredX(o, 300, 0.25f);
    EXPECT_FALSE(engine.idle().maySleep);
    step(15);  // 0.25 s
    EXPECT_FLOAT_EQ(o.anchoredPosition().x, 300);
    EXPECT_TRUE(engine.idle().maySleep);
    EXPECT_EQ(engine.idle().until, kNever);

    bool done = false;
    host.StartCoroutine(waitThenMark(1, &done));
    platform::Engine::Idle idle = engine.idle();
    ASSERT_TRUE(idle.maySleep);
    EXPECT_NEAR(idle.until, engine.clock().now() + 1, 1e-4);
    step(60);
    EXPECT_TRUE(done);
    EXPECT_EQ(engine.idle().until, kNever);
}

TEST_F(IdleTest, AHiddenCountdownDoesNotKeepItAwakeAShownOneDoes) {
    GameObject& timer = obj("AdvertTimer", false);
    auto& label = timer.add<platform::Text>();
    timer.add<CountdownLabel>();
    step();
    EXPECT_TRUE(engine.idle().maySleep);

    timer.SetActive(true);
    EXPECT_FALSE(engine.idle().maySleep);
    step(30);
    EXPECT_EQ(label.text, "5");  // 4.5 s left, shown rounded up
    EXPECT_FALSE(engine.idle().maySleep);

    timer.SetActive(false);
    EXPECT_TRUE(engine.idle().maySleep);
}

TEST_F(IdleTest, ACopyOfAnObjectKeepsWhatItsComponentsNeed) {
    GameObject& src = obj("Template", false);
    src.add<CountdownLabel>();
    src.add<Layout>();
    GameObject& copy = GameObject::instantiate(src, nullptr);
    copy.SetActive(true);
    step();
    EXPECT_FALSE(engine.idle().maySleep);
    copy.get<CountdownLabel>()->setNeedsEveryFrame(false);
    EXPECT_TRUE(engine.idle().maySleep);
    // The layout still runs on every frame the loop does run.
    step(3);
    EXPECT_EQ(copy.get<Layout>()->runs, 4);
}

// A loop that sleeps through a wait and one that steps every frame end it at the same game time.
TEST_F(IdleTest, SleepingMovesTheClockSoAWaitEndsOnTimeButNeverJumpsPastIt) {
    GameObject& o = obj("Dealer");
    auto& host = o.add<Host>();
    step();
    bool done = false;
    host.StartCoroutine(waitThenMark(2, &done));
    const double start = engine.clock().now();
    platform::Engine::Idle idle = engine.idle();
    ASSERT_TRUE(idle.maySleep);

    // Woken early by input after half a second: the clock follows, the wait goes on.
    engine.slept(0.5, idle.until);
    step();
    EXPECT_NEAR(engine.clock().now() - start, 0.5 + kStep, 1e-6);
    EXPECT_FLOAT_EQ(platform::Time::deltaTime(), kStep);
    EXPECT_FALSE(done);

    // Stalled far past the deadline: the clock stops at it, and the wait ends on the next frame.
    idle = engine.idle();
    engine.slept(30, idle.until);
    EXPECT_NEAR(engine.clock().now(), idle.until, 1e-6);
    step();
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(platform::Time::deltaTime(), kStep);
}

}  // namespace
}  // namespace enginetest
