#pragma once
#include <vector>

#include "platform/Routine.h"

namespace platform {

class Component;

// Runs the timed sequences of every component, once per frame.
class Scheduler {
public:
    Scheduler() { entries_.reserve(64); }
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    RoutineId start(Component& owner, Routine routine);
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    void tick(double now, std::int64_t frame);
    std::size_t running() const;

private:
    struct Entry {
        Routine::Handle h;
        const Component* owner;
        RoutineId id;
        bool active;   // inside resume()
        bool cancelled;
    };
    bool due(const Entry& e, double now, std::int64_t frame) const;
    void resume(std::size_t index);
    std::size_t indexOf(RoutineId id) const;
    void compact();

    std::vector<Entry> entries_;
    RoutineId nextId_ = 1;
    int depth_ = 0;
};

}  // namespace platform
