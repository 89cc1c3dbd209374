/*
 * Finds what a touch at a canvas point lands on, in two passes. The first goes through the shown
 * elements for the topmost one that catches touches; the second climbs from it through its parents
 * to an enabled button or input field.
 */
#include "app/HitTest.h"

#include "app/VisibleScreen.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace cardova::app {

HitResult hitTest(const platform::Scene& scene, platform::Vec2 p) {
    HitResult out;
    VisibleScreen screen(scene);
    for (const ScreenElement& e : screen.elements()) {
        if (e.unseen != Unseen::No || !e.rect.contains(p)) continue;
        const platform::GameObject& obj = *e.object;
        const auto* button = obj.get<platform::Button>();
        const auto* field = obj.get<platform::InputField>();
        const auto* image = obj.get<platform::Image>();
        // A fully transparent picture lets the touch through to what lies below.
        bool catches = (button && button->enabled()) || (field && field->enabled()) ||
                       (image && image->enabled() && image->color.a > 0);
        // Later elements overwrite earlier ones, so the last match wins.
        if (catches) out.target = e.object;
    }
    // A picture inside a button gives target the picture and button the parent's. A disabled
    // button does not stop the climb.
    for (platform::GameObject* g = out.target; g; g = g->parent()) {
        // Under an open popup nothing is reached, even through a picture of the popup's own.
        if (screen.unseen(*g) == Unseen::UnderPopup) break;
        auto* button = g->get<platform::Button>();
        auto* field = g->get<platform::InputField>();
        if (button && button->enabled()) {
            out.button = button;
            break;
        }
        if (field && field->enabled()) {
            out.field = field;
            break;
        }
    }
    return out;
}

}  // namespace cardova::app
