#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "screens/PopupPanel.h"

namespace cardova {

// The daily offer. For now: onAdClick opens the offer with the form asked for
// (true: the insufficient-coins form, false: the free gift) and remembers how
// it was opened.
class DailyOffers : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;
    platform::Ref<platform::GameObject> insufficientCoinsForm;
    platform::Ref<platform::GameObject> freeGiftForm;

    void onAdClick(bool isInsufficient);
    void OpenScreen();
    void closeScreen();

    int openCount() const { return opens_; }
    bool lastOpenedInsufficient() const { return lastInsufficient_; }

private:
    int opens_ = 0;
    bool lastInsufficient_ = false;
    PopupPanel panel{popups::dailyOffer};
};

}  // namespace cardova
