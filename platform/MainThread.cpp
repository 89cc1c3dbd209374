#include "platform/MainThread.h"

#include "platform/Engine.h"

namespace platform {

void MainThreadQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(fn));
}

void MainThreadQueue::drain() {
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        running_.swap(pending_);
    }
    for (auto& fn : running_) Engine::guard("posted callback", fn);
    running_.clear();
}

}  // namespace platform
