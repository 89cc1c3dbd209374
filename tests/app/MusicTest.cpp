/*
 * Measures the composed lounge music as a signal and checks how clips reach the audio device. The
 * clip is reduced to one channel of doubles, from which loudness, pitch content and similarity
 * between stretches are computed. The device tests run on SDL's dummy driver and cover a loop
 * requested before its clip exists, first with a hand-made clip and then with the one MusicWorker
 * supplies while the engine runs frames.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <set>
#include <thread>
#include <vector>

#include "content/art/LoungeMusic.h"
#include "content/art/MusicWorker.h"
#include "platform/Engine.h"
#include "platform/audio/SdlAudioDevice.h"

namespace {

constexpr int kRate = platform::SdlAudioDevice::kRate;

// Samples are interleaved left and right, so frame i has its left value at 2 * i; dividing by
// 32768 brings 16-bit values into the range -1 to just under 1.
std::vector<double> leftChannel(const platform::PcmClip& clip) {
    std::vector<double> out(clip.samples.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = clip.samples[2 * i] / 32768.0;
    return out;
}

// Energy at one frequency over a stretch of samples (Goertzel).
double energyAt(const std::vector<double>& x, std::size_t from, std::size_t count, double freq) {
    const double k = 2 * std::cos(2 * std::numbers::pi * freq / kRate);
    double s1 = 0, s2 = 0;
    // A stretch that runs past the end is cut short, which also lowers its energy; compare
    // stretches of equal length.
    for (std::size_t i = from; i < from + count && i < x.size(); ++i) {
        const double s0 = x[i] + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

// The loudest of the twelve pitch classes in a stretch, summed over four octaves.
int strongestPitchClass(const std::vector<double>& x, std::size_t from, std::size_t count) {
    int best = 0;
    double bestEnergy = -1;
    for (int pc = 0; pc < 12; ++pc) {
        double e = 0;
        // MIDI note 69 is A at 440 Hz and 12 notes make an octave. For pc = 9 the notes are 57,
        // 69, 81 and 93, or 220, 440, 880 and 1760 Hz.
        for (int midi = 48 + pc; midi < 96; midi += 12) e += energyAt(x, from, count, 440.0 * std::pow(2.0, (midi - 69) / 12.0));
        if (e > bestEnergy) {
            bestEnergy = e;
            best = pc;
        }
    }
    return best;
}

// Gives 1 for two stretches of the same shape whatever their volume, and values near 0 for
// unrelated ones. Both stretches must lie inside x, and neither may be silent, or the division is
// 0 / 0.
double correlation(const std::vector<double>& x, std::size_t a, std::size_t b, std::size_t count) {
    double ab = 0, aa = 0, bb = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ab += x[a + i] * x[b + i];
        aa += x[a + i] * x[a + i];
        bb += x[b + i] * x[b + i];
    }
    return ab / std::sqrt(aa * bb);
}

TEST(GameMusic, AtLeastThirtySecondsOfMovingHarmonyThatLoopsWithoutASeam) {
    const platform::PcmClip clip = cardova::content::art::composeLoungeMusic();
    const std::vector<double> x = leftChannel(clip);
    const double seconds = static_cast<double>(x.size()) / kRate;
    EXPECT_GE(seconds, 30.0);
    EXPECT_NEAR(seconds, cardova::content::art::loungeMusicSeconds(), 0.01);

    // Never silent: every second has a level a listener hears.
    for (std::size_t s = 0; s + 1 <= static_cast<std::size_t>(seconds); ++s) {
        double sum = 0;
        for (std::size_t i = s * kRate; i < (s + 1) * kRate; ++i) sum += x[i] * x[i];
        EXPECT_GT(std::sqrt(sum / kRate), 0.02) << "second " << s;
    }

    // Not one tone: the strongest pitch class moves with the chords, bar by bar.
    const std::size_t bar = static_cast<std::size_t>(x.size() / 16);
    std::set<int> strongest;
    // Only the first half of a bar is measured; the set keeps distinct pitch classes, so a held
    // single tone would leave one entry.
    for (std::size_t b = 0; b < 16; ++b) strongest.insert(strongestPitchClass(x, b * bar, bar / 2));
    EXPECT_GE(strongest.size(), 4u);

    // The second half is new music, not the first eight bars again.
    for (std::size_t b = 0; b < 8; ++b) EXPECT_LT(correlation(x, b * bar, (b + 8) * bar, bar), 0.9) << "bar " << b;

    // The end runs into the start: no jump there bigger than the music makes itself.
    double biggestStep = 0;
    // The largest step between neighbouring samples is the yardstick for the seam, where a looping
    // player goes from the last sample straight to the first.
    for (std::size_t i = 1; i < x.size(); ++i) biggestStep = std::max(biggestStep, std::fabs(x[i] - x[i - 1]));
    EXPECT_LE(std::fabs(x.front() - x.back()), biggestStep);
}

// The stop is requested before composing begins, so the token is already set on entry and the clip
// has to come back empty.
TEST(GameMusic, StoppingTheWorkGivesNothing) {
    platform::StopSource stop;
    stop.request_stop();
    EXPECT_TRUE(cardova::content::art::composeLoungeMusic(stop.get_token()).samples.empty());
}

// The driver is chosen through the environment before a test opens its device, so no sound
// hardware is needed.
class DummySound : public ::testing::Test {
protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }
};

TEST_F(DummySound, ALoopAskedForBeforeItsClipIsMadeStartsWhenItArrives) {
    auto device = platform::SdlAudioDevice::open(platform::SdlAudioDevice::Clips{});
    ASSERT_TRUE(device);
    // Announcing the name is what lets a loop be held for a clip that has not been added yet.
    device->expectClip("Tune");
    platform::VoiceId waiting = device->play("Tune", 0.5f, 1.0f, true);
    platform::VoiceId cancelled = device->play("Tune", 0.5f, 1.0f, true);
    EXPECT_NE(waiting, 0u);
    EXPECT_TRUE(device->isPlaying(waiting));
    EXPECT_EQ(device->play("Tune", 1.0f, 1.0f, false), 0u);  // a one-shot is not held back
    device->stop(cancelled);
    EXPECT_FALSE(device->isPlaying(cancelled));

    platform::PcmClip tune;
    // Two channels share the buffer, so kRate * 2 values make one second of sound.
    tune.samples.assign(kRate * 2, 500);
    device->addClip("Tune", std::move(tune));
    EXPECT_TRUE(device->isPlaying(waiting));
    EXPECT_FALSE(device->isPlaying(cancelled));
    EXPECT_NE(device->play("Tune", 1.0f, 1.0f, false), 0u);
    device->stop(waiting);
    EXPECT_FALSE(device->isPlaying(waiting));
    device.reset();
}

TEST_F(DummySound, TheWorkerHandsTheMusicToTheRunningGame) {
    auto device = platform::SdlAudioDevice::open(platform::SdlAudioDevice::Clips{});
    ASSERT_TRUE(device);
    device->expectClip(cardova::content::art::MusicWorker::kClip);
    platform::Services services;
    services.audio = std::move(device);
    platform::Engine engine(std::move(services));
    platform::AudioDevice& audio = engine.audio();
    const platform::VoiceId music = audio.play("GameMusic", 0.5f, 1.0f, true);
    ASSERT_NE(music, 0u);

    // Declared after the engine, so it is destroyed first, while the engine and its audio device
    // still exist.
    cardova::content::art::MusicWorker worker;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool arrived = false;
    // The probe is a one-shot at volume 0: it gives 0 until the clip is there. The deadline turns
    // a clip that does not arrive into a failed expectation instead of an endless loop.
    while (!arrived && std::chrono::steady_clock::now() < deadline) {
        engine.frame(1.0f / 60);
        arrived = audio.play("GameMusic", 0.0f, 1.0f, false) != 0;  // one-shots play only a clip that is there
        if (!arrived) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(arrived);
    EXPECT_TRUE(audio.isPlaying(music));
}

}  // namespace
