#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Callbacks posted from worker threads; the loop runs them at the start of the next frame.
class MainThreadQueue {
public:
    void post(std::function<void()> fn);
    void drain();
    std::size_t pending() const;
    // Called on the posting thread after each post: wakes a loop asleep while
    // it waits for input. Empty to stop.
    void setWakeUp(std::function<void()> fn);

private:
    mutable std::mutex mutex_;
    std::function<void()> wakeUp_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

// From any thread: posts fn to the running engine's queue. Safe while the
// engine starts or stops; with no engine running fn is dropped and false is
// returned (a late answer after shutdown). Workers use this rather than
// holding on to the engine.
bool postToMainThread(std::function<void()> fn);

namespace detail {
// The engine makes its queue the target of postToMainThread while it runs.
void setMainThreadTarget(MainThreadQueue* queue);
}  // namespace detail

}  // namespace platform
