#include "app/ScreenDump.h"

#include <set>
#include <sstream>

#include "platform/render/ElementWalk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace cardova::app {
namespace {

bool onCanvas(const platform::render::CanvasRect& r) {
    using platform::render::Letterbox;
    return r.x + r.w / 2 >= -Letterbox::kCanvasWidth / 2 && r.x - r.w / 2 <= Letterbox::kCanvasWidth / 2 &&
           r.y + r.h / 2 >= -Letterbox::kCanvasHeight / 2 && r.y - r.h / 2 <= Letterbox::kCanvasHeight / 2;
}

}  // namespace

std::string dumpScreen(const platform::Scene& scene) {
    std::ostringstream out;
    std::set<const platform::Text*> hidden;
    platform::render::forEachVisible(scene, [&](const platform::render::VisibleElement& e) {
        const platform::GameObject& obj = e.object;
        if (!onCanvas(e.rect)) return;  // slid out of view
        if (const auto* field = obj.get<platform::InputField>(); field && field->enabled() && !field->text.empty())
            if (const platform::Text* p = field->placeholder.get()) hidden.insert(p);
        // Cards and result badges say what the table shows, though they carry no label.
        if (const auto* image = obj.get<platform::Image>(); image && image->enabled() && image->color.a > 0 &&
                                                           (image->sprite.rfind("card:", 0) == 0 ||
                                                            image->sprite.rfind("badge:", 0) == 0))
            out << "picture " << obj.name() << ' ' << image->sprite << '\n';
        if (const auto* b = obj.get<platform::Button>(); b && b->enabled())
            out << "button " << obj.name() << (b->interactable ? "" : " (not interactive)") << '\n';
        if (const auto* t = obj.get<platform::Text>(); t && t->enabled() && !t->text.empty() && !hidden.count(t) &&
                                                      t->color.a > 0)
            out << "label \"" << t->text << "\"\n";
    });
    return out.str();
}

}  // namespace cardova::app
