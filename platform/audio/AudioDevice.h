#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace platform {

using VoiceId = std::uint64_t;

// A clip as samples: 16-bit, interleaved stereo, at the device's rate (44100 Hz).
struct PcmClip {
    std::vector<std::int16_t> samples;
};

// Plays named clips. The desktop device mixes through SDL_mixer; without an
// audio device (or in tests) the silent one keeps a record of what was played.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual VoiceId play(const std::string& clip, float volume, float pitch, bool loop) = 0;
    virtual void stop(VoiceId voice) = 0;
    virtual bool isPlaying(VoiceId voice) const = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
    // A clip still being made (the music, on a worker): a looping play of it
    // waits for it instead of being dropped. Devices that play nothing ignore both.
    virtual void expectClip(const std::string&) {}
    // The clip has arrived; a waiting play of it starts now. Main thread only.
    virtual void addClip(const std::string&, PcmClip) {}
};

class SilentAudioDevice final : public AudioDevice {
public:
    struct Played {
        std::string clip;
        bool loop;
    };
    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId, float) override {}
    // The newest kKeptPlays plays, oldest first: a long headless run keeps no more.
    const std::deque<Played>& played() const { return played_; }
    static constexpr std::size_t kKeptPlays = 1000;

private:
    std::deque<Played> played_;
    std::vector<VoiceId> looping_;
    VoiceId next_ = 1;
};

}  // namespace platform
