/*
 * Opens the SDL sound device with the game's clip maker, falling back to a silent device so the
 * caller gets a device either way.
 */
#include "app/GameSound.h"

#include "content/art/MusicWorker.h"
#include "content/art/SoundClips.h"
#include "platform/audio/SdlAudioDevice.h"

namespace cardova::app {

std::unique_ptr<platform::AudioDevice> openGameSound(bool& withMusic) {
    if (auto device = platform::SdlAudioDevice::open(platform::SdlAudioDevice::ClipMaker(content::art::synthesizeGameSounds))) {
        // Announces the music clip before the device is handed out, as its sound arrives later.
        device->expectClip(content::art::MusicWorker::kClip);
        withMusic = true;
        return device;
    }
    withMusic = false;
    return std::make_unique<platform::SilentAudioDevice>();
}

}  // namespace cardova::app
