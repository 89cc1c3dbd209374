/*
 * Stands in for an audio device that is opened later. Until open, looping plays, expected clips
 * and clip samples are kept, and one-shots are dropped. open hands what was kept to the real
 * device, or to a silent one if none comes, and new plays then go straight through. Ids given out
 * earlier keep working, since started_ maps them to the device's voices.
 */
#include "platform/audio/LateAudioDevice.h"

namespace platform {

LateAudioDevice::LateAudioDevice(Opener opener) : opener_(std::move(opener)) {}

void LateAudioDevice::open() {
    if (device_) return;
    device_ = opener_ ? opener_() : nullptr;
    if (!device_) device_ = std::make_unique<SilentAudioDevice>();
    opener_ = nullptr;
    // Clips are announced and delivered before the kept loops start, so a loop can find its clip
    // or wait for it.
    for (const std::string& clip : expected_) device_->expectClip(clip);
    expected_.clear();
    for (auto& [name, clip] : clips_) device_->addClip(name, std::move(clip));
    clips_.clear();
    for (const auto& [id, loop] : kept_) started_[id] = device_->play(loop.clip, loop.volume, loop.pitch, true);
    kept_.clear();
}

VoiceId LateAudioDevice::play(const std::string& clip, float volume, float pitch, bool loop) {
    if (device_) return device_->play(clip, volume, pitch, loop);
    if (!loop) return 0;  // skipped: no voice plays it
    const VoiceId id = next_++;
    kept_[id] = {clip, volume, pitch};
    return id;
}

void LateAudioDevice::stop(VoiceId voice) {
    // A loop stopped before open is forgotten and never starts.
    if (kept_.erase(voice)) return;
    if (!device_) return;
    if (auto it = started_.find(voice); it != started_.end()) {
        device_->stop(it->second);
        started_.erase(it);
        return;
    }
    device_->stop(voice);
}

bool LateAudioDevice::isPlaying(VoiceId voice) const {
    if (kept_.count(voice)) return true;
    if (!device_) return false;
    auto it = started_.find(voice);
    return device_->isPlaying(it != started_.end() ? it->second : voice);
}

void LateAudioDevice::setVolume(VoiceId voice, float volume) {
    if (auto kept = kept_.find(voice); kept != kept_.end()) {
        // Stored for open, which starts the loop at the newest volume.
        kept->second.volume = volume;
        return;
    }
    if (!device_) return;
    auto it = started_.find(voice);
    device_->setVolume(it != started_.end() ? it->second : voice, volume);
}

void LateAudioDevice::expectClip(const std::string& clip) {
    if (device_)
        device_->expectClip(clip);
    else
        expected_.push_back(clip);
}

void LateAudioDevice::addClip(const std::string& clip, PcmClip samples) {
    if (device_)
        device_->addClip(clip, std::move(samples));
    else
        clips_.insert_or_assign(clip, std::move(samples));
}

}  // namespace platform
