#pragma once
#include <functional>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Letterbox.h"

namespace platform::render {

// One shown object, as the screen sees it: its world rectangle on the canvas,
// its world scale, and whether it sits inside a button that cannot be pressed.
struct VisibleElement {
    GameObject& object;
    CanvasRect rect;  // world centre, size times world scale
    Vec2 scale;       // world scale (absolute)
    bool dimmed;
};

// Visits every object active in the hierarchy, parents before children and
// earlier siblings before later ones: the order things are drawn in, so the
// last element under a point is the one on top.
void forEachVisible(const Scene& scene, const std::function<void(const VisibleElement&)>& visit);
// Visits, in the same order, what `root` would show once it and its parents were
// active: the root and its active descendants, placed as that walk would place them.
void forEachShownOnceActive(const GameObject& root, const std::function<void(const VisibleElement&)>& visit);

}  // namespace platform::render
