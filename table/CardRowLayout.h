#pragma once
#include "platform/Component.h"

namespace cardova {

// Lays the children of a split hand's container out in a row centred on the
// container: every split card flies to the same point and lands in its place.
class CardRowLayout : public platform::Component {
public:
    float spacing = 50;

    void Update() override;
};

}  // namespace cardova
