#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace platform {

// Process-wide services keep themselves in a static instance field. The first
// one to wake takes it; a later one of the same kind destroys its own object.
template <class T>
bool takeInstance(Ref<T>& instance, T& self) {
    if (instance && instance.get() != &self) {
        GameObject::destroy(self.gameObject());
        return false;
    }
    instance = self.template ref<T>();
    return true;
}

// Leaves the field alone when another object holds it.
template <class T>
void dropInstance(Ref<T>& instance, const T& self) {
    if (instance.get() == &self) instance = {};
}

}  // namespace platform
