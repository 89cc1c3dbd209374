#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/Event.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace platform {

class GameObject;

// Base of every behaviour attached to a scene object. The engine calls the
// life-cycle hooks; game code overrides the ones it needs.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies carry the designer values of the subclass, never the owner or run state.
    Component(const Component& other)
        : std::enable_shared_from_this<Component>(), enabled_(other.enabled_), everyFrame_(other.everyFrame_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The app gained or lost the focus (the phone's pause and resume).
    virtual void OnApplicationFocus(bool /*focus*/) {}

    GameObject& gameObject() const;
    bool hasOwner() const { return owner_ != nullptr; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool isDestroyed() const { return destroyed_; }

    // Whether the window loop must keep running frames for this component
    // while it is enabled and shown (hidden or disabled, it never counts). A
    // component that overrides Update does by default: its Update may watch
    // something every frame, as a countdown label does. One whose Update
    // only reacts to what an earlier frame changed (a layout), or has nothing
    // to do for now, says setNeedsEveryFrame(false) and lets the loop sleep;
    // its Update still runs on every frame the loop runs.
    bool needsEveryFrame() const { return everyFrame_ == Need::Default ? overridesUpdate_ : everyFrame_ == Need::Yes; }
    void setNeedsEveryFrame(bool needed) { everyFrame_ = needed ? Need::Yes : Need::No; }

    // Starts a timed sequence owned by this component. It runs at once up to
    // its first wait; it ends when this object is hidden or destroyed (not
    // when only the component is disabled).
    RoutineId StartCoroutine(Routine routine);
    void StopCoroutine(RoutineId id);
    // Ends this component's sequences (not its repeated calls).
    void StopAllCoroutines();

    // Calls fn after delay seconds, then every interval seconds (at most once
    // a frame). Unlike a sequence it goes on while the object is hidden; it
    // ends when this component is destroyed, on StopCoroutine(id) or on
    // CancelInvoke(). A throwing call is logged and the repeats go on.
    RoutineId InvokeRepeating(std::function<void()> fn, float delay, float interval);
    // Calls fn once after delay seconds, under the same rules.
    RoutineId Invoke(std::function<void()> fn, float delay);
    // Ends every Invoke and InvokeRepeating of this component.
    void CancelInvoke();

    // Subscribes fn (a lambda that may use this component) to event. Keep the
    // subscription in a field of this component: the handler goes with the
    // component, and it is not called once the component is destroyed, even
    // in the frame before it is freed.
    template <class... Args, class F>
    [[nodiscard]] Subscription listen(Event<Args...>& event, F fn) {
        return event.listen([this, fn = std::move(fn)](Args... args) {
            if (!destroyed_) fn(args...);
        });
    }

    // A weak reference to this component as its concrete type.
    template <class T>
    Ref<T> ref() {
        return Ref<T>(std::weak_ptr<T>(std::static_pointer_cast<T>(shared_from_this())));
    }

private:
    friend class GameObject;
    friend class Engine;
    using CloneFn = std::shared_ptr<Component> (*)(const Component&);
    enum class Need : unsigned char { Default, Yes, No };

    GameObject* owner_ = nullptr;  // the owner outlives its components
    CloneFn clone_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool overridesUpdate_ = false;  // set by GameObject::add from the concrete type
    Need everyFrame_ = Need::Default;
    int updateSlot_ = -1;
};

}  // namespace platform
