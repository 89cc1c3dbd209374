#include "content/art/MusicWorker.h"

#include <memory>

#include "content/art/LoungeMusic.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace cardova::content::art {

MusicWorker::MusicWorker()
    : thread_([](const platform::StopToken& stop) {
          // The splash runs two seconds before anything plays the music: let the
          // start of the game have the machine first.
          if (stop.sleepFor(kHoldOff)) return;
          auto clip = std::make_shared<platform::PcmClip>(composeLoungeMusic(stop));
          if (stop.stop_requested()) return;
          const bool posted = platform::postToMainThread([clip] {
              platform::Engine::get().audio().addClip(kClip, std::move(*clip));
          });
          if (!posted) platform::Log::warning("sound: the music was made after the game stopped");
      }) {}

MusicWorker::~MusicWorker() {
    thread_.stop();
}

}  // namespace cardova::content::art
