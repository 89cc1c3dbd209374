#pragma once
#include "platform/Scene.h"
#include "platform/Vec.h"

namespace platform {
class Button;
class InputField;
class GameObject;
}  // namespace platform

namespace cardova::app {

// What a touch at a canvas point lands on. The topmost shown picture, button or
// input field under the point takes it (so an open popup shields the table
// behind it); the nearest button or input field at or above that element gets
// the touch. Labels do not catch touches.
struct HitResult {
    platform::GameObject* target = nullptr;  // the element touched
    platform::Button* button = nullptr;
    platform::InputField* field = nullptr;
};

HitResult hitTest(const platform::Scene& scene, platform::Vec2 canvasPoint);

// Whether any part of the object's rectangle lies on the canvas: a button slid
// out of view cannot be pressed.
bool isOnCanvas(const platform::GameObject& obj);

}  // namespace cardova::app
