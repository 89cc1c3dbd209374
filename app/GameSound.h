#pragma once
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace cardova::app {

// The game's sound device: SDL's output with the game's clips, made on a
// worker so the start does not wait for them, and the music expected later
// (content::art::MusicWorker makes it once the engine runs; withMusic says
// whether to start one). Silent when there is no sound device.
std::unique_ptr<platform::AudioDevice> openGameSound(bool& withMusic);

}  // namespace cardova::app
