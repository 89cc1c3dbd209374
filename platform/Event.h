#pragma once
#include <algorithm>
#include <functional>
#include <string_view>
#include <vector>

namespace platform {

// Who a handler belongs to: the subscriber and the handler's name. Removing a
// handler that is not there does nothing; adding it again after removing keeps one.
struct HandlerKey {
    const void* owner = nullptr;
    std::string_view name;
    friend bool operator==(const HandlerKey& a, const HandlerKey& b) { return a.owner == b.owner && a.name == b.name; }
};

// An event with any number of subscribers, called in the order they subscribed.
template <class... Args>
class Event {
public:
    void add(HandlerKey key, std::function<void(Args...)> fn) { subs_.push_back({key, std::move(fn), true}); }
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
        ++raising_;
        const std::size_t n = subs_.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (!subs_[i].live) continue;
            auto fn = subs_[i].fn;  // the handler may change the list
            fn(args...);
        }
        if (--raising_ == 0)
            subs_.erase(std::remove_if(subs_.begin(), subs_.end(), [](const Sub& s) { return !s.live; }), subs_.end());
    }

private:
    struct Sub {
        HandlerKey key;
        std::function<void(Args...)> fn;
        bool live;
    };
    std::vector<Sub> subs_;
    int raising_ = 0;
};

}  // namespace platform
