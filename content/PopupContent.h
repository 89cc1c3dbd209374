#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"

// The frame every popup screen is built in.
namespace cardova::content::popup {

struct Frame {
    platform::GameObject& root;     // the screen's object: a full-screen shade, hidden, with platform::Modal
    platform::GameObject& content;  // the panel whose scale the opening grows, starting at 0
};

// A hidden popup named `name` under `parent`: the shade and a panel of `panelSize`.
Frame frame(platform::GameObject& parent, const std::string& name, platform::Vec2 panelSize);
// The title at the usual place on the panel.
void title(platform::GameObject& content, const std::string& text, platform::Vec2 pos, platform::Vec2 size,
           int fontSize);
// A small popup: the usual frame at the small size with a title and a message.
Frame small(platform::GameObject& parent, const std::string& name, const std::string& titleText,
            const std::string& message);
// A red "CLOSE" button named "CloseButton"; the caller binds it to the screen's closeScreen.
platform::Button& closeButton(platform::GameObject& content, platform::Vec2 pos, platform::Vec2 size);

}  // namespace cardova::content::popup
