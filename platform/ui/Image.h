#pragma once
#include <algorithm>
#include <string>

#include "platform/Component.h"
#include "platform/Vec.h"

namespace platform {

enum class FillMethod { None, Horizontal };

// A picture (by id, made by the art generator) tinted with a colour, optionally
// filled from the left by a fraction.
class Image : public Component {
public:
    std::string sprite;
    Color color{255, 255, 255, 255};
    FillMethod fillMethod = FillMethod::None;

    float fillAmount() const { return fill_; }
    void setFillAmount(float f) { fill_ = std::clamp(f, 0.0f, 1.0f); }

private:
    float fill_ = 1.0f;
};

}  // namespace platform
