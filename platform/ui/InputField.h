#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {

class Text;

// A text input: the front end focuses it and types into it.
class InputField : public Component {
public:
    std::string text;
    int characterLimit = 0;  // 0: no limit
    bool focused = false;
    Ref<Text> textComponent;  // the label that shows what is typed
    Ref<Text> placeholder;    // shown while the text is empty
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    void setText(std::string value);
    // Typed characters, cut to the limit (counted in characters, not bytes).
    void type(const std::string& utf8);
    void backspace();
    void endEdit();
};

}  // namespace platform
