#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class DailyOffers;
}

namespace cardova::content {

struct MenuParts;

struct DailyOfferParts {
    platform::Ref<platform::GameObject> root;  // "DailyOffers", hidden until opened
    platform::Ref<DailyOffers> offers;
    platform::Ref<platform::Button> closeButton;
};

// Builds the daily offer with its two forms in the menu's popup layer and
// links it into the hub.
DailyOfferParts addDailyOffer(MenuParts& menu);

}  // namespace cardova::content
