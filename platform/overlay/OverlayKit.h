#pragma once
#include <functional>
#include <string>

#include "platform/Vec.h"
#include "platform/overlay/OverlayStyle.h"

namespace platform {

class GameObject;
class Text;
class Button;

// Small builders for the overlays' parts, all anchored at their parent's centre.
namespace overlay {
GameObject& box(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite, Color color);
Text& label(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, int fontSize,
            Color color);
Button& button(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite,
               const std::string& caption, std::function<void()> onClick);
}  // namespace overlay

}  // namespace platform
