/*
 * Passes a stop request to a worker through state shared by source and tokens, and wakes a
 * sleeping worker early.
 */
#include "platform/WorkerThread.h"

namespace platform {

bool StopToken::stop_requested() const {
    if (!state_) return false;
    std::lock_guard lock(state_->m);
    return state_->stop;
}

bool StopToken::sleepFor(std::chrono::milliseconds time) const {
    if (!state_) {
        std::this_thread::sleep_for(time);
        return false;
    }
    std::unique_lock lock(state_->m);
    return state_->cv.wait_for(lock, time, [this] { return state_->stop; });
}

void StopSource::request_stop() {
    {
        // Set under the lock, so a sleeper cannot check the flag, miss the notification and then
        // wait.
        std::lock_guard lock(state_->m);
        state_->stop = true;
    }
    state_->cv.notify_all();
}

void WorkerThread::stop() {
    stop_.request_stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace platform
