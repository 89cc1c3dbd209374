#include "platform/audio/AudioDevice.h"

#include <algorithm>

namespace platform {

VoiceId SilentAudioDevice::play(const std::string& clip, float, float, bool loop) {
    if (played_.size() == kKeptPlays) played_.pop_front();
    played_.push_back({clip, loop});
    VoiceId id = next_++;
    if (loop) looping_.push_back(id);
    return id;
}

void SilentAudioDevice::stop(VoiceId voice) {
    looping_.erase(std::remove(looping_.begin(), looping_.end(), voice), looping_.end());
}

// A one-shot clip is over at once; a looping one plays until stopped.
bool SilentAudioDevice::isPlaying(VoiceId voice) const {
    return std::find(looping_.begin(), looping_.end(), voice) != looping_.end();
}

}  // namespace platform
