#include "app/HitTest.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/ElementWalk.h"
#include "platform/render/Letterbox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"

namespace cardova::app {

using platform::render::Letterbox;

HitResult hitTest(const platform::Scene& scene, platform::Vec2 p) {
    HitResult out;
    platform::render::forEachVisible(scene, [&](const platform::render::VisibleElement& e) {
        if (!e.rect.contains(p)) return;
        const platform::GameObject& obj = e.object;
        const auto* button = obj.get<platform::Button>();
        const auto* field = obj.get<platform::InputField>();
        const auto* image = obj.get<platform::Image>();
        bool catches = (button && button->enabled()) || (field && field->enabled()) ||
                       (image && image->enabled() && image->color.a > 0);
        if (catches) out.target = &e.object;
    });
    for (platform::GameObject* g = out.target; g; g = g->parent()) {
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

bool isOnCanvas(const platform::GameObject& obj) {
    platform::Vec3 pos = obj.position();
    platform::Vec3 scale = obj.lossyScale();
    float w = obj.size().x * std::fabs(scale.x), h = obj.size().y * std::fabs(scale.y);
    if (w <= 0 || h <= 0) return false;
    const float halfW = Letterbox::kCanvasWidth / 2, halfH = Letterbox::kCanvasHeight / 2;
    return pos.x + w / 2 > -halfW && pos.x - w / 2 < halfW && pos.y + h / 2 > -halfH && pos.y - h / 2 < halfH;
}

}  // namespace cardova::app
