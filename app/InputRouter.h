#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ButtonLocator.h"
#include "platform/Engine.h"
#include "platform/Ref.h"
#include "platform/Vec.h"

namespace platform {
class InputField;
}

namespace cardova::app {

// Turns the player's keys, typing and touches into presses, the back key and
// edits of the focused input field. Shared by the window and the headless runner.
//
// Every event is queued on the engine's input queue and acts in the next
// frame's input phase, after that frame's first-run calls, so nothing reaches a
// component that has not run once. What it reaches follows VisibleScreen: with a
// popup open, presses, taps and keys reach only the topmost popup; the back key
// always reaches the game.
class InputRouter {
public:
    explicit InputRouter(platform::Engine& engine);
    InputRouter(const InputRouter&) = delete;
    InputRouter& operator=(const InputRouter&) = delete;

    void keyDown(SDL_Keycode key);
    void keyUp(SDL_Keycode key);
    void text(const std::string& utf8);
    // A touch or click, in canvas coordinates: a button is pressed when the
    // finger lifts over the same button it went down on.
    void pointerDown(platform::Vec2 canvas);
    void pointerUp(platform::Vec2 canvas);
    // A press of a button by name or path, as a script makes it; done gets the outcome and its words.
    using PressDone = std::function<void(ButtonLocator::Outcome, const std::string& why)>;
    void press(const std::string& nameOrPath, PressDone done = {});

    // The field being typed into, if it is still shown.
    platform::InputField* editing();
    // The button under a finger or mouse that has not lifted yet.
    platform::Ref<platform::GameObject> held() const { return downOn_; }

private:
    // Queues work for the input phase; dropped if this router is gone by then.
    void post(std::function<void(InputRouter&)> work);
    void routeKeyDown(SDL_Keycode key);
    void routeText(const std::string& utf8);
    void routePointerDown(platform::Vec2 canvas);
    void routePointerUp(platform::Vec2 canvas);
    // The edited field, unless an open popup now lies over it.
    platform::InputField* editingReachable();
    void focus(platform::InputField* field);

    platform::Engine& engine_;
    platform::Ref<platform::GameObject> downOn_;
    platform::Ref<platform::InputField> editing_;
    std::shared_ptr<InputRouter*> self_;
};

}  // namespace cardova::app
