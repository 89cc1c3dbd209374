/*
 * Makes the parts that popups share. `frame` builds the hidden shade and panel, `small` adds a
 * title and message to that, and the other two put single pieces on a panel the caller already
 * has. Callers add their own script and contents to the returned frame.
 */
#include "content/PopupContent.h"

#include "content/Layout.h"
#include "content/LayoutPopups.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "platform/ui/Modal.h"

namespace cardova::content::popup {

Frame frame(platform::GameObject& parent, const std::string& name, platform::Vec2 panelSize) {
    platform::Image& shade = ui::picture(name, parent, sprites::white, {0, 0}, layout::canvas);
    // Black at alpha 170 of 255, about two thirds opaque, so the screen behind stays dimly
    // visible.
    shade.color = {0, 0, 0, 170};
    // The shade is itself the root and the panel its child, so one SetActive hides or shows both.
    platform::GameObject& root = shade.gameObject();
    root.add<platform::Modal>();
    platform::GameObject& content = ui::picture("Panel", root, sprites::panel, {0, 0}, panelSize).gameObject();
    content.setLocalScale(platform::Vec3::zero());  // grows in when opened
    root.SetActive(false);
    return {root, content};
}

void title(platform::GameObject& content, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
           int fontSize) {
    ui::label("Title", content, text, pos, size, fontSize).bold = true;
}

Frame small(platform::GameObject& parent, const std::string& name, const std::string& titleText,
            const std::string& message) {
    namespace L = layout::popups::small;
    Frame f = frame(parent, name, L::panelSize);
    title(f.content, titleText, L::title, L::titleSize, 60);
    ui::label("Message", f.content, message, L::message, L::messageSize, 42);
    return f;
}

platform::Button& closeButton(platform::GameObject& content, platform::Vec2 pos, platform::Vec2 size) {
    return ui::button("CloseButton", content, "red", "CLOSE", pos, size);
}

}  // namespace cardova::content::popup
