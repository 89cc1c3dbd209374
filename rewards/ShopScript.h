#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The shop: the player's name, level and coins as stored, and a free-coins
// button that asks for a rewarded video. The video's reward is the daily
// offer's grant: the advert service opens the offer ready to collect.
class ShopScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> parentTween;
    platform::Ref<platform::Text> playerName;
    platform::Ref<platform::Text> playerLevel;
    platform::Ref<platform::Text> coinsText;
    int coinsCount = 0;
    bool isAdShownFromShop = false;

    void OnEnable() override;
    void Start() override;

    void openScreen();
    void closeScreen();
    void setData();
    void showRewardedVideoAd();
    void onVideoFinished();
    void updatePlayerLifes(int l);
    void updatePlayerTrophies(int t);
    void openFreeGift();

private:
    PopupPanel panel{popups::shop};
};

}  // namespace cardova
