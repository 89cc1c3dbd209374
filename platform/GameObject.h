#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace platform {

// A scene object: name, tag, active flag, ordered children, local position and
// scale, and the components attached to it. The scene owns it through its parent.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    struct Private {};
    GameObject(Private, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new object under parent (or at the root of the running scene when null).
    static GameObject& create(std::string name, GameObject* parent = nullptr);
    // A copy of src with its components and children, placed under parent.
    // References the copied components hold into src's tree point into the
    // copy; those to anything outside stay as they were. An inactive source
    // gives an inactive copy, which is not awoken until shown.
    static GameObject& instantiate(const GameObject& src, GameObject* parent);
    // Destroyed at the end of the frame; references to it read as empty from then on.
    static void destroy(GameObject& obj);

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool on);
    bool isDestroyed() const { return destroyed_; }

    // Hierarchy. setParent keeps the world position unless told otherwise.
    GameObject* parent() const { return parent_; }
    void setParent(GameObject* newParent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    GameObject& child(std::size_t i) const { return *children_.at(i); }
    const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
    GameObject* findChild(std::string_view name) const;
    // Moves every child to the scene root at once (they stay alive).
    void detachChildren();
    void setAsLastSibling();

    // Transform. UI elements are anchored at their parent's centre, so the
    // anchored position is the local x and y.
    Vec3 localPosition() const { return localPos_; }
    void setLocalPosition(Vec3 p) { localPos_ = p; }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 position() const;  // world position
    void setPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec2 anchoredPosition() const { return {localPos_.x, localPos_.y}; }
    void setAnchoredPosition(Vec2 p) {
        localPos_.x = p.x;
        localPos_.y = p.y;
    }
    Vec2 size() const { return size_; }
    void setSize(Vec2 s) { size_ = s; }

    // Components.
    template <class T, class... A>
    T& add(A&&... args);
    template <class T>
    T* get() const;
    template <class T>
    T* getInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> getRef() const {
        T* c = get<T>();
        return c ? c->template ref<T>() : Ref<T>();
    }
    void removeComponent(Component& c);
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    Ref<GameObject> ref() { return Ref<GameObject>(weak_from_this()); }

    // Scene plumbing.
    bool isLive() const { return live_; }
    void markDontDestroyOnLoad() { persistent_ = true; }
    bool persistent() const { return persistent_; }

private:
    friend class Engine;
    friend class Scene;
    void attachComponent(std::shared_ptr<Component> c, Component::CloneFn clone);
    static std::shared_ptr<GameObject> copyTree(const GameObject& src, detail::RefRemap& remap);
    void setLiveRecursive(bool live);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool live_ = false;  // part of a running scene
    bool destroyed_ = false;
    bool destroyPending_ = false;
    bool persistent_ = false;
    GameObject* parent_ = nullptr;  // the parent owns this object
    std::vector<std::shared_ptr<GameObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Vec3 localPos_{};
    Vec3 localScale_ = Vec3::one();
    Vec2 size_{100, 100};
};

namespace detail {
// Whether T (or a class between it and Component) overrides Update. An Update
// the engine cannot see (declared private) counts as overridden.
template <class T>
constexpr bool overridesUpdate() {
    if constexpr (requires { &T::Update; })
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    else
        return true;
}

template <class T>
std::shared_ptr<Component> cloneComponent(const Component& src) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_shared<T>(static_cast<const T&>(src));
    } else {
        return nullptr;
    }
}
}  // namespace detail

template <class T, class... A>
T& GameObject::add(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T& out = *c;
    c->overridesUpdate_ = detail::overridesUpdate<T>();
    attachComponent(std::move(c), &detail::cloneComponent<T>);
    return out;
}

template <class T>
T* GameObject::get() const {
    for (const auto& c : components_)
        if (!c->isDestroyed())
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T* GameObject::getInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = get<T>()) return t;
    for (const auto& ch : children_)
        if (T* t = ch->getInChildren<T>(includeInactive)) return t;
    return nullptr;
}

}  // namespace platform
