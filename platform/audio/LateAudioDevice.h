#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace platform {

// A sound device opened only when open() is called, so that a start-up can
// show its first picture before the sound output is set up. Until then a
// looping play (the music) is kept and starts at the open, with the volume
// last set for it; a one-shot sound is skipped, as a device still making its
// clips skips it. Clips expected or added before the open are handed over.
class LateAudioDevice final : public AudioDevice {
public:
    using Opener = std::function<std::unique_ptr<AudioDevice>()>;
    explicit LateAudioDevice(Opener opener);

    // Opens the device (once; a null one is silent) and hands it what was kept.
    void open();
    bool opened() const { return device_ != nullptr; }

    VoiceId play(const std::string& clip, float volume, float pitch, bool loop) override;
    void stop(VoiceId voice) override;
    bool isPlaying(VoiceId voice) const override;
    void setVolume(VoiceId voice, float volume) override;
    void expectClip(const std::string& clip) override;
    void addClip(const std::string& clip, PcmClip samples) override;

private:
    struct KeptLoop {
        std::string clip;
        float volume, pitch;
    };
    Opener opener_;
    std::unique_ptr<AudioDevice> device_;
    // Loops asked for before the open get ids of their own, far above the
    // device's, and keep them after it; every other play has the device's id.
    static constexpr VoiceId kFirstKept = VoiceId(1) << 62;
    VoiceId next_ = kFirstKept;
    std::map<VoiceId, KeptLoop> kept_;
    std::map<VoiceId, VoiceId> started_;  // a kept loop's id, the device's for it
    std::vector<std::string> expected_;
    std::map<std::string, PcmClip> clips_;
};

}  // namespace platform
