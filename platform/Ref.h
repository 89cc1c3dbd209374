#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace platform {

// Thrown when game code follows a reference whose target is gone. The engine
// catches it around every callback, logs it and carries on with the frame.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A weak handle to a scene object or component. It reads as empty once its
// target has been destroyed, so a field can never dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    explicit Ref(std::weak_ptr<T> w) : w_(std::move(w)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : w_(other.weak()) {}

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
    std::weak_ptr<T> w_;
};

}  // namespace platform
