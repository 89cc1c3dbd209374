#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {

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
    void add(HandlerKey key, std::function<void(Args...)> fn) {
        if (!fn) return;
        subs_.push_back({key, std::make_shared<std::function<void(Args...)>>(std::move(fn)), true});
    }
    void remove(HandlerKey key) {
        for (auto it = subs_.begin(); it != subs_.end(); ++it) {
            if (it->live && it->key == key) {
                if (raising_ > 0) {
                    it->live = false;  // compacted once the raise is over
                } else {
                    subs_.erase(it);
                }
                return;
            }
        }
    }
    bool empty() const {
        return std::none_of(subs_.begin(), subs_.end(), [](const Sub& s) { return s.live; });
    }
    std::size_t count() const {
        return static_cast<std::size_t>(std::count_if(subs_.begin(), subs_.end(), [](const Sub& s) { return s.live; }));
    }
    void raise(Args... args) {
        RaiseScope scope(*this);
        const std::size_t n = subs_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!subs_[i].live) continue;
            auto fn = subs_[i].fn;  // the handler may change the list (or remove itself)
            (*fn)(args...);
        }
    }

private:
    struct Sub {
        HandlerKey key;
        std::shared_ptr<std::function<void(Args...)>> fn;
        bool live;
    };
    // Ends the raise even when a handler throws.
    class RaiseScope {
    public:
        explicit RaiseScope(Event& e) : e_(e) { ++e_.raising_; }
        ~RaiseScope() {
            if (--e_.raising_ == 0)
                e_.subs_.erase(std::remove_if(e_.subs_.begin(), e_.subs_.end(), [](const Sub& s) { return !s.live; }),
                               e_.subs_.end());
        }
        RaiseScope(const RaiseScope&) = delete;
        RaiseScope& operator=(const RaiseScope&) = delete;

    private:
        Event& e_;
    };
    std::vector<Sub> subs_;
    int raising_ = 0;
};

}  // namespace platform
