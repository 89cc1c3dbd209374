#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/WorkerThread.h"

namespace {

using namespace std::chrono_literals;

TEST(WorkerThread, StoppingWakesAWorkerThatSleepsAndWaitsForItsEnd) {
    std::atomic<int> state{0};  // 1 asleep, 2 woken by the stop, 3 slept it out
    {
        platform::WorkerThread worker([&](const platform::StopToken& stop) {
            state = 1;
            state = stop.sleepFor(1h) ? 2 : 3;
        });
        while (state == 0) std::this_thread::yield();
    }  // destroyed: asked to stop, joined
    EXPECT_EQ(state, 2);
}

TEST(WorkerThread, ATokenSeesItsSourceStop) {
    platform::StopSource source;
    const platform::StopToken token = source.get_token();
    EXPECT_FALSE(token.stop_requested());
    EXPECT_FALSE(token.sleepFor(0ms));
    source.request_stop();
    EXPECT_TRUE(token.stop_requested());
    EXPECT_TRUE(token.sleepFor(1h));

    const platform::StopToken never;  // owned by no one: never stopped
    EXPECT_FALSE(never.stop_requested());
    EXPECT_FALSE(never.sleepFor(1ms));
}

}  // namespace
