/*
 * Writes what a player can see as lines of text. dumpScreen() walks the elements of one
 * VisibleScreen twice: first to collect the placeholders hidden by filled-in fields, then to
 * print. An object can give several lines, in the order picture, button, label, hint. Label text
 * goes through quoteLabel(), which keeps each label on one line.
 */
#include "app/ScreenDump.h"

#include <cstdio>
#include <set>
#include <sstream>

#include "app/VisibleScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "table/HintPanel.h"

namespace cardova::app {

std::string quoteLabel(std::string_view text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass the test for
        // control characters below.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    // Backslash, x, two digits and the closing null: 0x1B becomes \x1B.
                    char hex[5];
                    std::snprintf(hex, sizeof hex, "\\x%02X", c);
                    out += hex;
                } else {
                    out += ch;  // UTF-8 beyond ASCII stands as it is
                }
        }
    }
    return out + '"';
}

std::string dumpScreen(const platform::Scene& scene) {
    VisibleScreen screen(scene);
    // A filled-in field hides its placeholder, shown or not.
    std::set<const platform::Text*> placeholders;
    // A pass of its own, so a placeholder is known whether it is drawn before or after its field.
    for (const ScreenElement& e : screen.elements())
        if (const auto* field = e.object->get<platform::InputField>(); field && field->enabled() && !field->text.empty())
            if (const platform::Text* p = field->placeholder.get()) placeholders.insert(p);
    std::ostringstream out;
    for (const ScreenElement& e : screen.elements()) {
        if (e.unseen != Unseen::No) continue;
        const platform::GameObject& obj = *e.object;
        const auto* image = obj.get<platform::Image>();
        // Cards and result badges say what the table shows, though they carry no label.
        if (image && image->enabled() && image->color.a > 0 &&
            (image->sprite.rfind("card:", 0) == 0 || image->sprite.rfind("badge:", 0) == 0))
            out << "picture " << obj.name() << ' ' << image->sprite << '\n';
        // A disabled Button component gives no line; an enabled one that is not interactable is
        // still listed, with the note.
        if (const auto* b = obj.get<platform::Button>(); b && b->enabled())
            out << "button " << obj.name() << (b->interactable ? "" : " (not interactive)") << '\n';
        if (const auto* t = obj.get<platform::Text>();
            t && t->enabled() && !t->text.empty() && !placeholders.count(t) && t->color.a > 0)
            out << "label " << quoteLabel(t->text) << '\n';
        // The panel words its own line, which goes out unquoted; an empty one is dropped.
        if (const auto* hint = obj.get<HintPanel>(); hint && hint->enabled())
            if (std::string line = hint->dumpLine(); !line.empty()) out << line << '\n';
    }
    return out.str();
}

}  // namespace cardova::app
