#pragma once
#include <SDL_mixer.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

// Plays named clips through SDL_mixer, one mixer channel per voice. Pitch is
// made by resampling the clip once per pitch asked for.
class SdlAudioDevice final : public AudioDevice {
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 16;

    using Clips = std::map<std::string, PcmClip>;
    using ClipMaker = std::function<Clips()>;

    // Opens the sound output; null (with the reason logged) when there is none.
    static std::unique_ptr<SdlAudioDevice> open(Clips clips);
    // Opens the output at once and makes the clips on a worker thread, off the
    // start-up's path. A loop asked for before the clips are made starts when
    // they arrive; a one-shot sound asked for before then is skipped.
    static std::unique_ptr<SdlAudioDevice> open(ClipMaker make);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void expectClip(const std::string& clip) override;
    void addClip(const std::string& clip, PcmClip samples) override;
    // Whether the clips are there (always, when they were given to open).
    bool clipsReady();

private:
    SdlAudioDevice() = default;
    static std::unique_ptr<SdlAudioDevice> openOutput();
    // Clips made on the worker wait here for the main thread.
    struct Inbox {
        std::mutex mutex;
        std::optional<Clips> clips;
        std::function<void()> arrived;  // the device's adopt(), cleared when it goes
    };
    // A loop asked for before its clip was made.
    struct Waiting {
        VoiceId id;
        std::string clip;
        float volume, pitch;
    };
    void adopt();
    // A clip announced by expectClip that has not arrived yet.
    bool isExpected(const std::string& clip) const;
    // Starts the waiting loops whose clips are there.
    void startWaiting();
    int start(VoiceId id, const std::string& clip, float volume, float pitch, bool loop);
    struct ChunkFree {
        void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
    };
    // A chunk plays straight from its samples: the clip's own at its pitch,
    // a resampled copy kept beside it at any other.
    struct Playable {
        std::vector<std::int16_t> samples;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };
    Playable* playable(const std::string& clip, float pitch);
    int channelOf(VoiceId voice) const;

    Clips clips_;
    bool ready_ = true;
    std::shared_ptr<Inbox> inbox_;
    std::thread maker_;
    std::vector<Waiting> waiting_;
    std::vector<std::string> expected_;  // clips made later (the music), whose loops wait for them
    std::map<std::pair<std::string, int>, std::unique_ptr<Playable>> playables_;  // by clip and pitch in percent
    std::vector<VoiceId> owner_ = std::vector<VoiceId>(kChannels, 0);
    std::vector<std::string> reported_;
    VoiceId next_ = 1;
    bool open_ = false;
};

}  // namespace platform
