#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioDevice.h"

namespace platform {

// A sound source on a scene object: one clip with its volume, pitch and loop
// flag. A disabled source plays nothing.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;

    void Play();
    void Stop();
    bool isPlaying() const;
    void OnDisable() override { Stop(); }

private:
    VoiceId voice_ = 0;
};

}  // namespace platform
