#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// The one way to subscribe: the subscriber keeps the subscription (a field of
// the object whose handler it is), and destroying or resetting it removes
// the handler, so a handler never outlives what it calls. Assigning a new
// subscription to the same field removes the old handler first: a screen
// shown many times stays subscribed once. It may outlive its event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::exchange(o.unsubscribe_, {})) {}
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            reset();
            unsubscribe_ = std::exchange(o.unsubscribe_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { reset(); }

    void reset() {
        if (auto fn = std::exchange(unsubscribe_, {})) fn();
    }
    bool active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// An event with any number of subscribers, called in the order they subscribed.
// Handlers may subscribe and unsubscribe while it is raised: those added are
// first called at the next raise, those removed are not called again (not
// even later in the same raise). A handler that throws ends the raise; the
// error goes to the caller and the event stays as it should be.
template <class... Args>
class Event {
public:
    Event() = default;
    // A copy (a copied component's event) starts with no handlers: every
    // subscription belongs to the one event it was made on.
    Event(const Event&) {}
    Event& operator=(const Event& o) {
        if (this != &o) core_ = std::make_shared<Core>();
        return *this;
    }
    ~Event() = default;

    // Calls fn at every raise for as long as the returned subscription lives.
    [[nodiscard]] Subscription listen(std::function<void(Args...)> fn) {
        if (!fn) return {};
        const std::uint64_t id = ++core_->nextId;
        core_->subs.push_back({id, std::make_shared<std::function<void(Args...)>>(std::move(fn)), true});
        return Subscription([weak = std::weak_ptr<Core>(core_), id] {
            if (auto core = weak.lock()) removeFrom(*core, id);
        });
    }

    bool empty() const { return count() == 0; }
    // Live subscriptions.
    std::size_t count() const {
        const auto& subs = core_->subs;
        return static_cast<std::size_t>(std::count_if(subs.begin(), subs.end(), [](const Sub& s) { return s.live; }));
    }

    void raise(Args... args) {
        auto core = core_;  // a handler may destroy the event's owner
        RaiseScope scope(*core);
        const std::size_t n = core->subs.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!core->subs[i].live) continue;
            auto fn = core->subs[i].fn;  // the handler may change the list (or unsubscribe itself)
            (*fn)(args...);
        }
    }

private:
    struct Sub {
        std::uint64_t id;
        std::shared_ptr<std::function<void(Args...)>> fn;
        bool live;
    };
    struct Core {
        std::vector<Sub> subs;
        int raising = 0;
        std::uint64_t nextId = 0;
    };
    static void removeFrom(Core& core, std::uint64_t id) {
        for (auto it = core.subs.begin(); it != core.subs.end(); ++it) {
            if (it->id != id) continue;
            if (core.raising > 0) {
                it->live = false;  // compacted once the raise is over
            } else {
                core.subs.erase(it);
            }
            return;
        }
    }
    // Ends the raise even when a handler throws.
    class RaiseScope {
    public:
        explicit RaiseScope(Core& c) : c_(c) { ++c_.raising; }
        ~RaiseScope() {
            if (--c_.raising == 0)
                c_.subs.erase(std::remove_if(c_.subs.begin(), c_.subs.end(), [](const Sub& s) { return !s.live; }),
                              c_.subs.end());
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Core& c_;
    };
    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace platform
