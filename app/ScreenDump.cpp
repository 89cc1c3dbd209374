#include "app/ScreenDump.h"

#include <set>
#include <sstream>
#include <vector>

#include "platform/render/ElementWalk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace cardova::app {
namespace {

using platform::render::CanvasRect;
using platform::render::Letterbox;

bool onCanvas(const CanvasRect& r) {
    return r.x + r.w / 2 >= -Letterbox::kCanvasWidth / 2 && r.x - r.w / 2 <= Letterbox::kCanvasWidth / 2 &&
           r.y + r.h / 2 >= -Letterbox::kCanvasHeight / 2 && r.y - r.h / 2 <= Letterbox::kCanvasHeight / 2;
}

bool covers(const CanvasRect& outer, const CanvasRect& inner) {
    return outer.x - outer.w / 2 <= inner.x - inner.w / 2 && outer.x + outer.w / 2 >= inner.x + inner.w / 2 &&
           outer.y - outer.h / 2 <= inner.y - inner.h / 2 && outer.y + outer.h / 2 >= inner.y + inner.h / 2;
}

// Pictures that hide whatever lies under them: the felt, plain rectangles at full colour, and the
// card back over the dealer's hole card.
bool isOpaqueCover(const platform::Image& image) {
    return image.enabled() && image.color.a == 255 && image.fillMethod == platform::FillMethod::None &&
           (image.sprite.empty() || image.sprite == "white" || image.sprite == "felt" || image.sprite == "card:back");
}

struct Line {
    std::string text;
    CanvasRect rect;
    std::size_t order;  // elements drawn before this index lie under it
};

}  // namespace

std::string dumpScreen(const platform::Scene& scene) {
    std::vector<Line> lines;
    std::vector<std::pair<CanvasRect, std::size_t>> coverRects;
    std::set<const platform::Text*> hidden;
    std::size_t order = 0;
    platform::render::forEachVisible(scene, [&](const platform::render::VisibleElement& e) {
        ++order;
        const platform::GameObject& obj = e.object;
        if (const auto* field = obj.get<platform::InputField>(); field && field->enabled() && !field->text.empty())
            if (const platform::Text* p = field->placeholder.get()) hidden.insert(p);
        if (!onCanvas(e.rect)) return;  // slid out of view
        const auto* image = obj.get<platform::Image>();
        if (image && isOpaqueCover(*image)) coverRects.emplace_back(e.rect, order);
        // Cards and result badges say what the table shows, though they carry no label.
        if (image && image->enabled() && image->color.a > 0 &&
            (image->sprite.rfind("card:", 0) == 0 || image->sprite.rfind("badge:", 0) == 0))
            lines.push_back({"picture " + obj.name() + ' ' + image->sprite, e.rect, order});
        if (const auto* b = obj.get<platform::Button>(); b && b->enabled())
            lines.push_back({"button " + obj.name() + (b->interactable ? "" : " (not interactive)"), e.rect, order});
        if (const auto* t = obj.get<platform::Text>();
            t && t->enabled() && !t->text.empty() && !hidden.count(t) && t->color.a > 0)
            lines.push_back({"label \"" + t->text + "\"", e.rect, order});
    });
    std::ostringstream out;
    for (const auto& line : lines) {
        bool buried = false;
        for (const auto& [rect, at] : coverRects)
            if (at > line.order && covers(rect, line.rect)) {
                buried = true;
                break;
            }
        if (!buried) out << line.text << '\n';
    }
    return out.str();
}

}  // namespace cardova::app
