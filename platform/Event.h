#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Ref.h"

namespace platform {

// Keeps one handler subscribed for as long as it lives: destroying (or
// resetting) the token removes the handler. It may outlive its event.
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

// Who a handler belongs to: the subscriber and the handler's name (a literal,
// or a string that outlives the subscription). Removing a handler that is not
// there does nothing; adding it again after removing keeps one.
struct HandlerKey {
    const void* owner = nullptr;
    std::string_view name;
    friend bool operator==(const HandlerKey& a, const HandlerKey& b) { return a.owner == b.owner && a.name == b.name; }
};

// An event with any number of subscribers, called in the order they subscribed.
// Handlers may add and remove handlers while it is raised: those added are
// first called at the next raise, those removed are not called again. A
// handler that throws ends the raise; the error goes to the caller and the
// event stays as it should be.
template <class... Args>
class Event {
public:
    Event() = default;
    // A copy (a copied component's event) starts with the same handlers and a list of its own.
    Event(const Event& o) : core_(std::make_shared<Core>(Core{o.core_->subs, 0, 0})) {}
    Event& operator=(const Event& o) {
        if (this != &o) core_ = std::make_shared<Core>(Core{o.core_->subs, 0, 0});
        return *this;
    }
    ~Event() = default;

    void add(HandlerKey key, std::function<void(Args...)> fn) {
        if (!fn) return;
        core_->subs.push_back({key, std::make_shared<std::function<void(Args...)>>(std::move(fn)), true, {}});
    }

    // A handler that belongs to a scene object or component: it is called with
    // the owner, never after the owner is destroyed, and it is dropped at the
    // first raise that finds the owner gone. Adding it again keeps one.
    template <class T, class F>
    void add(const Ref<T>& owner, std::string_view name, F fn) {
        T* target = owner.get();
        if (!target) return;
        const HandlerKey key{target, name};
        remove(key);
        dropGoneOwners();
        core_->subs.push_back({key,
                               std::make_shared<std::function<void(Args...)>>([owner, fn = std::move(fn)](Args... args) {
                                   if (T* self = owner.get()) invokeOn(*self, fn, args...);
                               }),
                               true, [owner] { return static_cast<bool>(owner); }});
    }

    // A handler kept only while the returned token lives.
    [[nodiscard]] Subscription listen(std::function<void(Args...)> fn) {
        if (!fn) return {};
        const void* tag = reinterpret_cast<const void*>(++core_->nextToken);
        add(HandlerKey{tag, "token"}, std::move(fn));
        return Subscription([weak = std::weak_ptr<Core>(core_), tag] {
            if (auto core = weak.lock()) removeFrom(*core, HandlerKey{tag, "token"});
        });
    }
    void remove(HandlerKey key) { removeFrom(*core_, key); }
    // Live handlers; those of destroyed owners count until a raise drops them.
    bool empty() const { return count() == 0; }
    std::size_t count() const {
        const auto& subs = core_->subs;
        return static_cast<std::size_t>(std::count_if(subs.begin(), subs.end(), [](const Sub& s) { return s.alive(); }));
    }
    // Entries still held, gone owners included until a raise or an add drops them.
    std::size_t held() const { return core_->subs.size(); }
    void raise(Args... args) {
        auto core = core_;  // a handler may destroy the event's owner
        RaiseScope scope(*core);
        const std::size_t n = core->subs.size();
        for (std::size_t i = 0; i < n; ++i) {
            Sub& sub = core->subs[i];
            if (!sub.live) continue;
            if (sub.ownerAlive && !sub.ownerAlive()) {
                sub.live = false;  // its owner is gone
                continue;
            }
            auto fn = sub.fn;  // the handler may change the list (or remove itself)
            (*fn)(args...);
        }
    }

private:
    struct Sub {
        HandlerKey key;
        std::shared_ptr<std::function<void(Args...)>> fn;
        bool live;
        std::function<bool()> ownerAlive;  // empty: the handler has no owner to outlive
        bool alive() const { return live && (!ownerAlive || ownerAlive()); }
    };
    struct Core {
        std::vector<Sub> subs;
        int raising = 0;
        std::uintptr_t nextToken = 0;
    };
    template <class T, class F>
    static void invokeOn(T& self, F& fn, Args... args) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            (self.*fn)(args...);
        } else {
            fn(self, args...);
        }
    }
    void dropGoneOwners() {
        for (Sub& sub : core_->subs)
            if (sub.live && !sub.alive()) sub.live = false;
        if (core_->raising == 0)
            core_->subs.erase(
                std::remove_if(core_->subs.begin(), core_->subs.end(), [](const Sub& s) { return !s.live; }),
                core_->subs.end());
    }
    static void removeFrom(Core& core, HandlerKey key) {
        for (auto it = core.subs.begin(); it != core.subs.end(); ++it) {
            if (it->live && it->key == key) {
                if (core.raising > 0) {
                    it->live = false;  // compacted once the raise is over
                } else {
                    core.subs.erase(it);
                }
                return;
            }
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
