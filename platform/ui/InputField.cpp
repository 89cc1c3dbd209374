/*
 * Edits UTF-8 text by whole characters; typing and backspacing both end in setText, which updates
 * the shown Text before calling onValueChanged.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Text.h"

namespace platform {
namespace {
std::size_t utf8Length(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

void InputField::setText(std::string value) {
    text = std::move(value);
    if (Text* t = textComponent.get()) t->text = text;
    if (onValueChanged) onValueChanged(text);
}

void InputField::type(const std::string& utf8) {
    std::string next = text;
    for (std::size_t i = 0; i < utf8.size();) {
        // The lead byte gives the length: 0xC3 starts a two-byte character, 0xE2 a three-byte one.
        std::size_t len = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        // The limit counts characters, not bytes; zero or less means none, and input beyond it is
        // dropped.
        if (characterLimit > 0 && utf8Length(next) >= static_cast<std::size_t>(characterLimit)) break;
        next += utf8.substr(i, len);
        i += len;
    }
    if (next != text) setText(std::move(next));
}

void InputField::backspace() {
    if (text.empty()) return;
    // Walks back over continuation bytes, so a three-byte character goes in one step.
    std::size_t i = text.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) --i;
    setText(text.substr(0, i));
}

void InputField::endEdit() {
    focused = false;
    if (onEndEdit) onEndEdit(text);
}

}  // namespace platform
