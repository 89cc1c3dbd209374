#pragma once
#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace apptest {

// A small table-like scene: felt, a row of named buttons that count their
// presses, one hidden, one not interactive, one slid off the canvas, two
// buttons with the same name under different parents, an input field, and a
// popup that can be opened over the buttons.
struct DemoScene {
    explicit DemoScene(platform::Engine& engine);

    platform::GameObject& object(const std::string& name) const;
    int presses(const std::string& name) const { return presses_.count(name) ? presses_.at(name) : 0; }

    platform::Ref<platform::InputField> field;
    platform::Ref<platform::GameObject> popup;

private:
    platform::Button& button(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                             const std::string& key);
    std::map<std::string, int> presses_;
    std::map<std::string, platform::Ref<platform::GameObject>> objects_;
};

}  // namespace apptest
