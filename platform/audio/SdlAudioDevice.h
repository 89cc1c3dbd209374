#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

// Plays named clips through SDL_mixer, one mixer channel per voice. Pitch is
// made by resampling the clip once per pitch asked for.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 16;

    // Opens the sound output; null (with the reason logged) when there is none.
    static std::unique_ptr<SdlAudioDevice> open(std::map<std::string, PcmClip> clips);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void expectClip(const std::string& clip) override;
    void addClip(const std::string& clip, PcmClip samples) override;

private:
    SdlAudioDevice() = default;
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    // A chunk plays straight from its samples, so they live beside it.
    struct Playable {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    Playable* playable(const std::string& clip, float pitch);
    int channelOf(VoiceId voice) const;
    // Starts the playable on a free channel as `id`; false when every channel is busy.
    bool start(VoiceId id, Playable& p, float volume, bool loop);

    // A looping play asked for before its clip was made.
    struct Waiting {
        VoiceId id;
        std::string clip;
        float volume, pitch;
    };
    std::vector<std::string> expected_;
    std::vector<Waiting> waiting_;

    std::map<std::string, PcmClip> clips_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Playable>> playables_;  // by clip and pitch in percent
    std::vector<VoiceId> owner_ = std::vector<VoiceId>(kChannels, 0);
    std::vector<std::string> reported_;
    VoiceId next_ = 1;
    bool open_ = false;
};

}  // namespace platform
