#pragma once
#include <cstdint>

namespace platform {

// The frame clock. Only the loop moves it; game code reads it, never the wall clock.
class Time {
public:
    static float deltaTime();
    static double time();
    static std::int64_t frameCount();
};

class FrameClock {
public:
    void advance(float dt) {
        delta_ = dt;
        time_ += dt;
        ++frame_;
    }
    // Time that passed while the loop slept: no frame ran, nothing moved.
    void pass(double seconds) {
        if (seconds > 0) time_ += seconds;
    }
    float delta() const { return delta_; }
    double now() const { return time_; }
    std::int64_t frame() const { return frame_; }

private:
    float delta_ = 0;
    double time_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace platform
