#pragma once
#include "platform/Component.h"
#include "table/CardEnums.h"

namespace cardova {

// One card, template or copy: its suit, rank and value.
class Card : public platform::Component {
public:
    CardTpye cardType = CardTpye::Spades;
    CardName cardName = CardName::TWO;
    CardValue cardValue = CardValue::ONE;
};

}  // namespace cardova
