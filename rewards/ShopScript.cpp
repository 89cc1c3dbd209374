/*
 * Fills the shop's labels from the store and passes the free-coins button on to the advert
 * service. OnEnable refreshes the labels at each showing, while setData also makes sure a coin
 * balance exists. A flag remembers that the pending video was asked for here, and both closing the
 * shop and finishing the video clear it.
 */
#include "rewards/ShopScript.h"

#include "platform/Log.h"
#include "platform/Utf8.h"
#include "platform/prefs/PreferenceStore.h"
#include "player/GameGlobal.h"
#include "platform/ui/NumberText.h"
#include "services/AdManager.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova {

namespace PP = platform::PlayerPrefs;

void ShopScript::Start() { setData(); }

// Every opening reads the labels from the store; while open they stay as read.
void ShopScript::OnEnable() {
    // A key not saved yet leaves its label untouched.
    if (PP::HasKey(GameGlobal::PLAYERNAME)) {
        if (auto* label = playerName.get()) label->text = platform::utf8::valid(PP::GetString(GameGlobal::PLAYERNAME));
    }
    if (PP::HasKey(GameGlobal::PLAYERCOIN)) {
        if (auto* label = coinsText.get()) platform::setNumber(*label, PP::GetInt(GameGlobal::PLAYERCOIN));
    }
    if (PP::HasKey(GameGlobal::PLAYERLEVEL)) {
        if (auto* label = playerLevel.get()) platform::setNumber(*label, PP::GetInt(GameGlobal::PLAYERLEVEL));
    }
}

void ShopScript::setData() {
    if (PP::HasKey(GameGlobal::PLAYERCOIN)) {
        coinsCount = PP::GetInt(GameGlobal::PLAYERCOIN);
        if (auto* label = coinsText.get()) platform::setNumber(*label, coinsCount);
        return;
    }
    // With no balance saved, the one held in GameGlobal becomes the saved one, so later reads find
    // the key.
    PP::SetInt(GameGlobal::PLAYERCOIN, GameGlobal::playerCoins);
    if (auto* label = coinsText.get()) platform::setNumber(*label, GameGlobal::playerCoins);
}

void ShopScript::openScreen() { panel.open(*this, parentTween.get()); }

// A request that found no video loaded ends with the shop: a reward earned
// later is not the shop's.
void ShopScript::closeScreen() {
    isAdShownFromShop = false;
    panel.close(*this, parentTween.get());
}

void ShopScript::showRewardedVideoAd() {
    // Raised before the request, so it is already set should the video finish during the call.
    isAdShownFromShop = true;
    if (!RemoteSettingsHelper::adsEnabled()) return;
    if (AdManager* ads = AdManager::instance.get()) {
        ads->ShowRewaredVideo();
    } else {
        platform::Log::error("Zarvik no AdManager to show the shop's video");
    }
}

// Pays nothing itself; it only ends the shop's claim on the video.
void ShopScript::onVideoFinished() { isAdShownFromShop = false; }

// The argument is ignored: the coins are read from the store again.
void ShopScript::updatePlayerLifes(int) { setData(); }

void ShopScript::updatePlayerTrophies(int) {}

void ShopScript::openFreeGift() {}

}  // namespace cardova
