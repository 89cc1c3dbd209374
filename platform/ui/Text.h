#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

// A label: text drawn in the element's rectangle.
class Text : public Component {
public:
    std::string text;
    Color color{255, 255, 255, 255};
    int fontSize = 40;
    bool bold = false;
    TextAlign align = TextAlign::Center;
};

}  // namespace platform
