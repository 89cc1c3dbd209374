/*
 * Collects events in one list and runs them from another, so an event that posts does not alter
 * the list being walked.
 */
#include "platform/InputQueue.h"

namespace platform {

void InputQueue::post(std::function<void()> event) { pending_.push_back(std::move(event)); }

void InputQueue::deliver(const std::function<void(const std::function<void()>&)>& run) {
    if (pending_.empty()) return;
    delivering_.swap(pending_);
    for (const auto& event : delivering_) run(event);
    delivering_.clear();
}

}  // namespace platform
