// What a long headless run keeps stays bounded: the silent device's record of
// clips, and the advisor's queue of ratings when it falls behind the table.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/audio/AudioDevice.h"
#include "table/AdvisorWorker.h"

namespace cardova {
namespace {

TEST(LongRunMemory, TheSilentDeviceKeepsOnlyTheNewestPlays) {
    platform::SilentAudioDevice device;
    for (int i = 0; i < 5000; ++i) device.play("clip" + std::to_string(i), 1, 1, false);
    ASSERT_EQ(device.played().size(), platform::SilentAudioDevice::kKeptPlays);
    EXPECT_EQ(device.played().front().clip, "clip" + std::to_string(5000 - platform::SilentAudioDevice::kKeptPlays));
    EXPECT_EQ(device.played().back().clip, "clip4999");
}

class AdvisorQueue : public enginetest::EngineTest {};

TEST_F(AdvisorQueue, RatingsPastTheBoundAreDroppedOldestFirstAndAHintIsNeverDropped) {
    AdvisorWorker worker;
    // A split against an ace keeps the worker busy while the table asks on.
    TableView slow;
    slow.dealerUp = CardName::ACE;
    slow.hand = {CardName::TWO, CardName::TWO};
    bool hintAnswered = false;
    worker.ask(slow, movesAllowedBy(slow), [&](std::optional<Advice>) { hintAnswered = true; }, true);

    const int asked = 200;
    std::vector<bool> answered(asked, false);
    const CardName ups[] = {CardName::TWO, CardName::THREE, CardName::FOUR, CardName::FIVE, CardName::SIX};
    for (int i = 0; i < asked; ++i) {
        TableView v;
        v.dealerUp = ups[i % 5];
        v.hand = {CardName::TEN, i % 2 ? CardName::SIX : CardName::SEVEN};
        worker.ask(v, movesAllowedBy(v), [&answered, i](std::optional<Advice>) { answered[i] = true; }, false);
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!(hintAnswered && answered[asked - 1]) && std::chrono::steady_clock::now() < giveUp) {
        step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    step(2);
    ASSERT_TRUE(hintAnswered);
    EXPECT_TRUE(answered[asked - 1]) << "the newest rating is kept";
    EXPECT_FALSE(answered[0]) << "the oldest rating was dropped";
    int kept = 0;
    for (bool a : answered) kept += a ? 1 : 0;
    EXPECT_LE(kept, static_cast<int>(AdvisorWorker::kMaxWaiting) + 1);
}

}  // namespace
}  // namespace cardova
