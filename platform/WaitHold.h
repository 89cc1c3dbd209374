#pragma once
#include <map>
#include <string>

namespace platform {

// What the game shows it is waiting for right now: an answer worked out on a
// worker, a request in flight that a screen holds for. A script's clock
// stands still while any is held, so it never runs ahead of work the game
// started itself; the window's clock and the tests' ignore them.
class GameWaits {
public:
    int add(std::string what);
    void remove(int id);
    bool any() const { return !held_.empty(); }
    // What the oldest wait is for ("" when none is held).
    std::string oldest() const;

private:
    std::map<int, std::string> held_;
    int next_ = 0;
};

// The waits of the process: the game runs on one main thread.
GameWaits& gameWaits();

// One wait, held from its making until it is released or destroyed.
class WaitHold {
public:
    WaitHold() = default;
    explicit WaitHold(std::string what);
    ~WaitHold() { release(); }
    WaitHold(WaitHold&& other) noexcept;
    WaitHold& operator=(WaitHold&& other) noexcept;
    WaitHold(const WaitHold&) = delete;
    WaitHold& operator=(const WaitHold&) = delete;

    void release();
    bool held() const { return id_ >= 0; }

private:
    int id_ = -1;
};

}  // namespace platform
