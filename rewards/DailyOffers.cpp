#include "rewards/DailyOffers.h"

namespace cardova {

void DailyOffers::onAdClick(bool isInsufficient) {
    ++opens_;
    lastInsufficient_ = isInsufficient;
    gameObject().SetActive(true);
    if (auto* form = insufficientCoinsForm.get()) form->SetActive(isInsufficient);
    if (auto* form = freeGiftForm.get()) form->SetActive(!isInsufficient);
}

}  // namespace cardova
