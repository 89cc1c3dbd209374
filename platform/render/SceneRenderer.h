#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Scene.h"
#include "platform/render/ElementWalk.h"
#include "platform/render/FontCache.h"
#include "platform/render/Letterbox.h"
#include "platform/render/PictureBook.h"
#include "platform/render/TextFitter.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Text.h"

namespace platform {
class InputField;
class Slider;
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
    // Draws only when the picture would differ from the one last drawn (any
    // position, scale, visibility, text, colour, fill, picture, the held
    // button, the caret): returns whether it drew, so the window presents
    // only then. Nothing has to report its changes: what would be drawn is
    // compared with what was.
    bool drawIfChanged(const Scene& scene, double time);
    // The output lost its picture (the window was exposed or resized): the next drawIfChanged draws.
    void invalidate() { drawn_ = false; }
    // The output keeps what was drawn from one draw to the next (a window's
    // own surface): drawIfChanged then redraws only the rectangles where the
    // picture changed, and changedRects() names them for the present.
    void setOutputKeepsPicture(bool keeps) { keepsPicture_ = keeps; }
    // What the last drawIfChanged drew, in output pixels (all of it after a full draw).
    const std::vector<SDL_Rect>& changedRects() const { return changed_; }
    // When the picture changes with nothing in the scene changing (the
    // caret's next blink), in the time given to draw; infinity when never.
    double redrawAt() const { return redrawAt_; }
    // The button a finger or the mouse is holding down: drawn a shade darker, as a pressed key.
    void setHeld(Ref<GameObject> button) { held_ = std::move(button); }

    // Pictures to paint before they are first shown (the cards of a deal), each at the
    // pixel size `canvasSize` comes to on this output, and kept while that size holds.
    void setPaintAhead(std::vector<std::string> ids, Vec2 canvasSize);
    // Hidden parts of the scene, by object name (a screen the player may open next), whose
    // pictures and labels are painted while they are hidden, as they would be drawn once
    // shown, and kept until then. Painted before the pictures above.
    void setPaintAheadOf(std::vector<std::string> objectNames);
    // Paints the next picture or label not painted yet, for a frame with time to spare:
    // whether more are left. Nothing is painted before the first draw, which sets the size.
    bool paintAhead();

    struct Stats {
        int elements = 0;
        int copies = 0;
        int painted = 0;  // pictures painted for this draw, not found ready
        int labels = 0;   // labels laid out for this draw, not found ready
    };
    const Stats& lastStats() const { return stats_; }
    // The fit of the canvas on the output as of the last draw.
    const Letterbox& letterbox() const { return box_; }

    static constexpr Color kBars{8, 24, 16, 255};

private:
    // One copy of a texture (or, with none, a filled rectangle) onto the output.
    struct DrawOp {
        SDL_Texture* texture;
        SDL_Rect src;
        SDL_FRect dst;
        Color color;
        SDL_BlendMode blend;
        bool operator==(const DrawOp& o) const;
    };
    // Lets every painted picture and label go, and starts painting ahead again.
    void forgetPictures();
    // Works out what the scene looks like into ops_, painting what is missing.
    void plan(const Scene& scene, double time);
    void execute();
    // Redraws only changed_, from the ops that touch it.
    void executeChanged();
    // The last op that hides all of `area` under it (the first worth drawing there), or ops_.size().
    std::size_t firstSeen(const SDL_Rect& area) const;
    void issue(const DrawOp& op);
    // The rectangles where ops_ differs from drawnOps_; false when that is most of the output.
    bool findChanges();
    void copy(SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& dst, Color color, SDL_BlendMode blend);
    void drawElement(const VisibleElement& e);
    void drawPicture(const std::string& id, Color color, float fill, const VisibleElement& e);
    void drawSlider(const Slider& slider, const VisibleElement& e);
    void drawText(const Text& text, const VisibleElement& e, bool held);
    // How a label is laid out in its box at this output's scale, and its texture's key (into key_).
    struct LabelFit {
        int px, boxW, boxH, fitW;
        std::string_view shown;
    };
    LabelFit fitLabel(const Text& text, const GameObject& obj);
    void drawCaret(float x, const SDL_FRect& area, const Text& text, float height);
    void fillRect(const SDL_FRect& r, Color c);
    const TextureCache::Entry* picture(const std::string& id, int w, int h);
    const TextureCache::Entry* paint(const std::string& key, const std::string& id, int w, int h);

    SDL_Renderer* renderer_;
    const PictureBook& pictures_;
    TextFitter fitter_;
    TextureCache textures_;
    std::set<std::string> reportedUnknown_;
    // During one draw only: placeholders to hide (their field has text), labels that take a caret.
    std::set<const Text*> hiddenPlaceholders_;
    std::set<const Text*> caretLabels_;
    std::vector<DrawOp> ops_;
    std::vector<DrawOp> drawnOps_;  // what the output shows, while drawn_
    std::vector<std::uint16_t> common_;  // findChanges' table, kept to spare a frame the allocation
    bool drawn_ = false;
    bool keepsPicture_ = false;
    std::vector<SDL_Rect> changed_;
    double redrawAt_ = 0;
    Letterbox box_{1, 1};
    double time_ = 0;
    Stats stats_;
    Ref<GameObject> held_;
    std::string key_;  // scratch for texture keys
    // A hidden part painted ahead: its pictures and labels, noted once each time it hides.
    struct AheadOf {
        std::string name;
        Ref<GameObject> object;
        bool noted = false;             // what it shows is noted for this time hidden
        std::vector<std::string> held;  // the keys held for it
    };
    struct AheadItem {
        std::size_t of;  // index into aheadOf_
        std::string key;
        std::string id;  // a picture's, or a label's text
        int w = 0, h = 0;  // a picture's size, or the width a label fits in and its box's height
        bool label = false;
        int px = 0;
        bool bold = false;
        TextAlign align = TextAlign::Center;
    };
    void noteAhead(const Scene& scene);
    void noteShown(std::size_t of, const VisibleElement& e);
    void letGoAhead(AheadOf& of);
    // Forgets what is left to paint for aheadOf_[of], and what is painted of any.
    void dropAhead(std::size_t of);
    std::vector<AheadOf> aheadOf_;
    std::vector<AheadItem> aheadItems_;  // to paint, in order
    std::size_t aheadItem_ = 0;
    std::vector<std::string> paintAhead_;
    Vec2 paintAheadSize_{0, 0};
    std::size_t ahead_ = 0;  // paintAhead_ before this is painted and kept
};

// How a shown element is tinted: its colour, darkened inside a button that cannot be pressed.
Color dimmedColor(Color c, bool dimmed);
// A colour a shade darker: an element of a button being held down.
Color heldColor(Color c);

}  // namespace platform::render
