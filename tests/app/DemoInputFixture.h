#pragma once
#include <gtest/gtest.h>

#include "DemoScene.h"
#include "app/InputRouter.h"
#include "platform/Input.h"

namespace apptest {

// The demo scene with the real input router: a tap or key is queued and acts
// in the next frame's input phase, as in the window.
class DemoInputFixture : public ::testing::Test {
protected:
    DemoInputFixture() { platform::Input::reset(); }
    ~DemoInputFixture() override { platform::Input::reset(); }
    void deliver() { engine.frame(1.0f / 60); }
    void tap(platform::Vec2 p) {
        input.pointerDown(p);
        input.pointerUp(p);
        deliver();
    }
    void key(SDL_Keycode k) {
        input.keyDown(k);
        input.keyUp(k);
        deliver();
    }
    platform::Engine engine;
    DemoScene scene{engine};
    cardova::app::InputRouter input{engine};
};

}  // namespace apptest
