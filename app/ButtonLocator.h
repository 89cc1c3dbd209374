#pragma once
#include <string>
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace cardova::app {

class VisibleScreen;

// Finds a button by object name, or by a path of names from the scene root
// ("GamePlayScreen/Controls/HitButton") where names repeat, and presses it as
// a player would.
class ButtonLocator {
public:
    enum class Outcome { Pressed, Missing, NotAButton, Hidden, ZeroSize, OffScreen, UnderPopup, Covered, NotInteractive };

    // The object named so; of several, the first one the screen shows, else the
    // first active one, else the first.
    static platform::GameObject* find(const platform::Scene& scene, std::string_view nameOrPath,
                                      const VisibleScreen* screen = nullptr);
    // Presses only what a player could: shown by the rule of VisibleScreen (the
    // same one the dump follows) and interactive. why, if given, gets the words.
    static Outcome press(const platform::Scene& scene, std::string_view nameOrPath, std::string* why = nullptr);
    // "pressed", "no object named ...", "... is hidden", "... is under the open popup P" and so on.
    static std::string describe(Outcome outcome, std::string_view nameOrPath, const platform::GameObject* by = nullptr);
};

}  // namespace cardova::app
