/*
 * Runs the count-up coroutine on the hub with a label of its own. Its first step, taken inside
 * StartCoroutine, adds the difference between the two values to the saved balance; after an
 * optional wait the label moves by a fixed step per frame and the end callback runs once. Stopping
 * the coroutine early therefore freezes the label but never loses coins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/PlayScaleAnimationOnCollection.h"
#include "player/MoneyScene.h"
#include "screens/SubScreenPopup.h"

namespace cardova {
namespace {

using moneytest::MoneyScene;

TEST(CountUp, DurationIsHalfASecondUnderTenCoinsAndOneSecondFromTen) {
    struct Case {
        int start, final;
        float seconds;
    };
    // Only the distance counts, in either direction: 100 to 91 is 9 and takes half a second, 100
    // to 90 is 10 and takes a full one. The last pair is 4,000,000,000 apart, more than an int
    // holds.
    const Case cases[] = {{0, 9, 0.5f},      {0, 10, 1.0f},  {0, 10000, 1.0f}, {100, 91, 0.5f},
                          {100, 90, 1.0f},   {7, 7, 0.5f},   {0, 19, 1.0f},    {-2000000000, 2000000000, 1.0f}};
    for (const Case& c : cases) EXPECT_EQ(countUpDuration(c.start, c.final), c.seconds) << c.start << "->" << c.final;
}

// A count-up run on the hub with its own label, recording what it shows each frame.
struct Counter {
    MoneyScene scene;
    platform::Text* label = nullptr;
    std::vector<long long> shown;
    int ends = 0;
    int waitsDone = 0;

    Counter() { label = &platform::GameObject::create("Counter").add<platform::Text>(); }

    void start(int from, int to, float extraWait = 0, bool fallingSound = true, float speed = 1) {
        CountUpSteps steps;
        steps.speed = speed;
        steps.label = label->ref<platform::Text>();
        steps.extraWait = extraWait;
        steps.fallingSound = fallingSound;
        // The callbacks hold a pointer to this Counter, so it must not be moved or destroyed while
        // the count is running.
        steps.afterWait = [this] { ++waitsDone; };
        steps.atEnd = [this](int) { ++ends; };
        // During an extra wait the label keeps this text, since counting has not begun.
        label->text = std::to_string(from);
        scene.hub().StartCoroutine(PlayScaleAnimationOnCollection(from, to, std::move(steps)));
        // The first step has already run, so without a wait this records the first counted value
        // and not the starting one.
        shown.push_back(std::stoll(label->text));
    }
    void frame() {
        scene.step();
        shown.push_back(std::stoll(label->text));
    }
};

TEST(CountUp, ThousandCoinsCountInStepsOfSeventeenAndEndOnTheFiftyNinthFrame) {
    Counter c;
    c.start(0, 1000);
    EXPECT_EQ(c.scene.stored("PLAYERCOIN"), 3000);  // committed by the first step
    EXPECT_EQ(c.shown.front(), 17);
    // 59 steps of 17 make 1003, so the last one has to be cut to 1000, and the end callback comes
    // a frame later.
    for (int i = 0; i < 58; ++i) c.frame();
    EXPECT_EQ(c.ends, 0);
    c.frame();
    EXPECT_EQ(c.ends, 1);
    for (std::size_t i = 1; i < c.shown.size(); ++i) {
        EXPECT_LE(c.shown[i], 1000);
        EXPECT_GE(c.shown[i], c.shown[i - 1]);
    }
    EXPECT_EQ(c.shown.back(), 1000);
    EXPECT_EQ(c.scene.soundCount("CoinSound"), 1);
}

TEST(CountUp, AFasterDealCountsInAQuarterOrHalfTheFrames) {
    struct Case {
        float speed;
        long long firstShown;
        int endFrame;  // frames after the start at which the end step runs
    };
    // 1000 coins: 17 a frame over 59 frames at 1x, 34 a frame at 2x, 67 at 4x.
    for (const Case k : {Case{1, 17, 59}, Case{2, 34, 30}, Case{4, 67, 15}}) {
        Counter c;
        c.start(0, 1000, 0, true, k.speed);
        EXPECT_EQ(c.shown.front(), k.firstShown) << k.speed << "x";
        int frames = 0;
        // The limit of 120 frames turns a count that never ends into a failed check instead of an
        // endless loop.
        while (c.ends == 0 && frames < 120) {
            c.frame();
            ++frames;
        }
        EXPECT_EQ(frames, k.endFrame) << k.speed << "x";
        EXPECT_EQ(c.shown.back(), 1000);
        EXPECT_EQ(c.scene.stored("PLAYERCOIN"), 3000);
    }
}

TEST(CountUp, FallingCountPlaysTheDecreaseSoundUnlessTheOwnerOnlyHasTheRisingOne) {
    struct Case {
        int from, to;
        bool fallingSound;
        const char* sound;
    };
    // Equal values count as falling, so 100 to 100 plays the decrease sound.
    const Case cases[] = {{2000, 1900, true, "CoinDecreaseSound"},
                          {100, 100, true, "CoinDecreaseSound"},
                          {2000, 1900, false, "CoinSound"},
                          {0, 5, true, "CoinSound"}};
    for (const Case& k : cases) {
        Counter c;
        c.start(k.from, k.to, 0, k.fallingSound);
        c.scene.run(1.1f);
        EXPECT_EQ(c.scene.soundCount(k.sound), 1) << k.from << "->" << k.to;
        EXPECT_EQ(c.label->text, std::to_string(k.to));
        EXPECT_EQ(c.ends, 1);
        EXPECT_EQ(c.scene.stored("PLAYERCOIN"), 2000 + k.to - k.from);
    }
}

TEST(CountUp, ExtraWaitDelaysTheCountingButNotTheCommit) {
    Counter c;
    c.start(500, 700, 0.4f);
    EXPECT_EQ(c.scene.stored("PLAYERCOIN"), 2200);
    c.scene.run(0.35f);
    EXPECT_EQ(c.label->text, "500");
    EXPECT_EQ(c.waitsDone, 0);
    c.scene.run(0.1f);
    EXPECT_EQ(c.waitsDone, 1);
    EXPECT_NE(c.label->text, "500");
}

TEST(CountUp, HidingTheOwnerStopsItWithoutTheEndStep) {
    Counter c;
    c.start(0, 1000);
    c.scene.run(0.5f);
    // The hub owns the coroutine, so deactivating it ends the count halfway; the balance is
    // already 3000 from the first step.
    c.scene.hub().gameObject().SetActive(false);
    const std::string frozen = c.label->text;
    c.scene.run(1.0f);
    EXPECT_EQ(c.label->text, frozen);
    EXPECT_NE(frozen, "1000");
    EXPECT_EQ(c.ends, 0);
    EXPECT_EQ(c.scene.stored("PLAYERCOIN"), 3000);
}

}  // namespace
}  // namespace cardova
