/*
 * Builds the daily offer popup and wires it to its DailyOffers component. The component gets
 * references to the headings, waiting text, buttons and alert, so that it can switch them, while
 * the returned parts give callers the pieces they need. Clicks go straight to DailyOffers methods.
 * The flying coins are built last, because they need the collect button as their start and must
 * come after the popup in the layer.
 */
#include "content/DailyOfferContent.h"

#include "content/LayoutPopups.h"
#include "content/MenuParts.h"
#include "content/PopupContent.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "effects/CollectionEffectMaker.h"
#include "rewards/DailyOffers.h"
#include "screens/SubScreenPopup.h"

namespace cardova::content {

namespace P = layout::popups;
namespace L = layout::popups::dailyOffer;

namespace {
// The three headings share one rectangle, so two shown together would print over each other. The
// object is returned rather than its text because the offer holds headings as objects to switch on
// and off.
platform::GameObject& heading(platform::GameObject& content, const char* name, const char* text) {
    platform::Text& t = ui::label(name, content, text, L::heading, L::headingSize, 52);
    t.bold = true;
    return t.gameObject();
}

// The tokens sit outside the popup, drawn above it, so the closing popup
// does not take them down mid-flight.
CollectionEffectMaker& coinTokens(platform::GameObject& layer, platform::GameObject& from,
                                  const platform::Ref<platform::GameObject>& to) {
    platform::GameObject& holder = platform::GameObject::create("DailyOfferCoins", &layer);
    auto& maker = holder.add<CollectionEffectMaker>();
    platform::GameObject& token = ui::picture("DailyOfferCoin", holder, sprites::coinToken, {0, 0}, L::tokenSize).gameObject();
    // This token is only the template the maker works from, so it stays hidden; left active, it
    // would show as a stray coin at the holder's centre.
    token.SetActive(false);
    maker.resourceTemplate = token.ref();
    maker.startPos = from.ref();
    maker.endPos = to;
    maker.resourceCount = L::coinTokens;
    maker.traveltime = L::tokenTravel;
    return maker;
}
}  // namespace

DailyOfferParts addDailyOffer(MenuParts& menu) {
    DailyOfferParts parts;
    popup::Frame frame = popup::frame(*menu.popups, "DailyOffers", P::panelSize);
    platform::GameObject& content = frame.content;
    parts.root = frame.root.ref();
    auto& offers = frame.root.add<DailyOffers>();
    offers.tweenParent = content.ref();
    // Set before the buttons are made, since each bindClick below takes this reference as its
    // target.
    parts.offers = offers.ref<DailyOffers>();

    popup::title(content, "DAILY OFFER", P::title, P::titleSize, 60);
    offers.freeGift = heading(content, "FreeGift", "FREE GIFT: 1000 COINS").ref();
    offers.insufficientCoins = heading(content, "InsufficientCoins", "NOT ENOUGH COINS!").ref();
    platform::GameObject& congrats = heading(content, "CongratsText", "CONGRATULATIONS! 1000 COINS");
    congrats.SetActive(false);
    offers.congratstext = congrats.ref();
    ui::picture("OfferCoin", content, sprites::coinToken, L::coin, L::coinSize);

    platform::Text& waiting = ui::label("AddWaitingText", content, "", L::waiting, L::waitingSize, 38);
    waiting.gameObject().SetActive(false);
    offers.addWaitingText = waiting.ref<platform::Text>();

    platform::Button& watch = ui::button("WatchButton", content, "green", "WATCH VIDEO", L::action, L::actionSize);
    platform::bindClick(watch, parts.offers, &DailyOffers::onWatchClick);
    offers.watchButton = watch.gameObject().ref();
    parts.watchButton = watch.ref<platform::Button>();

    // Collect takes the same place and size as the watch button, so it starts hidden and only one
    // of them is there to press.
    platform::Button& collect = ui::button("CollectButton", content, "gold", "COLLECT", L::action, L::actionSize);
    platform::bindClick(collect, parts.offers, &DailyOffers::onCollectClick);
    collect.gameObject().SetActive(false);
    offers.collectButton = collect.gameObject().ref();
    parts.collectButton = collect.ref<platform::Button>();

    // Made after the buttons so that it lies over the popup's content, and kept hidden until the
    // offer raises it.
    platform::Image& alert = ui::picture("AdsOffAlert", content, sprites::button("red"), {0, 0}, L::alertSize);
    ui::label("AlertText", alert.gameObject(), "Videos are switched off for now", {0, 0}, L::alertSize, 40).bold =
        true;
    alert.gameObject().SetActive(false);
    offers.alertTween = alert.gameObject().ref();

    platform::Button& close = popup::closeButton(content, P::closeButton, P::closeButtonSize);
    platform::bindClick(close, parts.offers, &DailyOffers::closeScreen);
    parts.closeButton = close.ref<platform::Button>();

    // The coins leave from the collect button and fly to the coin icon of the home panel.
    CollectionEffectMaker& maker = coinTokens(*menu.popups, collect.gameObject(), menu.home.hud.coinIcon);
    offers.effectMaker = maker.ref<CollectionEffectMaker>();
    parts.coins = offers.effectMaker;

    linkIntoHub(menu, &SubScreenPopup::dailyOffers, parts.offers);
    return parts;
}

}  // namespace cardova::content
