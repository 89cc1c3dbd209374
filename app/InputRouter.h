#pragma once
#include <SDL.h>

#include <string>

#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace platform {
class InputField;
}

namespace cardova::app {

// Turns the player's keys, typing and touches into presses, the back key and
// edits of the focused input field. Shared by the window and the headless runner.
class InputRouter {
public:
    explicit InputRouter(platform::Engine& engine) : engine_(engine) {}

    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    void text(const std::string& utf8);
    // A touch or click, in canvas coordinates: a button is pressed when the
    // finger lifts over the same button it went down on.
    void pointerDown(platform::Vec2 canvas);
    void pointerUp(platform::Vec2 canvas);

    // The field being typed into, if it is still shown.
    platform::InputField* editing();
    // The button under a finger or mouse that has not lifted yet.
    platform::Ref<platform::GameObject> held() const { return downOn_; }

private:
    void focus(platform::InputField* field);

    platform::Engine& engine_;
    platform::Ref<platform::GameObject> downOn_;
    platform::Ref<platform::InputField> editing_;
};

}  // namespace cardova::app
