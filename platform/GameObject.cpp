/*
 * Builds, copies, moves and measures the tree of scene objects. An object is owned by its parent's
 * children_ or by the scene's list of roots, while parent_ is a plain pointer back, so a move has
 * to change both. live_ and the activeSelf_ flags up the parent chain decide whether the engine is
 * told of a change. World position and scale are worked out on demand from local values.
 */
#include "platform/GameObject.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace platform {

GameObject::GameObject(Private, std::string name) : name_(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, GameObject* parent) {
    auto obj = std::make_shared<GameObject>(Private{}, std::move(name));
    GameObject& out = *obj;
    Engine& engine = Engine::get();
    // A destroyed parent is logged and dropped, so the new object lands at the scene root and the
    // caller still gets a valid reference.
    if (parent && parent->destroyed_) {
        Log::error("cannot put ", out.name_, " under the destroyed object ", parent->name_);
        parent = nullptr;
    }
    // While a scene is built nothing goes live; the engine brings it all to life at the end.
    obj->live_ = !engine.building() && (!parent || parent->live_);
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        engine.scene().addRoot(std::move(obj));
    }
    return out;
}

std::shared_ptr<GameObject> GameObject::copyTree(const GameObject& src, detail::RefRemap& remap) {
    auto obj = std::make_shared<GameObject>(Private{}, src.name_);
    remap.map(src.shared_from_this(), obj);
    obj->tag_ = src.tag_;
    obj->activeSelf_ = src.activeSelf_;
    obj->localPos_ = src.localPos_;
    obj->localScale_ = src.localScale_;
    obj->size_ = src.size_;
    for (const auto& c : src.components_) {
        if (c->destroyed_) continue;
        // clone_ gives null for a type without a copy constructor; that component is left out and
        // the rest of the tree is still copied.
        std::shared_ptr<Component> copy = c->clone_ ? c->clone_(*c) : nullptr;
        if (!copy) {
            Log::error("a component of ", src.name_, " cannot be copied");
            continue;
        }
        remap.map(c, copy);
        copy->owner_ = obj.get();
        copy->clone_ = c->clone_;
        obj->components_.push_back(std::move(copy));
    }
    for (const auto& ch : src.children_) {
        if (ch->destroyPending_ || ch->destroyed_) continue;
        auto childCopy = copyTree(*ch, remap);
        childCopy->parent_ = obj.get();
        obj->children_.push_back(std::move(childCopy));
    }
    return obj;
}

GameObject& GameObject::instantiate(const GameObject& src, GameObject* parent) {
    std::shared_ptr<GameObject> obj;
    {
        // References inside the copied tree are turned to the copy once it is complete.
        detail::RefRemap remap;
        obj = copyTree(src, remap);
        remap.apply();
    }
    // remap has gone out of scope here, so it no longer tracks references copied from now on.
    GameObject& out = *obj;
    Engine& engine = Engine::get();
    if (parent && parent->destroyed_) {
        Log::error("cannot put a copy of ", src.name_, " under the destroyed object ", parent->name_);
        parent = nullptr;
    }
    bool live = !engine.building() && (!parent || parent->live_);
    if (parent) {
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
    } else {
        engine.scene().addRoot(std::move(obj));
    }
    if (live) engine.goLive(out);
    return out;
}

void GameObject::destroy(GameObject& obj) { Engine::get().markDestroy(obj); }

void GameObject::setLiveRecursive(bool live) {
    live_ = live;
    for (auto& ch : children_) ch->setLiveRecursive(live);
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->activeSelf_) return false;
    return true;
}

// The engine hears only of a change in the effective state of a live object. Switching on a child
// whose parent is off stores the flag and stops there.
void GameObject::SetActive(bool on) {
    if (activeSelf_ == on || destroyed_) return;
    bool was = activeInHierarchy();
    activeSelf_ = on;
    bool now = activeInHierarchy();
    if (!live_ || was == now) return;
    if (now)
        Engine::get().activated(*this);
    else
        Engine::get().deactivated(*this);
}

