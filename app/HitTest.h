#pragma once
#include "platform/Scene.h"
#include "platform/Vec.h"

namespace platform {
class Button;
class InputField;
class GameObject;
}  // namespace platform

namespace cardova::app {

// What a touch at a canvas point lands on. Of what VisibleScreen shows, the
// topmost picture, button or input field under the point takes it; the nearest
// button or input field at or above that element gets the touch. Labels do not
// catch touches. With a popup open only the popup can be touched.
struct HitResult {
    platform::GameObject* target = nullptr;  // the element touched
    platform::Button* button = nullptr;
    platform::InputField* field = nullptr;
};

HitResult hitTest(const platform::Scene& scene, platform::Vec2 canvasPoint);

}  // namespace cardova::app
