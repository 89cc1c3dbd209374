#pragma once
#include <functional>
#include <vector>

namespace platform {

// The player's presses and keys of one frame, kept until the frame's input
// phase: the engine hands them on after the first-run calls, so a press never
// reaches a component that has not yet run once.
class InputQueue {
public:
    void post(std::function<void()> event);
    // Hands the queued events, in order, to run (which calls them). Events
    // posted while delivering wait for the next frame.
    void deliver(const std::function<void(const std::function<void()>&)>& run);

private:
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> delivering_;
};

}  // namespace platform
