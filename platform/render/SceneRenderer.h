#pragma once
#include <set>
#include <string>
#include <unordered_map>

#include "platform/Scene.h"
#include "platform/render/ElementWalk.h"
#include "platform/render/FontCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PictureBook.h"
#include "platform/render/TextFitter.h"
#include "platform/render/TextureCache.h"

namespace platform {
class InputField;
class Slider;
class Text;
}  // namespace platform

namespace platform::render {

// Draws the shown UI of a scene onto an SDL renderer (the window's or a
// software one for screenshots): images with colour, picture and fill, labels,
// sliders and input fields, in hierarchy order, letterboxed onto the output.
class SceneRenderer {
public:
    SceneRenderer(SDL_Renderer* renderer, const PictureBook& pictures, FontCache& fonts);

    // Clears the output and draws the scene; `time` drives the caret's blink.
    void draw(const Scene& scene, double time);
    // The button a finger or the mouse is holding down: drawn a shade darker, as a pressed key.
    void setHeld(Ref<GameObject> button) { held_ = std::move(button); }

    struct Stats {
        int elements = 0;
        int copies = 0;
    };
    const Stats& lastStats() const { return stats_; }
    // The fit of the canvas on the output as of the last draw.
    const Letterbox& letterbox() const { return box_; }

    static constexpr Color kBars{8, 24, 16, 255};

private:
    void drawElement(const VisibleElement& e);
    void drawPicture(const std::string& id, Color color, float fill, const VisibleElement& e);
    void drawSlider(const Slider& slider, const VisibleElement& e);
    void drawText(const Text& text, const VisibleElement& e, bool held);
    void drawCaret(float x, const SDL_FRect& area, const Text& text, float height);
    void fillRect(const SDL_FRect& r, Color c);
    const TextureCache::Entry* picture(const std::string& id, int w, int h);

    SDL_Renderer* renderer_;
    const PictureBook& pictures_;
    FontCache& fonts_;
    TextFitter fitter_;
    TextureCache textures_;
    std::set<std::string> reportedUnknown_;
    // During one draw only: placeholders to hide (their field has text), labels that take a caret.
    std::set<const Text*> hiddenPlaceholders_;
    std::set<const Text*> caretLabels_;
    Letterbox box_{1, 1};
    double time_ = 0;
    Stats stats_;
    Ref<GameObject> held_;
    std::string key_;  // scratch for texture keys
};

// How a shown element is tinted: its colour, darkened inside a button that cannot be pressed.
Color dimmedColor(Color c, bool dimmed);
// A colour a shade darker: an element of a button being held down.
Color heldColor(Color c);

}  // namespace platform::render
