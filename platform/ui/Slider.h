#pragma once
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Component.h"

namespace platform {

// A bar between a minimum and a maximum; drawn as a fill from the left.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    std::function<void(float)> onValueChanged;

    float value() const { return value_; }
    void setValue(float v) {
        if (std::isnan(v)) return;
        float next = std::clamp(v, minValue, std::max(minValue, maxValue));
        if (next == value_) return;
        value_ = next;
        if (onValueChanged) onValueChanged(value_);
    }
    float normalized() const { return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f; }

private:
    float value_ = 0;
};

}  // namespace platform
