#pragma once
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

// A stop request shared between a worker and whoever owns it: what
// std::stop_source and std::stop_token do, which libc++ 13 lacks.
class StopToken {
public:
    StopToken() = default;  // never asked to stop
    bool stop_requested() const;
    // Sleeps for the time given or until a stop is asked for; true when asked.
    bool sleepFor(std::chrono::milliseconds time) const;

private:
    friend class StopSource;
    struct State {
        std::mutex m;
        std::condition_variable cv;
        bool stop = false;
    };
    explicit StopToken(std::shared_ptr<State> s) : state_(std::move(s)) {}
    std::shared_ptr<State> state_;
};

class StopSource {
public:
    StopSource() : state_(std::make_shared<StopToken::State>()) {}
    void request_stop();
    StopToken get_token() const { return StopToken(state_); }

private:
    std::shared_ptr<StopToken::State> state_;
};

// A thread that is asked to stop and joined when it is destroyed, as
// std::jthread would be. The work is called with the thread's StopToken.
class WorkerThread {
public:
    WorkerThread() = default;
    template <class Work>
    explicit WorkerThread(Work work) {
        thread_ = std::thread([work = std::move(work), token = stop_.get_token()]() mutable { work(token); });
    }
    ~WorkerThread() { stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void request_stop() { stop_.request_stop(); }
    // Asks the work to stop and waits for it to end.
    void stop();

private:
    StopSource stop_;
    std::thread thread_;
};

}  // namespace platform
