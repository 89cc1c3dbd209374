#include "app/ScreenDump.h"

#include <set>
#include <sstream>

#include "platform/render/ElementWalk.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace cardova::app {

std::string dumpScreen(const platform::Scene& scene) {
    std::ostringstream out;
    std::set<const platform::Text*> hidden;
    platform::render::forEachVisible(scene, [&](const platform::render::VisibleElement& e) {
        const platform::GameObject& obj = e.object;
        if (const auto* field = obj.get<platform::InputField>(); field && field->enabled() && !field->text.empty())
            if (const platform::Text* p = field->placeholder.get()) hidden.insert(p);
        if (const auto* b = obj.get<platform::Button>(); b && b->enabled())
            out << "button " << obj.name() << (b->interactable ? "" : " (not interactive)") << '\n';
        if (const auto* t = obj.get<platform::Text>(); t && t->enabled() && !t->text.empty() && !hidden.count(t) &&
                                                      t->color.a > 0)
            out << "label \"" << t->text << "\"\n";
    });
    return out.str();
}

}  // namespace cardova::app
