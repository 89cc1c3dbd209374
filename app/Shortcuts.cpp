/*
 * Maps a key to a button's name, then has ButtonLocator press that button in the scene. The result
 * is true only for the outcome Pressed, so an unmapped key and a press that was refused look the
 * same to the caller.
 */
#include "app/Shortcuts.h"

#include "app/ButtonLocator.h"

namespace cardova::app {

std::string Shortcuts::buttonFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return "DealButton";
        case SDLK_h: return "HitButton";
        case SDLK_s: return "StandButton";
        case SDLK_d: return "DoubleDownButton";
        case SDLK_p: return "SplitButton";
        case SDLK_r: return "SurrenderButton";
        // Shift does not change SDL's keycode: on a US layout ? arrives as SDLK_SLASH.
        case SDLK_QUESTION:
        case SDLK_SLASH: return "HintButton";
        case SDLK_PLUS:
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return "PlusBetButton";
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return "MinusBetButton";
        default: return "";
    }
}

bool Shortcuts::apply(const platform::Scene& scene, SDL_Keycode key) {
    std::string name = buttonFor(key);
    return !name.empty() && ButtonLocator::press(scene, name) == ButtonLocator::Outcome::Pressed;
}

}  // namespace cardova::app
