/*
 * Checks that callbacks posted to the main thread run at the next frame, ahead of the updates, and
 * that a post is refused with false once the engine is gone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "platform/MainThread.h"

namespace enginetest {
namespace {

class MainThreadTest : public EngineTest {};

TEST_F(MainThreadTest, CallbacksFromAWorkerRunInOrderAtTheStartOfTheNextFrame) {
    build([&](platform::Scene&) { platform::GameObject::create("A").add<Probe>(journal, "a"); });
    step();
    journal->take();
    // Each callback copies i, since it runs long after the loop has moved on.
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(platform::postToMainThread([&, i] { journal->entries.push_back("posted " + std::to_string(i)); }));
    });
    // Joining first makes sure all three posts are queued before the journal is read and the frame
    // runs.
    worker.join();
    EXPECT_TRUE(journal->entries.empty());
    step();
    EXPECT_THAT(journal->take(), testing::ElementsAre("posted 0", "posted 1", "posted 2", "a.Update"));
}

TEST_F(MainThreadTest, CallbackPostedWhileDrainingWaitsForTheFrameAfter) {
    int runs = 0;
    platform::postToMainThread([&] {
        ++runs;
        platform::postToMainThread([&] { ++runs; });
    });
    step();
    EXPECT_EQ(runs, 1);
    step();
    EXPECT_EQ(runs, 2);
}

TEST(MainThreadWithoutEngine, LateAnswerAfterShutdownIsDropped) {
    { platform::Engine engine; }
    bool ran = false;
    EXPECT_FALSE(platform::postToMainThread([&] { ran = true; }));
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace enginetest
