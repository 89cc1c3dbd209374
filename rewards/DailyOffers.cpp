#include "rewards/DailyOffers.h"

namespace cardova {

void DailyOffers::onAdClick(bool isInsufficient) {
    ++opens_;
    lastInsufficient_ = isInsufficient;
    if (auto* form = insufficientCoinsForm.get()) form->SetActive(isInsufficient);
    if (auto* form = freeGiftForm.get()) form->SetActive(!isInsufficient);
    OpenScreen();
}

void DailyOffers::OpenScreen() { panel.open(*this, tweenParent.get()); }

void DailyOffers::closeScreen() { panel.close(*this, tweenParent.get()); }

}  // namespace cardova
