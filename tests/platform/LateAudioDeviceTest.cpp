/*
 * Drives a platform::LateAudioDevice through the time before, at and after open() and checks what
 * gets through to the device behind it. The factory given to it builds a RecordingDevice, which
 * writes the calls it receives into a Heard log; the log lives outside that device, so a test can
 * still read it once the late device owns the recorder. Tests compare the log, the number of
 * factory calls and the answers of isPlaying().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/LateAudioDevice.h"

namespace {

using platform::VoiceId;

// What reached the real device, in order.
struct Heard {
    std::vector<std::string> events;
    std::map<VoiceId, float> volume;
    std::vector<VoiceId> playing;
};

// Hands out voice ids 1, 2, 3 and so on, which leaves 0 free to mean that nothing was started, as
// the tests expect of a skipped one-shot.
class RecordingDevice final : public platform::AudioDevice {
public:
    explicit RecordingDevice(Heard& heard) : heard_(heard) {}
    VoiceId play(const std::string& clip, float volume, float, bool loop) override {
        const VoiceId id = next_++;
        heard_.events.push_back("play " + clip + (loop ? " loop" : ""));
        heard_.volume[id] = volume;
        // A one-shot gets an id but is not listed as playing, so isPlaying() is false for it from
        // the start.
        if (loop) heard_.playing.push_back(id);
        return id;
    }
    void stop(VoiceId voice) override {
        heard_.events.push_back("stop " + std::to_string(voice));
        std::erase(heard_.playing, voice);
    }
    bool isPlaying(VoiceId voice) const override { return std::count(heard_.playing.begin(), heard_.playing.end(), voice) > 0; }
    void setVolume(VoiceId voice, float volume) override { heard_.volume[voice] = volume; }
    void expectClip(const std::string& clip) override { heard_.events.push_back("expect " + clip); }
    void addClip(const std::string& clip, platform::PcmClip samples) override {
        heard_.events.push_back("clip " + clip + " " + std::to_string(samples.samples.size()));
    }

private:
    Heard& heard_;
    VoiceId next_ = 1;
};

struct Late {
    // Declared before the device because members are destroyed in reverse order: the recorder
    // holds a reference to this log and must go first. The lambda below captures this, so a Late
    // must stay where it was built.
    Heard heard;
    int opens = 0;
    platform::LateAudioDevice device{[this] {
        ++opens;
        return std::make_unique<RecordingDevice>(heard);
    }};
};

TEST(LateAudioDevice, NothingReachesTheDeviceBeforeItOpens) {
    Late late;
    late.device.expectClip("GameMusic");
    const VoiceId music = late.device.play("GameMusic", 0.5f, 1.0f, true);
    EXPECT_EQ(late.device.play("Click", 1.0f, 1.0f, false), 0u) << "a one-shot before the open is skipped";
    late.device.addClip("GameMusic", platform::PcmClip{{1, 2, 3, 4}});
    // No device exists yet, so the late device has to answer for the kept loop by itself.
    EXPECT_TRUE(late.device.isPlaying(music));
    EXPECT_EQ(late.opens, 0);
    EXPECT_TRUE(late.heard.events.empty());
    EXPECT_FALSE(late.device.opened());
}

// What was asked before the open, and what the device hears at it.
TEST(LateAudioDevice, TheOpenHandsOverWhatWasKept) {
    struct Case {
        const char* what;
        void (*before)(platform::LateAudioDevice&);
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"a loop starts at the open", [](platform::LateAudioDevice& d) { d.play("GameMusic", 1, 1, true); },
         {"play GameMusic loop"}},
        {"a loop stopped before the open never plays",
         [](platform::LateAudioDevice& d) { d.stop(d.play("GameMusic", 1, 1, true)); }, {}},
        {"an expected clip, then one made, come before the loop that waits for them",
         [](platform::LateAudioDevice& d) {
             // The loop is asked for before its clip is added, yet the expected log has the clip
             // first: kept clips are handed over ahead of kept loops.
             d.expectClip("GameMusic");
             d.play("GameMusic", 1, 1, true);
             d.addClip("GameMusic", platform::PcmClip{{7, 7}});
         },
         {"expect GameMusic", "clip GameMusic 2", "play GameMusic loop"}},
        {"one-shots before the open are not played late",
         [](platform::LateAudioDevice& d) {
             d.play("Click", 1, 1, false);
             d.play("Deal", 1, 1, false);
         },
         {}},
    };
    for (const Case& c : cases) {
        Late late;
        c.before(late.device);
        late.device.open();
        late.device.open();  // a second open changes nothing
        EXPECT_EQ(late.opens, 1) << c.what;
        EXPECT_EQ(late.heard.events, c.heard) << c.what;
    }
}

TEST(LateAudioDevice, AKeptLoopIsTheSameVoiceAfterTheOpen) {
    Late late;
    const VoiceId music = late.device.play("GameMusic", 0.8f, 1.0f, true);
    late.device.setVolume(music, 0.25f);  // the music switched down before the open
    late.device.open();
    ASSERT_EQ(late.heard.playing.size(), 1u);
    // The recorder's own id for the loop is looked up here, since it need not equal the id the
    // caller got before the open.
    const VoiceId real = late.heard.playing[0];
    EXPECT_FLOAT_EQ(late.heard.volume[real], 0.25f);
    EXPECT_TRUE(late.device.isPlaying(music));
    late.device.setVolume(music, 0.5f);
    EXPECT_FLOAT_EQ(late.heard.volume[real], 0.5f);
    late.device.stop(music);
    EXPECT_FALSE(late.device.isPlaying(music));
    EXPECT_TRUE(late.heard.playing.empty());
}

TEST(LateAudioDevice, AfterTheOpenEverythingGoesStraightThrough) {
    Late late;
    late.device.open();
    const VoiceId click = late.device.play("Click", 1, 1, false);
    const VoiceId music = late.device.play("GameMusic", 1, 1, true);
    EXPECT_NE(click, 0u);
    EXPECT_TRUE(late.device.isPlaying(music));
    late.device.stop(music);
    // The recorder numbered the click 1 and the loop 2, so stopping the caller's music voice has
    // to arrive as voice 2.
    EXPECT_EQ(late.heard.events, (std::vector<std::string>{"play Click", "play GameMusic loop", "stop 2"}));
}

TEST(LateAudioDevice, NoDeviceToOpenPlaysSilently) {
    platform::LateAudioDevice device([] { return std::unique_ptr<platform::AudioDevice>(); });
    const VoiceId music = device.play("GameMusic", 1, 1, true);
    device.open();
    // The factory returned null, and the open still counts as done.
    EXPECT_TRUE(device.opened());
    EXPECT_TRUE(device.isPlaying(music)) << "the silent device keeps the loop going";
    device.stop(music);
    EXPECT_FALSE(device.isPlaying(music));
}

}  // namespace
