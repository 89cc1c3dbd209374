#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "screens/PopupPanel.h"

namespace cardova {

class CollectionEffectMaker;

// The daily offer: 1000 coins for a watched rewarded video. Two forms that
// differ only in their heading (the free gift, the insufficient-coins offer).
// Its state is carried by the active flags of its buttons and texts.
class DailyOffers : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;
    platform::Ref<platform::GameObject> watchButton;
    platform::Ref<platform::GameObject> collectButton;
    platform::Ref<platform::GameObject> freeGift;
    platform::Ref<platform::GameObject> insufficientCoins;
    platform::Ref<platform::GameObject> congratstext;
    platform::Ref<CollectionEffectMaker> effectMaker;
    platform::Ref<platform::Text> addWaitingText;
    int dailyOffersAmount = 1000;
    std::string waitingText = "Please wait! Your video is being loaded...";
    platform::Ref<platform::GameObject> alertTween;
    bool insufficientCoinflag = false;

    void Start() override;

    void onAdClick(bool isForced);
    void onWatchClick();
    void onVideoFinished();
    void onCollectClick();
    void OpenScreen();
    void closeScreen();
    // Opens the free-gift form with its reward already earned (a video the
    // shop asked for): collect pays as it does from home.
    void openRewardReady();
    // Open and waiting for the video it asked for.
    bool waitingForVideo() const;

    // How often the offer was opened, and whether the last opening was the
    // insufficient-coins form (until the reward arrives).
    int openCount() const { return opens_; }
    bool lastOpenedInsufficient() const { return insufficientCoinflag; }

private:
    platform::Routine claim();
    PopupPanel panel{popups::dailyOffer};
    int opens_ = 0;
};

}  // namespace cardova
