#include "content/art/MusicWorker.h"

#include <condition_variable>
#include <memory>
#include <mutex>

#include "content/art/LoungeMusic.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/MainThread.h"

namespace cardova::content::art {

MusicWorker::MusicWorker()
    : thread_([](std::stop_token stop) {
          // The splash runs two seconds before anything plays the music: let the
          // start of the game have the machine first.
          std::mutex m;
          std::unique_lock lock(m);
          std::condition_variable_any().wait_for(lock, stop, kHoldOff, [] { return false; });
          if (stop.stop_requested()) return;
          auto clip = std::make_shared<platform::PcmClip>(composeLoungeMusic(stop));
          if (stop.stop_requested()) return;
          const bool posted = platform::postToMainThread([clip] {
              platform::Engine::get().audio().addClip(kClip, std::move(*clip));
          });
          if (!posted) platform::Log::warning("sound: the music was made after the game stopped");
      }) {}

MusicWorker::~MusicWorker() {
    thread_.request_stop();  // the jthread joins as it goes
}

}  // namespace cardova::content::art
