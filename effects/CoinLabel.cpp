/*
 * Writes the saved balance into the text on the same object, except while a holder number is
 * outstanding.
 */
#include "effects/CoinLabel.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/NumberText.h"
#include "player/Balance.h"

namespace cardova {

void CoinLabel::settle() {
    if (holder_ != 0) return;
    if (const auto saved = Balance::saved()) show(*saved);
}

void CoinLabel::show(long long value) {
    if (auto* text = gameObject().get<platform::Text>()) setNumber(*text, value);
}

unsigned CoinLabel::hold() {
    // Numbers skip 0 when the counter wraps, because 0 means at rest.
    holder_ = ++holds_ == 0 ? ++holds_ : holds_;
    return holder_;
}

void CoinLabel::release(unsigned holder) {
    // A holder since replaced must not free the newer one's label.
    if (!heldBy(holder)) return;
    holder_ = 0;
    settle();
}

CoinLabel* coinLabelOf(const platform::Ref<platform::Text>& label) {
    platform::Text* text = label.get();
    return text ? text->gameObject().get<CoinLabel>() : nullptr;
}

}  // namespace cardova
