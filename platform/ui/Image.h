#pragma once
#include <algorithm>
#include <cmath>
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
    // Clamped to 0..1; a fraction that is not a number (0/0) reads as empty.
    void setFillAmount(float f) { fill_ = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f); }

private:
    float fill_ = 1.0f;
};

}  // namespace platform