void GameObject::setParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ || destroyed_) return;
    if (newParent && newParent->destroyed_) {
        Log::error("cannot put ", name_, " under the destroyed object ", newParent->name_);
        return;
    }
    // The walk starts at newParent itself, so making an object its own parent is refused too.
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) {
            Log::error("cannot make ", name_, " a child of its own descendant");
            return;
        }
    // World values have to be read while the old parent chain still stands.
    Vec3 world = position();
    Vec3 worldScale = lossyScale();
    bool was = live_ && activeInHierarchy();
    // Holds the object while its old owner lets go of it; without this the erase could free it.
    std::shared_ptr<GameObject> self = shared_from_this();
    Engine& engine = Engine::get();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    } else {
        engine.scene().takeRoot(*this);
    }
    parent_ = newParent;
    // During a build a fresh object stays asleep until the scene is complete.
    bool nowLive = live_;
    if (newParent) {
        newParent->children_.push_back(self);
        // Under a live parent, an object that was live stays so and a sleeping one wakes only
        // outside a build; under a sleeping parent it sleeps.
        nowLive = newParent->live_ && (live_ || !engine.building());
    } else {
        engine.scene().addRoot(self);
    }
    // parent_ is already the new one, which setPosition needs. Scale is divided out per axis: a
    // world scale of 6 under a parent at 2 gives a local 3, and a parent axis of 0 keeps the world
    // value.
    if (worldPositionStays) {
        setPosition(world);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3::one();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    bool now = nowLive && activeInHierarchy();
    // Switching off is told while live_ still holds its old value, switching on once the whole
    // subtree has the new one.
    if (was && !now) engine.deactivated(*this);
    setLiveRecursive(nowLive);
    if (!was && now) engine.activated(*this);
}

GameObject* GameObject::findChild(std::string_view name) const {
    for (const auto& ch : children_)
        if (ch->name_ == name && !ch->destroyed_) return ch.get();
    return nullptr;
}

void GameObject::detachChildren() {
    while (!children_.empty()) {
        auto child = children_.front();
        child->setParent(nullptr, true);
    }
}

void GameObject::setAsLastSibling() {
    // A root moves to the end of the scene's roots: drawn over every other.
    if (!parent_ && !Engine::exists()) return;
    auto& s = parent_ ? parent_->children_ : Engine::get().scene().roots_;
    auto it = std::find_if(s.begin(), s.end(), [&](const auto& p) { return p.get() == this; });
    if (it == s.end()) return;
    // Keeps the object alive between the erase and the push.
    auto self = *it;
    s.erase(it);
    s.push_back(std::move(self));
}

Vec3 GameObject::lossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

// The parent's world scale stretches the local offset: local x 10 under a root at 100 with scale 2
// gives 100 + 10 * 2 = 120.
Vec3 GameObject::position() const {
    if (!parent_) return localPos_;
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    return {pp.x + localPos_.x * ps.x, pp.y + localPos_.y * ps.y, pp.z + localPos_.z * ps.z};
}

// Inverse of position(): world x 120 under a parent at 100 with scale 2 gives (120 - 100) / 2 =
// 10. On an axis where the parent's scale is 0 no local value has an effect, so 0 is stored.
void GameObject::setPosition(Vec3 world) {
    if (!parent_) {
        localPos_ = world;
        return;
    }
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    localPos_ = {div(world.x - pp.x, ps.x), div(world.y - pp.y, ps.y), div(world.z - pp.z, ps.z)};
}

// Owner and list entry are in place before the engine is called, so the first callbacks can reach
// both.
void GameObject::attachComponent(std::shared_ptr<Component> c, Component::CloneFn clone) {
    c->owner_ = this;
    c->clone_ = clone;
    Component& added = *c;
    components_.push_back(std::move(c));
    // Awake and OnEnable run at once on a running object, before add() returns.
    if (live_ && activeInHierarchy()) Engine::get().attached(added);
}

void GameObject::removeComponent(Component& c) { Engine::get().markDestroy(c); }

}  // namespace platform
