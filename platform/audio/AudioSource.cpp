/*
 * Plays a source's clip through the engine's audio device and remembers the voice; 0 means there
 * is none to stop.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"

namespace platform {

void AudioSource::Play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    AudioDevice& device = Engine::get().audio();
    // Ends the previous voice first, so replaying does not overlap it.
    if (voice_) device.stop(voice_);
    voice_ = device.play(clip, volume, pitch, loop);
}

void AudioSource::Stop() {
    if (!voice_ || !Engine::exists()) return;
    Engine::get().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Engine::get().audio().isPlaying(voice_); }

}  // namespace platform
