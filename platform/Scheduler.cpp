/*
 * Runs coroutines step by step, each held in an entry together with its owner. Starting one runs
 * its first step at once; after that each tick checks what the promise says it waits for and
 * resumes those that are due. Any step, wait test or frame destruction may call back in to start
 * or stop sequences, so ending one only empties its slot while depth_ is raised. Slots are erased
 * by compact() once the outermost pass is over, which keeps the indices used further up the stack
 * valid.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace platform {
namespace {
constexpr double kTimeSlack = 1e-6;  // absorbs float drift of a fixed step

void logError(const char* what, const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        Log::error(what, ex.what());
    } catch (...) {
        Log::error(what, "unknown error");
    }
}
}  // namespace

Scheduler::~Scheduler() {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (auto h = std::exchange(entries_[i].h, {})) h.destroy();
}

RoutineId Scheduler::start(Component& owner, Routine routine, bool keepWhileHidden) {
    Routine::Handle h = routine.release();
    // Ids count up from 1, so 0 can stand for "not started".
    if (!h) return 0;
    if (!owner.hasOwner() || owner.isDestroyed() || !owner.gameObject().isLive() ||
        owner.gameObject().isDestroyed()) {
        Log::error("a timed sequence cannot start on an object outside the running scene");
        h.destroy();
        return 0;
    }
    if (!keepWhileHidden && !owner.gameObject().activeInHierarchy()) {
        Log::error("a timed sequence cannot start on an inactive object (", owner.gameObject().name(), ")");
        h.destroy();
        return 0;
    }
    RoutineId id = nextId_++;
    entries_.push_back({h, &owner, id, false, false, keepWhileHidden});
    // A start made from inside this first step must not compact, or the index passed to resume()
    // would point at another entry.
    ++depth_;
    // The first step may run to the end, so the id returned can belong to a sequence that is
    // already over.
    resume(entries_.size() - 1);
    --depth_;
    compact();
    return id;
}

void Scheduler::cancel(std::size_t i) {
    Entry& e = entries_[i];
    if (!e.h) return;
    // A coroutine cannot be destroyed while it is executing, and a wait test runs on a predicate
    // stored in the frame. The flag leaves the freeing to resume() or testUntil(), once control is
    // back there.
    if (e.active) {
        e.cancelled = true;
        return;
    }
    // The frame's locals may start or stop sequences as they go: clear the slot first.
    Routine::Handle h = std::exchange(e.h, {});
    ++depth_;
    h.destroy();
    --depth_;
}

void Scheduler::stop(RoutineId id) {
    std::size_t i = indexOf(id);
    if (i != entries_.size()) cancel(i);
}

void Scheduler::stopAll(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner) cancel(i);
}

void Scheduler::stopSequences(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner && !entries_[i].keepWhileHidden) cancel(i);
}

void Scheduler::stopRepeated(const Component& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].owner == &owner && entries_[i].keepWhileHidden) cancel(i);
}

void Scheduler::finish(std::size_t i) {
    Entry& e = entries_[i];
    Routine::Handle h = std::exchange(e.h, {});
    // The error is stored in the promise, which is part of the frame, so it has to be logged
    // before the destroy.
    if (h.promise().error) logError("timed sequence stopped by an error: ", h.promise().error);
    ++depth_;
    h.destroy();
    --depth_;
}

void Scheduler::resume(std::size_t i) {
    Routine::Handle h = entries_[i].h;
    entries_[i].active = true;
    h.resume();
    Entry& e = entries_[i];  // the vector may have grown while the step ran
    e.active = false;
    if (h.done() || e.cancelled) finish(i);
}

bool Scheduler::testUntil(std::size_t i) {
    const auto& p = entries_[i].h.promise();
    entries_[i].active = true;  // the test may hide or stop its own sequence
    bool ready = false;
    std::exception_ptr error;
    // This test is called from tick(), outside the coroutine body, so a throw here does not reach
    // the promise's unhandled_exception() and is caught by hand.
    try {
        ready = p.until(p.untilCtx);
    } catch (...) {
        error = std::current_exception();
    }
    Entry& e = entries_[i];
    e.active = false;
    if (error) {
        logError("timed sequence stopped: its wait condition failed: ", error);
        e.cancelled = true;
    }
    if (e.cancelled) {
        finish(i);
        return false;
    }
    return ready;
}

void Scheduler::tick(double now, std::int64_t frame) {
    ++depth_;
    // Sequences started during this pass have already run their first step.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Entry& e = entries_[i];
        // An active entry is in the middle of a step or a test; resuming it again from a nested
        // call would be undefined.
        if (!e.h || e.active) continue;
        const auto& p = e.h.promise();
        bool due = true;
        switch (p.wait) {
            // Both conditions count: a wait of 0 begun in frame 10 has reached its time already,
            // but resumes in frame 11 at the earliest.
            case Routine::Wait::Seconds: due = frame > p.waitFrame && now + kTimeSlack >= p.wakeAt; break;
            case Routine::Wait::Frame: due = frame > p.waitFrame; break;
            case Routine::Wait::Until: due = testUntil(i); break;
            case Routine::Wait::None: break;
        }
        // Read again through the index: the wait test may have ended this sequence, or grown the
        // vector and left e dangling.
        if (due && entries_[i].h) resume(i);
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
    // Inside a nested call the slots stay put; the outermost start() or tick() sweeps them.
    if (depth_ != 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.h; }),
                   entries_.end());
}

std::size_t Scheduler::running() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.h; }));
}

std::optional<double> Scheduler::idleUntil() const {
    double until = std::numeric_limits<double>::infinity();
    for (const Entry& e : entries_) {
        if (!e.h) continue;
        const auto& p = e.h.promise();
        // One wait on a frame or a condition settles the answer, whatever the others wait for.
        // With only timed waits ending at 5.5 and 3.0, the result is 3.0.
        if (e.active || p.wait != Routine::Wait::Seconds) return std::nullopt;
        until = std::min(until, p.wakeAt);
    }
    return until;
}

bool Scheduler::isRunning(RoutineId id) const {
    std::size_t i = indexOf(id);
    return i != entries_.size() && entries_[i].h;
}

}  // namespace platform
