#pragma once
#include "platform/Component.h"

namespace cardova {

// Starts drawing the saved deck's cards as the game opens, so they are ready
// by the first deal.
class CardDeckStart : public platform::Component {
public:
    void Awake() override;
};

}  // namespace cardova
