#include "content/DailyOfferContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/UiBits.h"
#include "rewards/DailyOffers.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace L = layout::popups;

DailyOfferParts addDailyOffer(MenuParts& menu) {
    DailyOfferParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "DailyOffers", L::panelSize);
    parts.root = frame.root.ref();
    auto& offers = frame.root.add<DailyOffers>();
    offers.tweenParent = frame.content.ref();
    parts.offers = offers.ref<DailyOffers>();

    popup::title(frame.content, "DAILY OFFER", L::title, L::titleSize, 60);
    offers.insufficientCoinsForm =
        ui::label("InsufficientCoins", frame.content, "Not enough coins!", L::message, L::messageSize, 48)
            .gameObject()
            .ref();
    offers.freeGiftForm =
        ui::label("FreeGift", frame.content, "Free coins are coming soon", L::message, L::messageSize, 48)
            .gameObject()
            .ref();
    platform::Button& close = popup::closeButton(frame.content, L::closeButton, L::closeButtonSize);
    platform::bindClick(close, parts.offers, &DailyOffers::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    if (auto* hub = menu.services.hub.get()) hub->dailyOffers = parts.offers;
    return parts;
}

}  // namespace cardova::content
