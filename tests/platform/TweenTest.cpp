/*
 * Checks that each tween helper drives its own property of a game object from its present value to
 * a target over a given time. The fixture builds one object with a known position and scale; the
 * tests start tweens on it, step the engine by whole frames and read the property back. One
 * parameterised test runs the same timing checks over a table of helpers, and the rest cover
 * easing, callbacks, chaining, cancelling and destroying. The step counts rest on 60 steps making
 * one second, so a 0.5 s tween ends on step 30.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/Tween.h"

using platform::GameObject;
using platform::Vec3;

namespace enginetest {
namespace {

// Each helper moves one property from its value at the start; nothing else changes.
struct PropertyCase {
    const char* name;
    std::function<platform::TweenHandle(GameObject&)> start;
    std::function<float(const GameObject&)> read;
    // from must equal what SetUp gives that property, since the expected halfway value is computed
    // from it and not read from the object.
    float from, to;
};
// Found by GoogleTest through the argument's namespace; it names the case in a failure instead of
// dumping the struct's bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) { *os << c.name; }

// position (10, 20, 30), scale (1, 2, 3) at the start of every case.
const PropertyCase kProperties[] = {
    {"AnchoredX", [](GameObject& o) { return platform::tween::moveAnchoredX(o, 110, 0.5f); },
     [](const GameObject& o) { return o.anchoredPosition().x; }, 10, 110},
    {"AnchoredY", [](GameObject& o) { return platform::tween::moveAnchoredY(o, -180, 0.5f); },
     [](const GameObject& o) { return o.anchoredPosition().y; }, 20, -180},
    {"LocalX", [](GameObject& o) { return platform::tween::moveLocalX(o, -90, 0.5f); },
     [](const GameObject& o) { return o.localPosition().x; }, 10, -90},
    {"ScaleX", [](GameObject& o) { return platform::tween::scaleX(o, 3, 0.5f); },
     [](const GameObject& o) { return o.localScale().x; }, 1, 3},
    {"ScaleY", [](GameObject& o) { return platform::tween::scaleY(o, 0, 0.5f); },
     [](const GameObject& o) { return o.localScale().y; }, 2, 0},
    {"ScaleZ", [](GameObject& o) { return platform::tween::scaleZ(o, 7, 0.5f); },
     [](const GameObject& o) { return o.localScale().z; }, 3, 7},
    {"ScaleVectorY", [](GameObject& o) { return platform::tween::scale(o, {5, 4, 1}, 0.5f); },
     [](const GameObject& o) { return o.localScale().y; }, 2, 4},
};

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        build([&](platform::Scene&) {
            obj = &GameObject::create("Moving");
            obj->setLocalPosition({10, 20, 30});
            obj->setLocalScale({1, 2, 3});
        });
    }
    GameObject* obj = nullptr;
};

class TweenPropertyTest : public TweenTest, public testing::WithParamInterface<PropertyCase> {};

TEST_P(TweenPropertyTest, OutQuadByDefaultAndExactlyAtTheEndAfterItsDuration) {
    const PropertyCase& c = GetParam();
    c.start(*obj);
    step(15);  // half the time: out-quad has covered three quarters
    // Out-quad at half time is 1 - 0.5 * 0.5 = 0.75, so AnchoredX stands at 10 + 0.75 * 100 = 85.
    EXPECT_NEAR(c.read(*obj), c.from + 0.75f * (c.to - c.from), 1e-3f);
    step(14);
    // One step short of the end, out-quad has covered 1 - 1/900 of the way: close, but not yet
    // equal.
    EXPECT_NE(c.read(*obj), c.to);
    step();
    EXPECT_EQ(c.read(*obj), c.to);
    EXPECT_EQ(engine.tweens().running(), 0u);
    step(5);
    EXPECT_EQ(c.read(*obj), c.to);
}

INSTANTIATE_TEST_SUITE_P(Properties, TweenPropertyTest, testing::ValuesIn(kProperties),
                         [](const testing::TestParamInfo<PropertyCase>& info) { return info.param.name; });

TEST_F(TweenTest, MovesOnlyItsOwnProperty) {
    platform::tween::moveAnchoredX(*obj, 110, 0.5f);
    platform::tween::scaleY(*obj, 0, 0.5f);
    step(30);
    EXPECT_EQ(obj->localPosition(), (Vec3{110, 20, 30}));
    EXPECT_EQ(obj->localScale(), (Vec3{1, 0, 3}));
}

TEST_F(TweenTest, LinearEaseAndCompletionCallback) {
    int completed = 0;
    platform::tween::moveLocalX(*obj, 110, 1.0f).setEase(platform::Ease::Linear).setOnComplete([&] { ++completed; });
    step(30);
    // Linear at half of one second: 10 + 0.5 * 100 = 60.
    EXPECT_NEAR(obj->localPosition().x, 60, 1e-3f);
    EXPECT_EQ(completed, 0);
    step(30);
    EXPECT_EQ(completed, 1);
    step(10);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, HidingDoesNotStopATweenButDestroyingDoes) {
    platform::tween::moveAnchoredX(*obj, 110, 0.5f);
    obj->SetActive(false);
    step(30);
    EXPECT_EQ(obj->anchoredPosition().x, 110);

    bool completed = false;
    platform::tween::moveAnchoredX(*obj, 0, 0.5f).setOnComplete([&] { completed = true; });
    step(10);
    GameObject::destroy(*obj);
    // Only 20 steps were left, so a tween that outlived its object would have completed by now.
    step(30);
    EXPECT_EQ(engine.tweens().running(), 0u);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, CompletionThatStartsTheNextTweenChains) {
    // The second tween starts inside the first one's callback, while the engine is still stepping,
    // and must not move the object before the next step.
    platform::tween::moveAnchoredX(*obj, 110, 0.5f).setOnComplete([&] { platform::tween::moveAnchoredX(*obj, 10, 0.5f); });
    step(30);
    EXPECT_EQ(obj->anchoredPosition().x, 110);
    step(30);
    EXPECT_EQ(obj->anchoredPosition().x, 10);
}

TEST_F(TweenTest, CancelledTweenLeavesTheValueWhereItWas) {
    auto handle = platform::tween::scaleX(*obj, 3, 0.5f);
    step(15);
    // Halfway out-quad gives 1 + 0.75 * 2 = 2.5, so a jump to either end on cancelling would show.
    float mid = obj->localScale().x;
    handle.cancel();
    step(30);
    EXPECT_EQ(obj->localScale().x, mid);
}

}  // namespace
}  // namespace enginetest
