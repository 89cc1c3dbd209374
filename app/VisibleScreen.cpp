/*
 * Takes a snapshot of the scene in drawing order and gives each element the first reason found
 * that hides it. The constructor does all the work and the lookups only read its result, so a
 * scene that changes needs a new VisibleScreen. The elements point at the scene's own objects and
 * must not outlive them.
 */
#include "app/VisibleScreen.h"

#include "platform/render/ElementWalk.h"
#include "platform/ui/Image.h"
#include "platform/ui/Modal.h"

namespace cardova::app {
namespace {

using platform::GameObject;
using platform::render::CanvasRect;
using platform::render::Letterbox;

// x and y are a rect's centre and the canvas origin is its middle. An element that only touches
// the edge counts as off.
bool onCanvas(const CanvasRect& r) {
    return r.x + r.w / 2 > -Letterbox::kCanvasWidth / 2 && r.x - r.w / 2 < Letterbox::kCanvasWidth / 2 &&
           r.y + r.h / 2 > -Letterbox::kCanvasHeight / 2 && r.y - r.h / 2 < Letterbox::kCanvasHeight / 2;
}

// Shared edges count, so a picture of exactly the same size covers.
bool covers(const CanvasRect& outer, const CanvasRect& inner) {
    return outer.x - outer.w / 2 <= inner.x - inner.w / 2 && outer.x + outer.w / 2 >= inner.x + inner.w / 2 &&
           outer.y - outer.h / 2 <= inner.y - inner.h / 2 && outer.y + outer.h / 2 >= inner.y + inner.h / 2;
}

// Pictures that hide whatever lies under them: the felt, plain rectangles at full colour, and the
// card back over the dealer's hole card.
bool isOpaqueCover(const GameObject& obj) {
    // At alpha 254 a picture no longer covers, nor does one with a fill method, which may draw
    // only part of its rect.
    const auto* image = obj.get<platform::Image>();
    return image && image->enabled() && image->color.a == 255 && image->fillMethod == platform::FillMethod::None &&
           (image->sprite.empty() || image->sprite == "white" || image->sprite == "felt" ||
            image->sprite == "card:back");
}

// An object is within itself, so the popup is not marked as under itself.
bool within(const GameObject& obj, const GameObject& root) {
    for (const GameObject* g = &obj; g; g = g->parent())
        if (g == &root) return true;
    return false;
}

}  // namespace

VisibleScreen::VisibleScreen(const platform::Scene& scene) {
    platform::render::forEachVisible(scene, [&](const platform::render::VisibleElement& e) {
        elements_.push_back({&e.object, e.rect});
        // Each later match overwrites popup_, which leaves the last drawn.
        if (const auto* modal = e.object.get<platform::Modal>(); modal && modal->enabled() && e.scale.x > 0 && e.scale.y > 0)
            popup_ = &e.object;
    });
    std::vector<std::size_t> coverAt;
    // Needs the finished walk: the popup may be drawn after elements it blocks.
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        ScreenElement& e = elements_[i];
        if (e.rect.w <= 0 || e.rect.h <= 0) e.unseen = Unseen::ZeroSize;
        else if (!onCanvas(e.rect)) e.unseen = Unseen::OffScreen;
        else if (popup_ && !within(*e.object, *popup_)) {
            e.unseen = Unseen::UnderPopup;
            e.by = popup_;
        }
        // A picture outside the popup still counts, as it may be drawn over the popup's own
        // elements.
        if (e.unseen != Unseen::ZeroSize && e.unseen != Unseen::OffScreen && isOpaqueCover(*e.object))
            coverAt.push_back(i);
    }
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        ScreenElement& e = elements_[i];
        if (e.unseen != Unseen::No) continue;
        for (std::size_t c : coverAt) {
            // One cover must hide the whole element: for a span of -50 to 50, two pictures over
            // -50 to 0 and 0 to 50 leave it shown.
            const ScreenElement& cover = elements_[c];
            // A picture inside an element is part of it, not a cover over it.
            if (c > i && covers(cover.rect, e.rect) && !within(*cover.object, *e.object)) {
                e.unseen = Unseen::Covered;
                e.by = cover.object;
                break;
            }
        }
    }
}

Unseen VisibleScreen::unseen(const GameObject& obj, const GameObject** by) const {
    for (const auto& e : elements_)
        if (e.object == &obj) {
            if (by) *by = e.by;
            return e.unseen;
        }
    // The walk never reached obj; by keeps the value the caller gave it.
    return Unseen::Hidden;
}

std::string describeUnseen(Unseen why, const GameObject* by) {
    std::string name = by ? by->name() : "";
    switch (why) {
        case Unseen::No: return "shown";
        case Unseen::Hidden: return "hidden";
        case Unseen::ZeroSize: return "drawn at zero size";
        case Unseen::OffScreen: return "off the screen";
        case Unseen::UnderPopup: return "under the open popup " + name;
        case Unseen::Covered: return "covered by " + name;
    }
    return "";
}

}  // namespace cardova::app
