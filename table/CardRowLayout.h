#pragma once
#include "platform/Component.h"
#include "platform/Vec.h"

namespace cardova {

// Lays the children of a split hand's container out in a row around a centre
// point: every split card flies to the same point and lands in its place.
class CardRowLayout : public platform::Component {
public:
    platform::Vec2 centre{};
    float spacing = 50;

    // The row only follows cards put into it by an earlier frame: it lets the loop sleep.
    CardRowLayout() { setNeedsEveryFrame(false); }
    void Update() override;
};

}  // namespace cardova
