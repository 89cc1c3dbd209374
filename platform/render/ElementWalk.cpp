#include "platform/render/ElementWalk.h"

#include <cmath>

#include "platform/ui/Button.h"

namespace platform::render {
namespace {

void walk(const GameObject& obj, Vec3 parentPos, Vec3 parentScale, bool dimmed,
          const std::function<void(const VisibleElement&)>& visit) {
    if (!obj.activeSelf() || obj.isDestroyed()) return;
    Vec3 lp = obj.localPosition();
    Vec3 ls = obj.localScale();
    Vec3 pos{parentPos.x + lp.x * parentScale.x, parentPos.y + lp.y * parentScale.y, parentPos.z + lp.z * parentScale.z};
    Vec3 scale{parentScale.x * ls.x, parentScale.y * ls.y, parentScale.z * ls.z};
    if (const Button* b = obj.get<Button>(); b && b->enabled() && !b->interactable) dimmed = true;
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

}  // namespace platform::render
