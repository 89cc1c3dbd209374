#pragma once
#include <string>

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Small helpers the money-side content builders share: a positioned element
// with a picture, a label, or a button.
namespace cardova::content::ui {

platform::GameObject& element(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                              platform::Vec2 size);
platform::Image& picture(const std::string& name, platform::GameObject& parent, const std::string& sprite,
                         platform::Vec2 pos, platform::Vec2 size);
platform::Text& label(const std::string& name, platform::GameObject& parent, const std::string& text,
                      platform::Vec2 pos, platform::Vec2 size, int fontSize,
                      platform::TextAlign align = platform::TextAlign::Center);
// A button with a picture and a caption child named "Label".
// A button with an icon left of its word; the word takes the room that is left.
platform::Button& iconButton(const std::string& name, platform::GameObject& parent, const std::string& style,
                             const std::string& caption, const std::string& icon, platform::Vec2 pos,
                             platform::Vec2 size);
platform::Button& button(const std::string& name, platform::GameObject& parent, const std::string& style,
                         const std::string& caption, platform::Vec2 pos, platform::Vec2 size);
// A bar that fills from the left: "<prefix>BarBack" under "<prefix>BarFill",
// the fill empty and animated by a ProgressBarNewScript. Returns the fill.
platform::Image& progressBar(const std::string& prefix, platform::GameObject& parent, platform::Vec2 pos,
                             platform::Vec2 size);

}  // namespace cardova::content::ui
