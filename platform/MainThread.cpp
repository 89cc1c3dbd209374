/*
 * Carries callbacks from other threads to the loop through a locked list; a second lock guards
 * which queue receives them.
 */
#include "platform/MainThread.h"

#include "platform/Engine.h"

namespace platform {
namespace {
std::mutex g_targetMutex;
MainThreadQueue* g_target = nullptr;
}  // namespace

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
    // Called with mutex_ held, so the wake-up function must not call back into this queue.
    if (wakeUp_) wakeUp_();
}

void MainThreadQueue::setWakeUp(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    wakeUp_ = std::move(fn);
}

std::size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    // Run outside the lock, so a callback may post; its post waits in pending_ for the next drain.
    for (auto& fn : running_) Engine::guard("posted callback", fn);
    running_.clear();
}

bool postToMainThread(std::function<void()> fn) {
    std::lock_guard lock(g_targetMutex);
    if (!g_target) return false;
    // g_targetMutex stays held through the post, so the target cannot be changed midway.
    g_target->post(std::move(fn));
    return true;
}

namespace detail {
void setMainThreadTarget(MainThreadQueue* queue) {
    std::lock_guard lock(g_targetMutex);
    g_target = queue;
}
}  // namespace detail

}  // namespace platform
