#include "platform/Scheduler.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"

namespace platform {
namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs float drift of a fixed step
}

Scheduler::~Scheduler() {
    for (auto& e : entries_)
        if (e.h) e.h.destroy();
}

RoutineId Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return 0;
    if (!owner.isActiveAndEnabled()) {
        Log::error("a timed sequence cannot start on an inactive object");
        h.destroy();
        return 0;
    }
    RoutineId id = nextId_++;
    entries_.push_back({h, &owner, id, false, false});
    resume(entries_.size() - 1);
    if (depth_ == 0) compact();
    return id;
}

void Scheduler::stop(RoutineId id) {
    std::size_t i = indexOf(id);
    if (i == entries_.size()) return;
    Entry& e = entries_[i];
    if (e.active) {
        e.cancelled = true;
    } else if (e.h) {
        e.h.destroy();
        e.h = {};
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (auto& e : entries_) {
        if (e.owner != &owner || !e.h) continue;
        if (e.active) {
            e.cancelled = true;
        } else {
            e.h.destroy();
            e.h = {};
        }
    }
}

bool Scheduler::due(const Entry& e, double now, std::int64_t frame) const {
    const auto& p = e.h.promise();
    switch (p.wait) {
        case Routine::Wait::Seconds: return now + kTimeSlack >= p.wakeAt;
        case Routine::Wait::Frame: return frame > p.waitFrame;
        case Routine::Wait::Until: return p.until(p.untilCtx);
        case Routine::Wait::None: return true;
    }
    return true;
}

void Scheduler::resume(std::size_t index) {
    RoutineId id = entries_[index].id;
    Routine::Handle h = entries_[index].h;
    entries_[index].active = true;
    ++depth_;
    h.resume();
    --depth_;
    // The vector may have grown while the step ran.
    index = indexOf(id);
    Entry& e = entries_[index];
    e.active = false;
    if (h.done() || e.cancelled) {
        if (h.promise().error) {
            try {
                std::rethrow_exception(h.promise().error);
            } catch (const std::exception& ex) {
                Log::error("timed sequence stopped by an error: ", ex.what());
            } catch (...) {
                Log::error("timed sequence stopped by an unknown error");
            }
        }
        h.destroy();
        e.h = {};
    }
}

void Scheduler::tick(double now, std::int64_t frame) {
    ++depth_;
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (!entries_[i].h || entries_[i].active) continue;
        if (!due(entries_[i], now, frame)) continue;
        resume(i);
    }
    --depth_;
    compact();
}

std::size_t Scheduler::indexOf(RoutineId id) const {
    for (std::size_t i = entries_.size(); i-- > 0;)
        if (entries_[i].id == id) return i;
    return entries_.size();
}

void Scheduler::compact() {
    if (depth_ != 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.h; }),
                   entries_.end());
}

std::size_t Scheduler::running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.h; }));
}

}  // namespace platform
