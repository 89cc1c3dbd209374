#pragma once
#include <chrono>

#include "platform/WorkerThread.h"

namespace cardova::content::art {

// Makes "GameMusic" on a thread of its own, so the start of the game does not
// wait for it, and hands it to the running engine's sound device on the main
// thread. Until then a play of the music waits for it (the device was told to
// expect it). Make one after the engine exists; destroying it stops the work.
class MusicWorker {
public:
    static constexpr const char* kClip = "GameMusic";
    // How long the worker leaves the start-up alone before it begins (about a quarter second's work).
    static constexpr std::chrono::milliseconds kHoldOff{300};

    MusicWorker();
    ~MusicWorker();
    MusicWorker(const MusicWorker&) = delete;
    MusicWorker& operator=(const MusicWorker&) = delete;

private:
    platform::WorkerThread thread_;
};

}  // namespace cardova::content::art
