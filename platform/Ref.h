#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// Thrown when game code follows a reference whose target is gone. The engine
// catches it around every callback, logs it and carries on with the frame.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {

// While an object tree is copied, every reference copied into the new
// components is noted; once the whole copy exists, those that point into the
// source tree are turned to the matching part of the copy, so a copied card
// talks to its own face and not to the template's.
class RefRemap {
public:
    using Fix = void (*)(void* ref, const RefRemap& remap);

    RefRemap() : previous_(current_) { current_ = this; }
    ~RefRemap() { current_ = previous_; }
    RefRemap(const RefRemap&) = delete;
    RefRemap& operator=(const RefRemap&) = delete;

    static RefRemap* current() { return current_; }

    // from and to point at the same part (an object, or a component as Component).
    void map(std::shared_ptr<const void> from, std::shared_ptr<void> to);
    void track(void* ref, Fix fix);
    void untrack(void* ref);
    // Turns every tracked reference; stops tracking.
    void apply();
    // The copy of the part that owns target, at the same offset, or null when
    // target lies outside the copied tree.
    std::shared_ptr<void> translate(const std::shared_ptr<const void>& target) const;

private:
    struct Pair {
        std::shared_ptr<const void> from;
        std::shared_ptr<void> to;
    };
    struct Tracked {
        void* ref;
        Fix fix;
    };
    inline static thread_local RefRemap* current_ = nullptr;
    RefRemap* previous_;
    std::vector<Pair> pairs_;
    std::vector<Tracked> tracked_;
};

}  // namespace detail

// A weak handle to a scene object or component. It reads as empty once its
// target has been destroyed, so a field can never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> w) : w_(std::move(w)) { noteCopy(); }
    Ref(const Ref& o) : w_(o.w_) { noteCopy(); }
    Ref(Ref&& o) noexcept : w_(std::move(o.w_)) { noteCopy(); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : w_(other.weak()) {
        noteCopy();
    }
    Ref& operator=(const Ref& o) {
        w_ = o.w_;
        noteCopy();
        return *this;
    }
    Ref& operator=(Ref&& o) noexcept {
        w_ = std::move(o.w_);
        noteCopy();
        return *this;
    }
    ~Ref() {
        if (auto* remap = detail::RefRemap::current()) remap->untrack(this);
    }

    // The target, or nullptr when it is gone. The scene keeps it alive at least
    // until the end of the frame, so the pointer holds for the current step.
    T* get() const {
        auto p = w_.lock();
        if (!p || p->isDestroyed()) return nullptr;
        return p.get();
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &deref(); }
    T& operator*() const { return deref(); }
    const std::weak_ptr<T>& weak() const { return w_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    T& deref() const {
        T* p = get();
        if (!p) throw MissingReference(std::string("missing reference to ") + typeid(T).name());
        return *p;
    }
    void noteCopy() {
        if (auto* remap = detail::RefRemap::current(); remap && !w_.expired()) remap->track(this, &Ref::fix);
    }
    static void fix(void* self, const detail::RefRemap& remap) {
        auto& ref = *static_cast<Ref*>(self);
        auto target = ref.w_.lock();
        if (!target) return;
        if (auto copy = remap.translate(std::shared_ptr<const void>(target, static_cast<const void*>(target.get()))))
            ref.w_ = std::shared_ptr<T>(copy, static_cast<T*>(copy.get()));
    }
    std::weak_ptr<T> w_;
};

}  // namespace platform
