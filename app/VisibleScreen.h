#pragma once
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/render/Letterbox.h"

namespace cardova::app {

// Why a player cannot see an element, and so cannot press it.
enum class Unseen {
    No,
    Hidden,      // not active in the hierarchy
    ZeroSize,    // drawn at zero width or height (a zero size or scale)
    OffScreen,   // wholly off the canvas
    UnderPopup,  // outside the topmost open popup
    Covered,     // wholly under an opaque picture drawn later
};

struct ScreenElement {
    platform::GameObject* object = nullptr;
    platform::render::CanvasRect rect;  // on the canvas, world scale applied
    Unseen unseen = Unseen::No;
    const platform::GameObject* by = nullptr;  // the popup or the picture that hides it
};

// The screen as a player has it. One rule decides what the dump lists and what
// presses, taps and keys can reach: an element active in the hierarchy is shown
// unless it is drawn at zero size or scale, lies wholly off the canvas, lies
// outside the topmost open popup, or is wholly covered by an opaque picture
// drawn after it (the felt, a plain full-colour rectangle, a card back). The
// topmost open popup is the last-drawn object carrying platform::Modal that is
// active and drawn at a non-zero scale.
class VisibleScreen {
public:
    explicit VisibleScreen(const platform::Scene& scene);

    // Every element active in the hierarchy, in drawing order.
    const std::vector<ScreenElement>& elements() const { return elements_; }
    // Why obj is not shown (Unseen::No when it is); by, if given, gets what hides it.
    Unseen unseen(const platform::GameObject& obj, const platform::GameObject** by = nullptr) const;

private:
    std::vector<ScreenElement> elements_;
    const platform::GameObject* popup_ = nullptr;
};

// "ProfileScreen" for the popup, "the picture Felt" for a cover: words for a message.
std::string describeUnseen(Unseen why, const platform::GameObject* by);

}  // namespace cardova::app
