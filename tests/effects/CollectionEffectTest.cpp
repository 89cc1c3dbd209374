/*
 * Runs the flying-token effect on a small canvas, frame by frame. CollectionEffectMaker keeps a
 * pool of hidden tokens and PlayCollectionEffect sends them off one after another, each along an
 * arc from the start point to the end point. The firing sequence and every flight are separate
 * entries in the engine's scheduler, so several tests judge what is still alive by the scheduler's
 * running count. Tests can also fix the random draws to make the waits between tokens predictable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "effects/CollectionEffectMaker.h"
#include "effects/CollectionEffectProjectile.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Image.h"

namespace cardova {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Float draws at a fixed fraction of their range (0: the low end, 1: the high end).
class FixedFraction final : public platform::RandomSource {
public:
    explicit FixedFraction(float f) : f_(f) {}
    // Integer draws give the low end whatever the fraction; only float draws follow it.
    int range(int lo, int) override { return lo; }
    float rangeF(float lo, float hi) override { return lo + (hi - lo) * f_; }

private:
    float f_;
};

struct EffectScene {
    platform::Engine engine;
    CollectionEffectMaker* maker = nullptr;
    platform::GameObject* start = nullptr;
    platform::GameObject* end = nullptr;
    // An entry stays at -1 until its token has been seen fired.
    std::vector<double> leftAt;  // when each token was first seen flying

    explicit EffectScene(int count, float travel = 2.0f, std::unique_ptr<platform::RandomSource> random = nullptr) {
        // Replaced before the scene is built, so that no draw can come from the engine's own
        // source.
        if (random) engine.replaceRandom(std::move(random));
        engine.buildScene("Effect", [&](platform::Scene&) {
            auto& root = platform::GameObject::create("Canvas");
            start = &platform::GameObject::create("Start", &root);
            start->setLocalPosition({0, -500, 0});
            end = &platform::GameObject::create("End", &root);
            end->setLocalPosition({0, 700, 0});
            auto& holder = platform::GameObject::create("Maker", &root);
            auto& token = platform::GameObject::create("Token", &holder);
            token.add<platform::Image>();
            token.SetActive(false);
            maker = &holder.add<CollectionEffectMaker>();
            maker->resourceTemplate = token.ref();
            maker->startPos = start->ref();
            maker->endPos = end->ref();
            maker->resourceCount = count;
            maker->traveltime = travel;
            maker->hopHeight = 150.0f;
        });
        engine.frame(kFrame);
    }
    CollectionEffectProjectile& token(std::size_t i) { return *maker->collectionProjectiles.at(i); }
    void frame() {
        engine.frame(kFrame);
        note();
    }
    void note() {
        // Resizing fills only new entries with -1 and keeps the times already recorded.
        leftAt.resize(maker->collectionProjectiles.size(), -1);
        for (std::size_t i = 0; i < leftAt.size(); ++i)
            if (leftAt[i] < 0 && token(i).isFired) leftAt[i] = platform::Time::time();
    }
    void run(float seconds) {
        // Rounds to whole frames: 0.08 s is 4.8 frames and runs 5.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) frame();
    }
};

TEST(CollectionEffect, PoolIsMadeOnceHiddenAtTheStartPoint) {
    EffectScene s(5);
    ASSERT_EQ(s.maker->collectionProjectiles.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_FALSE(s.token(i).gameObject().activeSelf());
        EXPECT_EQ(s.token(i).gameObject().localPosition(), s.start->localPosition());
    }
    EXPECT_EQ(s.maker->PlayCollectionEffect(), 2.0f);  // the first token's flight time, known at once
    EXPECT_EQ(s.maker->collectionProjectiles.size(), 5u);
}

TEST(CollectionEffect, TokensLeaveAQuarterToATenthOfASecondApartAndTheSequenceEndsAfterTheLast) {
    struct Case {
        float fraction;
        double spread;  // last departure after the first
    };
    // Five tokens have four waits between them, so the spread is 4 x 0.1 = 0.4 s with the shortest
    // waits and 4 x 0.25 = 1.0 s with the longest.
    for (const Case c : {Case{0.0f, 0.4}, Case{1.0f, 1.0}}) {
        EffectScene s(5, 2.0f, std::make_unique<FixedFraction>(c.fraction));
        s.maker->PlayCollectionEffect();
        // Catches a token fired by the call itself, which would otherwise be dated one frame late.
        s.note();
        s.run(1.2f);
        ASSERT_GE(s.leftAt.back(), 0);
        // Departures are only noticed once per frame, hence the tolerance of one frame.
        EXPECT_NEAR(s.leftAt.back() - s.leftAt.front(), c.spread, kFrame + 1e-6) << c.fraction;
    }
    // With the longest waits the sequence outlives the last flight: 0.25 s, then 1.85 s.
    EffectScene s(5, 2.0f, std::make_unique<FixedFraction>(1.0f));
    s.maker->PlayCollectionEffect();
    s.note();
    // The last token leaves at 1.0 s and lands at about 3.0 s, while the sequence ends at 1.0 +
    // 0.25 + 1.85 = 3.1 s. At 3.05 s only the sequence is left, and five frames later nothing is.
    s.run(1.0f + 2.05f);
    EXPECT_EQ(s.engine.scheduler().running(), 1u);
    s.run(0.08f);
    EXPECT_EQ(s.engine.scheduler().running(), 0u);
}

TEST(CollectionEffect, FlightLandsOnTheEndWithItsStartScaleAndHides) {
    EffectScene s(1, 0.5f);
    CollectionEffectProjectile& t = s.token(0);
    s.maker->PlayCollectionEffect();
    float topScale = 1.0f;
    // The flight is over once timer has passed 1.0. The random height has to stay between half of
    // hopHeight and all of it, 75 to 150.
    while (t.timer <= 1.0f) {
        s.frame();
        EXPECT_GE(t.randomHopHeight, 75.0f);
        EXPECT_LE(t.randomHopHeight, 150.0f);
        topScale = std::max(topScale, t.gameObject().localScale().x);
    }
    EXPECT_EQ(t.height, 0.0f);
    EXPECT_EQ(t.nextPos, s.end->position());
    EXPECT_EQ(t.gameObject().localScale(), platform::Vec3::one());
    // The arc is in canvas pixels, the growth in world units: 1 + 2 x arc at the top.
    const float top = 1.0f + 2.0f * t.randomHopHeight / kCanvasPixelsPerWorldUnit;
    EXPECT_LE(topScale, top + 1e-4f);
    // No frame need fall exactly on the top of the arc, so the largest scale seen may miss up to
    // 1% of the growth.
    EXPECT_GT(topScale, 1.0f + 0.99f * (top - 1.0f));
    // The loop notices the end on the next frame, then waits one more.
    s.frame();
    EXPECT_TRUE(t.gameObject().activeSelf());
    s.frame();
    EXPECT_FALSE(t.gameObject().activeSelf());
}

TEST(CollectionEffect, ArcBulgesLeftByDefaultAndRightWhenAskedTo) {
    for (bool left : {false, true}) {
        EffectScene s(1, 1.0f);
        // Both end points have x = 0, so x shows the bulge alone. With the flag false the arc goes
        // to negative x, with it true to positive x.
        s.token(0).isLeftCurve = left;
        s.maker->PlayCollectionEffect();
        s.run(0.5f);
        const float x = s.token(0).gameObject().position().x;
        if (left) {
            EXPECT_GT(x, 50.0f);
        } else {
            EXPECT_LT(x, -50.0f);
        }
    }
}

TEST(CollectionEffect, HidingTheMakerSendsEveryTokenBackToTheStart) {
    EffectScene s(3);
    s.maker->PlayCollectionEffect();
    // The third token leaves after 0.5 s at the latest and a flight takes 2 s, so all three are in
    // the air when the maker is hidden.
    s.run(0.8f);
    s.maker->gameObject().SetActive(false);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(s.token(i).gameObject().activeSelf());
        EXPECT_EQ(s.token(i).gameObject().position(), s.start->position());
    }
    EXPECT_EQ(s.engine.scheduler().running(), 0u);
}

TEST(CollectionEffect, RelaunchReplacesTheFlightUnderWay) {
    EffectScene s(2);
    s.maker->PlayCollectionEffect();
    s.run(0.5f);
    s.maker->PlayCollectionEffect();
    s.run(0.5f);
    // Two firing sequences, and one flight per token.
    EXPECT_EQ(s.engine.scheduler().running(), 4u);
}

TEST(CollectionEffect, MissingTemplateOrPointsFireNothing) {
    {
        EffectScene s(3);
        s.maker->resourceTemplate = {};
        // Making the pool again without a template has to leave it empty, not keep the three
        // earlier tokens.
        s.maker->CreatePool();
        EXPECT_TRUE(s.maker->collectionProjectiles.empty());
        s.maker->reachTime = 0.7f;
        EXPECT_EQ(s.maker->PlayCollectionEffect(), 0.7f);  // an empty pool keeps the previous time
    }
    EffectScene t(2);
    t.maker->endPos = {};
    t.maker->PlayCollectionEffect();
    t.run(0.2f);
    EXPECT_FALSE(t.token(0).isFired);
}

}  // namespace
}  // namespace cardova
