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

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> running_;
};

}  // namespace platform
