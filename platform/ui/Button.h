#pragma once
#include <functional>
#include <vector>

#include "platform/Component.h"

namespace platform {

// A pressable element. Handlers run in the order they were bound.
class Button : public Component {
public:
    bool interactable = true;

    void onClick(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    // A press from the front end: ignored unless shown, enabled and interactable.
    bool press();
    bool canPress() const { return interactable && isActiveAndEnabled(); }

private:
    std::vector<std::function<void()>> handlers_;
};

// Binds a button to a member of a component through a weak reference, so a
// press after the component is gone does nothing.
template <class T>
void bindClick(Button& button, Ref<T> target, void (T::*method)()) {
    button.onClick([target, method] {
        if (T* t = target.get()) (t->*method)();
    });
}

}  // namespace platform
