#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "table/Advisor.h"

namespace cardova {

// Works out advice on a thread of its own, one position at a time, and hands
// each answer back on the main loop, so no frame waits for a split's odds.
// The thread starts with the first question; the destructor waits for the
// position in hand (a split takes a few hundred milliseconds) and drops the rest.
class AdvisorWorker {
public:
    // Runs on the main loop; empty advice for a position the advisor refused.
    using Answer = std::function<void(std::optional<Advice>)>;

    AdvisorWorker() = default;
    ~AdvisorWorker();
    AdvisorWorker(const AdvisorWorker&) = delete;
    AdvisorWorker& operator=(const AdvisorWorker&) = delete;

    // Urgent questions (a hint the player waits for) go before the others.
    void ask(TableView view, MoveSet allowed, Answer answer, bool urgent);
    // Questions not yet started, plus the one in hand.
    std::size_t waiting() const;

private:
    struct Job {
        TableView view;
        MoveSet allowed;
        Answer answer;
    };
    void run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace cardova
