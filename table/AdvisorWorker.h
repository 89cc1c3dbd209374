#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "table/Advisor.h"

namespace cardova {

// Works out advice on a thread of its own, one position at a time, and hands
// each answer back on the main loop, so no frame waits for a split's odds.
// The thread starts with the first question; the destructor waits for the
// position in hand (a split takes up to some 100 milliseconds) and drops the rest.
class AdvisorWorker {
public:
    // Runs on the main loop; empty advice for a position the advisor refused.
    using Answer = std::function<void(std::optional<Advice>)>;

    // The table's hint and its hand history ask about the same positions: one
    // worker answers both, from one set of worked-out odds. It lives while
    // anyone holds it. Main loop only.
    static std::shared_ptr<AdvisorWorker> shared();

    AdvisorWorker() = default;
    ~AdvisorWorker();
    AdvisorWorker(const AdvisorWorker&) = delete;
    AdvisorWorker& operator=(const AdvisorWorker&) = delete;

    // Urgent questions (a hint the player waits for) go before the others.
    // At most kMaxWaiting others wait: past that the oldest is dropped
    // unanswered (a rating of a hand long gone), so a worker that falls
    // behind never holds more than that.
    void ask(TableView view, MoveSet allowed, Answer answer, bool urgent);

    static constexpr std::size_t kMaxWaiting = 64;

private:
    struct Job {
        TableView view;
        MoveSet allowed;
        Answer answer;
        bool urgent = false;
    };
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace cardova
