/*
 * Walks the object tree depth first, carrying position, scale and the dimmed flag down from parent
 * to child by value, so siblings do not affect each other. One entry point starts at the scene's
 * roots; the other first rebuilds the state that a single object inherits from its parents.
 */
#include "platform/render/ElementWalk.h"

#include <cmath>
#include <vector>

#include "platform/ui/Button.h"

namespace platform::render {
namespace {

// Where obj lands under a parent at parentPos and parentScale, and whether it is dimmed.
void place(const GameObject& obj, Vec3& pos, Vec3& scale, bool& dimmed) {
    Vec3 lp = obj.localPosition();
    Vec3 ls = obj.localScale();
    // Position must be worked out before scale changes, since the offset is measured in the
    // parent's scale: parent at 100 with scale 2, child at 10 with scale 0.5, gives position 120
    // and scale 1.
    pos = {pos.x + lp.x * scale.x, pos.y + lp.y * scale.y, pos.z + lp.z * scale.z};
    scale = {scale.x * ls.x, scale.y * ls.y, scale.z * ls.z};
    // The flag is only ever set, so a pressable button inside a blocked one stays dimmed.
    if (const Button* b = obj.get<Button>(); b && b->enabled() && !b->interactable) dimmed = true;
}

void walk(const GameObject& obj, Vec3 parentPos, Vec3 parentScale, bool dimmed,
          const std::function<void(const VisibleElement&)>& visit, bool asActive = false) {
    if ((!obj.activeSelf() && !asActive) || obj.isDestroyed()) return;
    Vec3 pos = parentPos, scale = parentScale;
    place(obj, pos, scale, dimmed);
    // A mirrored object has a negative scale; its size must still be positive, while positions
    // keep the sign.
    Vec2 abs{std::fabs(scale.x), std::fabs(scale.y)};
    VisibleElement e{const_cast<GameObject&>(obj), {pos.x, pos.y, obj.size().x * abs.x, obj.size().y * abs.y}, abs, dimmed};
    visit(e);
    // Visitors only look: the tree does not change during a walk.
    for (std::size_t i = 0; i < obj.childCount(); ++i) walk(obj.child(i), pos, scale, dimmed, visit);
}

}  // namespace

void forEachVisible(const Scene& scene, const std::function<void(const VisibleElement&)>& visit) {
    for (const auto& r : scene.roots()) walk(*r, Vec3::zero(), Vec3::one(), false, visit);
}

void forEachShownOnceActive(const GameObject& root, const std::function<void(const VisibleElement&)>& visit) {
    std::vector<const GameObject*> parents;
    for (const GameObject* p = root.parent(); p; p = p->parent()) parents.push_back(p);
    Vec3 pos = Vec3::zero(), scale = Vec3::one();
    bool dimmed = false;
    // The list runs from the nearest parent up, so it is placed in reverse: each step needs its
    // own parent's result.
    for (auto it = parents.rbegin(); it != parents.rend(); ++it) place(**it, pos, scale, dimmed);
    walk(root, pos, scale, dimmed, visit, true);
}

}  // namespace platform::render
