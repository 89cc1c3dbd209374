#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;

// Runs the timed sequences of every component, once per frame. A sequence
// belongs to the component that started it; its frame is freed when it ends,
// when it is stopped, or when its object is hidden or destroyed.
class Scheduler {
public:
    Scheduler() { entries_.reserve(64); }
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Runs the routine at once up to its first wait. Returns 0 when the owner
    // cannot run sequences (hidden, destroyed, not in the scene). With
    // keepWhileHidden (repeated calls) the routine may start on a hidden
    // object and only ends with the owner's destruction or when stopped.
    RoutineId start(Component& owner, Routine routine, bool keepWhileHidden = false);
    void stop(RoutineId id);
    // Everything of the owner (it is destroyed).
    void stopAll(const Component& owner);
    // The owner's sequences, not its repeated calls (its object is hidden).
    void stopSequences(const Component& owner);
    // The owner's repeated calls only.
    void stopRepeated(const Component& owner);
    void tick(double now, std::int64_t frame);
    std::size_t running() const;
    bool isRunning(RoutineId id) const;
    // When nothing needs the next frame: the clock time of the earliest wait's
    // end (infinity when nothing waits). Empty while a sequence waits for the
    // next frame or for a condition (tested every frame).
    std::optional<double> idleUntil() const;

private:
    struct Entry {
        Routine::Handle h;
        const Component* owner;
        RoutineId id;
        bool active;     // its step (or its wait test) is running
        bool cancelled;  // stopped while active: freed when the step returns
        bool keepWhileHidden;
    };
    // Entries are only appended while depth_ > 0, so indices hold until compact().
    bool testUntil(std::size_t index);
    void resume(std::size_t index);
    void finish(std::size_t index);
    void cancel(std::size_t index);
    std::size_t indexOf(RoutineId id) const;
    void compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace platform
