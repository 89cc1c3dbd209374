#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace cardova {

// A coin label as a view of the saved balance (PLAYERCOIN). At rest it shows
// the saved balance; a count-up holds it while it runs from the balance
// before a change to the one after, and when that count-up lets go (it ends,
// a newer one takes the label over, or its screen hides) the label comes to
// rest on the saved balance. Sits on the label's own object.
class CoinLabel : public platform::Component {
public:
    // Shown again: whatever changed meanwhile is the saved balance now.
    void OnEnable() override { settle(); }

    // The saved balance, unless a count-up holds the label.
    void settle();
    void show(long long value);

    // A count-up takes the label over; an older one still running lets go of it.
    unsigned hold();
    bool heldBy(unsigned holder) const { return holder != 0 && holder == holder_; }
    // That count-up is done with the label, which rests on the saved balance.
    void release(unsigned holder);

private:
    unsigned holder_ = 0;  // the count-up holding the label; 0 at rest
    unsigned holds_ = 0;
};

// The CoinLabel on a label's object, or nullptr.
CoinLabel* coinLabelOf(const platform::Ref<platform::Text>& label);

}  // namespace cardova
