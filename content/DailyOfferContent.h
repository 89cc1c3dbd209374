#pragma once
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"

namespace cardova {
class DailyOffers;
class CollectionEffectMaker;
}  // namespace cardova

namespace cardova::content {

struct MenuParts;

struct DailyOfferParts {
    platform::Ref<platform::GameObject> root;  // "DailyOffers", hidden until opened
    platform::Ref<DailyOffers> offers;
    platform::Ref<platform::Button> closeButton;
    platform::Ref<platform::Button> watchButton;    // "WatchButton"
    platform::Ref<platform::Button> collectButton;  // "CollectButton"
    platform::Ref<CollectionEffectMaker> coins;     // the tokens flying to the home panel's coins
};

// Builds the daily offer in the menu's popup layer: its two headings, the
// watch and collect buttons, the waiting text, the adverts-off alert and the
// coin tokens (drawn above the popup); links it into the hub.
DailyOfferParts addDailyOffer(MenuParts& menu);

}  // namespace cardova::content
