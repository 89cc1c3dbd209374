#pragma once
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace cardova::app {

// Finds a button by object name, or by a path of names from the scene root
// ("GamePlayScreen/Controls/HitButton") where names repeat, and presses it as
// a player would.
class ButtonLocator {
public:
    enum class Outcome { Pressed, Missing, NotAButton, Hidden, OffScreen, NotInteractive };

    // The object named so; of several, the first shown one, else the first.
    static platform::GameObject* find(const platform::Scene& scene, std::string_view nameOrPath);
    // Presses only what a player could: shown, on the canvas and interactive.
    static Outcome press(const platform::Scene& scene, std::string_view nameOrPath);
    // "pressed", "no object named ...", "... is hidden" and so on.
    static std::string describe(Outcome outcome, std::string_view nameOrPath);
};

}  // namespace cardova::app
