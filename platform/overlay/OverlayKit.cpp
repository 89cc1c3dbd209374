/*
 * Builds overlay parts as child objects: placed makes and sizes the object, box adds an Image to
 * it, and label adds a Text. A button is a box with a Button component and a caption child. Each
 * builder returns the part it made, so the caller can adjust it further.
 */
#include "platform/overlay/OverlayKit.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace platform::overlay {
namespace {

GameObject& placed(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    GameObject& obj = GameObject::create(name, &parent);
    obj.setAnchoredPosition(at);
    obj.setSize(size);
    return obj;
}

}  // namespace

GameObject& box(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite,
                Color color) {
    GameObject& obj = placed(parent, name, at, size);
    auto& image = obj.add<Image>();
    image.sprite = sprite;
    image.color = color;
    return obj;
}

Text& label(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& text, int fontSize,
            Color color) {
    auto& t = placed(parent, name, at, size).add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    return t;
}

Button& button(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, const std::string& sprite,
               const std::string& caption, std::function<void()> onClick) {
    GameObject& obj = box(parent, name, at, size, sprite, {255, 255, 255, 255});
    auto& b = obj.add<Button>();
    b.onClick(std::move(onClick));
    // The caption is a child of the button's own object, centred and of the same size, so it moves
    // with the button and is hidden with it.
    label(obj, name + "Text", {0, 0}, size, caption, 44, {255, 255, 255, 255}).bold = true;
    return b;
}

}  // namespace platform::overlay
