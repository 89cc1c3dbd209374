/*
 * Tests coroutine sequences and timed invokes started on a component, and what ends them. The
 * fixture builds a small scene with one host on a child object and one on a separate object. Tests
 * start work through these, advance the engine with step(), then read counters, frame numbers or
 * flags that the coroutine bodies write through reference captures. A first step runs inside
 * StartCoroutine, so a looping body has counted 1 before any frame and n + 1 after n frames.
 * FreedFlag tells a freed coroutine frame from one that merely no longer resumes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "platform/Routine.h"

using platform::GameObject;
using platform::NextFrame;
using platform::Routine;
using platform::WaitForSeconds;
using platform::WaitUntil;

namespace enginetest {
namespace {

// Sets a flag when the coroutine frame holding it is freed.
struct FreedFlag {
    // Declared as a local at the top of a coroutine body, so it is destroyed when the body ends,
    // throws, or is destroyed while suspended. A body that never starts never builds it, and the
    // flag stays false.
    explicit FreedFlag(bool& f) : flag(f) {}
    ~FreedFlag() { flag = true; }
    FreedFlag(const FreedFlag&) = delete;
    FreedFlag& operator=(const FreedFlag&) = delete;
    bool& flag;
};

// Host sits on Child, below Parent, so tests can hide or destroy it directly or through its
// parent; other is outside that tree and is not touched by either. Both are plain pointers, and
// dangle once their object has been destroyed.
class SequenceTest : public EngineTest {
protected:
    void SetUp() override {
        build([&](platform::Scene&) {
            GameObject& parent = GameObject::create("Parent");
            host = &GameObject::create("Child", &parent).add<Host>();
            other = &GameObject::create("Other").add<Host>();
        });
    }
    // Dereferences the result unchecked, so the name must exist. Hidden objects are looked up this
    // way too, as when a test shows Parent again.
    GameObject& find(std::string_view name) { return *engine.scene().find(name); }

    Host* host = nullptr;
    Host* other = nullptr;
};

TEST_F(SequenceTest, FirstStepRunsBeforeTheStarterReturns) {
    std::vector<std::string> seen;
    // The captures live in this lambda object, not in the coroutine frame, so it has to be a named
    // local that outlives the sequence; a temporary lambda would leave the resumed body with
    // dangling captures.
    auto seq = [&]() -> Routine {
        seen.push_back("first");
        co_await NextFrame{};
        seen.push_back("second");
    };
    host->StartCoroutine(seq());
    seen.push_back("returned");
    step();
    EXPECT_THAT(seen, testing::ElementsAre("first", "returned", "second"));
    // A sequence that has run to its end no longer counts as running.
    EXPECT_EQ(engine.scheduler().running(), 0u);
}

// A wait ends on the first later frame at which its time has passed, at 60 frames a second.
struct WaitCase {
    const char* name;
    float seconds;  // < 0: NextFrame
    bool startInUpdate;
    // Difference between the frame counts seen before and after the wait: 0.5 seconds at 60 frames
    // a second is 30, so a start at frame 3 ends at 33.
    int frames;
};
// gtest finds this by argument lookup and prints the case name in failures instead of the raw
// bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitTest : public SequenceTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTest, EndsOnTheExpectedFrame) {
    const WaitCase& c = GetParam();
    std::int64_t started = -1, ended = -1;
    // The seconds come in as a parameter, which is copied into the coroutine frame and so survives
    // the suspension.
    auto seq = [&](float s) -> Routine {
        started = platform::Time::frameCount();
        if (s < 0)
            co_await NextFrame{};
        else
            co_await WaitForSeconds{s};
        ended = platform::Time::frameCount();
    };
    step(3);
    if (c.startInUpdate) {
        // The starter sits on another object, so the sequence begins in the middle of a frame's
        // updates rather than between two frames.
        Probe& p = find("Other").add<Probe>(journal, "p");
        step();  // p starts
        p.onUpdate = [&] {
            // The first step sets started before StartCoroutine returns, so later updates find it
            // non-negative and do not start a second sequence.
            if (started < 0) host->StartCoroutine(seq(c.seconds));
        };
    } else {
        host->StartCoroutine(seq(c.seconds));
    }
    // Five frames more than needed, so a wait that ends slightly late shows up as a wrong
    // difference. One that never ends leaves ended at -1 and fails as well.
    step(c.frames + 5);
    ASSERT_GE(started, 0);
    EXPECT_EQ(ended - started, c.frames);
}

INSTANTIATE_TEST_SUITE_P(Waits, WaitTest,
                         testing::Values(WaitCase{"HalfSecondBetweenFrames", 0.5f, false, 30},
                                         WaitCase{"HalfSecondFromUpdate", 0.5f, true, 30},
                                         WaitCase{"OneSecond", 1.0f, false, 60},
                                         WaitCase{"ZeroIsOneFrame", 0.0f, true, 1},
                                         WaitCase{"NextFrameFromUpdate", -1, true, 1},
                                         WaitCase{"NextFrameBetweenFrames", -1, false, 1}),
                         [](const testing::TestParamInfo<WaitCase>& info) { return info.param.name; });

// However its object goes away, the sequence stops at once and its frame is freed.
struct EndCase {
    const char* name;
    // Ends the child in the case's own way; the test calls it between two frames.
    std::function<void(SequenceTest&, GameObject& child)> act;
    bool stopsBeforeTheFrame;  // destroying waits for the end of the frame
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndTest : public SequenceTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndTest, SequenceStopsWithItsObject) {
    bool freed = false;
    int steps = 0;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(seq());
    step(2);
    // One step from the start and one for each of the two frames.
    ASSERT_EQ(steps, 3);
    GetParam().act(*this, find("Child"));
    // Checked before another frame runs: hiding frees the coroutine frame inside the call, while
    // destroying leaves it alive for now.
    EXPECT_EQ(freed, GetParam().stopsBeforeTheFrame);
    step();
    EXPECT_TRUE(freed);
    // Taken after the frame that carries out a destroy, since the sequence may still step once
    // during it.
    int after = steps;
    step(3);
    EXPECT_EQ(steps, after);
    EXPECT_EQ(engine.scheduler().running(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ends, EndTest,
    testing::Values(EndCase{"HideSelf", [](SequenceTest&, GameObject& c) { c.SetActive(false); }, true},
                    EndCase{"HideParent", [](SequenceTest&, GameObject& c) { c.parent()->SetActive(false); }, true},
                    EndCase{"MoveUnderHidden",
                            [](SequenceTest&, GameObject& c) {
                                GameObject& hidden = GameObject::create("Hidden");
                                // Hidden before the child moves in, so it is the change of parent
                                // alone that makes the child inactive.
                                hidden.SetActive(false);
                                c.setParent(&hidden);
                            },
                            true},
                    EndCase{"DestroySelf", [](SequenceTest&, GameObject& c) { GameObject::destroy(c); }, false},
                    EndCase{"DestroyParent", [](SequenceTest&, GameObject& c) { GameObject::destroy(*c.parent()); },
                            false}),
    [](const testing::TestParamInfo<EndCase>& info) { return info.param.name; });

TEST_F(SequenceTest, DisablingOnlyTheComponentLetsItsSequencesRun) {
    int steps = 0;
    auto seq = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(seq());
    // Unlike hiding the object, this leaves the sequence alive: 1 step at the start plus 2 frames
    // gives 3.
    host->setEnabled(false);
    step(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(SequenceTest, HiddenObjectCannotStartASequence) {
    bool ran = false;
    auto seq = [&]() -> Routine {
        ran = true;
        co_return;
    };
    find("Parent").SetActive(false);
    // Hiding Parent makes Child inactive too. The refusal is reported as id 0 and an error in the
    // log, and the body does not run even its first step.
    EXPECT_EQ(host->StartCoroutine(seq()), 0u);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(log.hasError("cannot start"));
}

// What a first step may do to its own sequence, object or scheduler.
TEST_F(SequenceTest, FirstStepThatStartsAnotherSequenceRunsBoth) {
    std::vector<std::string> seen;
    auto inner = [&]() -> Routine {
        seen.push_back("inner 1");
        co_await NextFrame{};
        seen.push_back("inner 2");
    };
    auto outer = [&]() -> Routine {
        seen.push_back("outer 1");
        host->StartCoroutine(inner());
        seen.push_back("outer after start");
        co_await NextFrame{};
        seen.push_back("outer 2");
    };
    host->StartCoroutine(outer());
    step();
    // Inner reaches its wait first, yet outer resumes first: here sequences resume in the order
    // they were started, not the order in which they began to wait.
    EXPECT_THAT(seen, testing::ElementsAre("outer 1", "inner 1", "outer after start", "outer 2", "inner 2"));
}

TEST_F(SequenceTest, FirstStepThatHidesItsObjectIsFreedWhenItReturns) {
    bool freed = false, second = false;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        // The body is still running here, so its frame cannot be freed yet. It goes on to the
        // co_await, and is freed before StartCoroutine returns, without a frame having to pass.
        host->gameObject().SetActive(false);
        co_await NextFrame{};
        second = true;
    };
    host->StartCoroutine(seq());
    EXPECT_TRUE(freed);
    step(2);
    EXPECT_FALSE(second);
}

TEST_F(SequenceTest, FirstStepThatDestroysItsObjectEndsWithTheFrame) {
    bool freed = false;
    int steps = 0;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        for (;;) {
            if (++steps == 1) GameObject::destroy(host->gameObject());
            co_await NextFrame{};
        }
    };
    // Taken while the host is alive, because the plain pointer cannot tell that its object is
    // gone; the ref turns false.
    auto ref = host->ref<Host>();
    host->StartCoroutine(seq());
    step();
    EXPECT_TRUE(freed);
    // Destroying waits for the end of the frame, so the body gets its second step in the coming
    // frame before it is freed.
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(ref);
}

TEST_F(SequenceTest, SequenceThatStopsItselfIsFreed) {
    bool freed = false, after = false;
    platform::RoutineId id = 0;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        // The id is assigned only once StartCoroutine has returned, so during the first step it is
        // still 0. Waiting a frame gives the body its real id to stop.
        co_await NextFrame{};
        host->StopCoroutine(id);
        co_await NextFrame{};
        after = true;
    };
    id = host->StartCoroutine(seq());
    step(3);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(after);
}

TEST_F(SequenceTest, FailingWaitConditionStopsOnlyItsSequence) {
    bool freed = false;
    int calls = 0, otherSteps = 0;
    auto failing = [&]() -> Routine {
        FreedFlag flag(freed);
        co_await WaitUntil([&] {
            // Fails on the second call, after one plain false, so the sequence is already waiting
            // when the condition breaks. The count staying at 2 over three frames shows that it is
            // not asked again.
            if (++calls == 2) throw std::runtime_error("condition broke");
            return false;
        });
    };
    auto steady = [&]() -> Routine {
        for (;;) {
            ++otherSteps;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(failing());
    other->StartCoroutine(steady());
    step(3);
    EXPECT_TRUE(freed);
    EXPECT_EQ(calls, 2);
    // One step at the start plus three frames: the other sequence misses none, not even the frame
    // in which the condition threw.
    EXPECT_EQ(otherSteps, 4);
    EXPECT_TRUE(log.hasError("condition broke"));
}

TEST_F(SequenceTest, WaitConditionThatHidesItsOwnObjectIsSafe) {
    bool freed = false;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        co_await WaitUntil([&] {
            if (platform::Time::frameCount() < 2) return false;
            host->gameObject().SetActive(false);
            // Says the wait is over just after hiding the object, so resuming and stopping both
            // fall due; stopping has to win, or the body reaches the failure below.
            return true;
        });
        ADD_FAILURE() << "resumed after its object was hidden";
    };
    host->StartCoroutine(seq());
    step(3);
    EXPECT_TRUE(freed);
}

TEST_F(SequenceTest, ThrowingStepStopsTheSequenceAndIsLogged) {
    bool freed = false;
    auto seq = [&]() -> Routine {
        FreedFlag flag(freed);
        co_await NextFrame{};
        // Thrown from a resumed step, inside the engine's frame and not inside StartCoroutine.
        // Unwinding the body destroys the flag.
        throw std::runtime_error("step broke");
    };
    host->StartCoroutine(seq());
    step(2);
    EXPECT_TRUE(freed);
    EXPECT_TRUE(log.hasError("step broke"));
}

TEST_F(SequenceTest, InvokeRepeatingKeepsItsScheduleAndEndsWhenStopped) {
    std::vector<std::int64_t> frames;
    auto id = host->InvokeRepeating([&] { frames.push_back(platform::Time::frameCount()); }, 0.5f, 0.25f);
    step(75);
    // The first call is due after 0.5 seconds, frame 30, and then one comes every 0.25 seconds, or
    // 15 frames.
    EXPECT_THAT(frames, testing::ElementsAre(30, 45, 60, 75));
    // The id of a repeating invoke is accepted here like that of a sequence. Left running, it
    // would have called again within the next 30 frames.
    host->StopCoroutine(id);
    step(30);
    EXPECT_EQ(frames.size(), 4u);
}

TEST_F(SequenceTest, InvokeRepeatingGoesOnAfterAThrowingCall) {
    int calls = 0;
    host->InvokeRepeating(
        [&] {
            if (++calls == 1) throw std::runtime_error("first call broke");
        },
        0.0f, 0.1f);
    // A tenth of a second is 6 frames, so 11 frames have room for a second call but not for a
    // third.
    step(11);
    EXPECT_EQ(calls, 2);  // frames 1 and 6
    EXPECT_TRUE(log.hasError("first call broke"));
}

TEST_F(SequenceTest, InvokeRepeatingGoesOnWhileHiddenAndEndsWithTheComponent) {
    int calls = 0, steps = 0;
    auto seq = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(seq());
    host->InvokeRepeating([&] { ++calls; }, 0.0f, 0.5f);
    step();
    find("Parent").SetActive(false);
    step(30);
    EXPECT_EQ(calls, 2);  // frames 1 and 31
    EXPECT_EQ(steps, 2);  // the sequence ended when the object was hidden
    // Shown again first, so that it is the destroy that ends the invoke. The 60 frames after it
    // would otherwise bring more calls.
    find("Parent").SetActive(true);
    GameObject::destroy(find("Child"));
    step(60);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(engine.scheduler().running(), 0u);
}

TEST_F(SequenceTest, CancelInvokeLeavesSequencesAndStopAllCoroutinesLeavesInvokes) {
    int calls = 0, steps = 0;
    auto seq = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    };
    host->StartCoroutine(seq());
    // An interval of one frame, so calls match frames: 2 before the sequences are stopped, 4 after
    // two more frames, while steps stay at 3.
    host->InvokeRepeating([&] { ++calls; }, 0.0f, 1.0f / 60);
    step(2);
    host->StopAllCoroutines();
    step(2);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(calls, 4);
    host->CancelInvoke();
    step(2);
    EXPECT_EQ(calls, 4);
}

TEST_F(SequenceTest, InvokeCallsOnce) {
    int calls = 0;
    host->Invoke([&] { ++calls; }, 0.25f);
    // A quarter second is 15 frames, so this stops one frame short. The 30 frames that follow
    // would expose a second call.
    step(14);
    EXPECT_EQ(calls, 0);
    step(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, ManySequencesRunTogether) {
    int done = 0;
    auto seq = [&](int frames) -> Routine {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        ++done;
    };
    // Odd numbers go to host and even ones to other. Of the 200, the 20 multiples of ten wait 0
    // frames and finish inside StartCoroutine; the rest wait 1 to 9 frames, so 10 frames finish
    // them all.
    for (int i = 1; i <= 200; ++i) (i % 2 ? host : other)->StartCoroutine(seq(i % 10));
    EXPECT_EQ(engine.scheduler().running(), 180u);  // those of 0 frames are over at once
    step(10);
    EXPECT_EQ(done, 200);
    EXPECT_EQ(engine.scheduler().running(), 0u);
}

}  // namespace
}  // namespace enginetest
