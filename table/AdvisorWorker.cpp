/*
 * A background thread takes positions from a queue guarded by mutex_, values them with one
 * MoveAdvisor and posts the answers to the main thread. ask() fills the queue and run() empties it
 * from the front; the destructor sets stop_ under the same lock, then joins.
 */
#include "table/AdvisorWorker.h"

#include <algorithm>

#include "platform/MainThread.h"

namespace cardova {

AdvisorWorker::~AdvisorWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    // Without an earlier ask() there is no thread to join.
    if (thread_.joinable()) thread_.join();
}

void AdvisorWorker::ask(TableView view, MoveSet allowed, Answer answer, bool urgent) {
    {
        std::lock_guard lock(mutex_);
        Job job{std::move(view), allowed, std::move(answer), urgent};
        if (urgent) {
            jobs_.push_front(std::move(job));
        } else {
            const auto waiting = std::count_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.urgent; });
            // Jobs that are not urgent join at the back only, so the first one found from the
            // front is the oldest; urgent jobs are neither counted nor dropped.
            if (static_cast<std::size_t>(waiting) >= kMaxWaiting)
                jobs_.erase(std::find_if(jobs_.begin(), jobs_.end(), [](const Job& j) { return !j.urgent; }));
            jobs_.push_back(std::move(job));
        }
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    wake_.notify_one();
}

std::shared_ptr<AdvisorWorker> AdvisorWorker::shared() {
    // Weak, so that this static does not itself keep the thread alive.
    static std::weak_ptr<AdvisorWorker> current;
    std::shared_ptr<AdvisorWorker> worker = current.lock();
    if (!worker) {
        worker = std::make_shared<AdvisorWorker>();
        current = worker;
    }
    return worker;
}

void AdvisorWorker::run() {
    // Kept for the thread's life: later positions of a hand reuse its odds.
    MoveAdvisor advisor;
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked while the position is valued, so ask() does not block for that long.
        lock.unlock();
        std::optional<Advice> advice = advisor.advise(job.view, job.allowed);
        // With no engine running the answer has nowhere to go and is dropped.
        platform::postToMainThread(
            [answer = std::move(job.answer), advice = std::move(advice)]() mutable { answer(std::move(advice)); });
        lock.lock();
    }
}

}  // namespace cardova
