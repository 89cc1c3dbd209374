#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/Vec.h"

namespace cardova {

// "+10", "−40" (a minus sign, not a hyphen) or "±0".
std::string netResultText(long long net);

// A hand's net result, shown beside the bet for a moment once the hand is
// settled or surrendered, so the player sees why the balance moved. It sits
// on the label it writes; hiding it (or its screen) ends the moment.
class HandResultFigure : public platform::Component {
public:
    // Long enough to read; a reading aid, so the deal speed leaves it alone.
    float shownFor = 2.5f;
    float popSeconds = 0.15f;
    float popFrom = 0.6f;
    platform::Color gain{120, 230, 120, 255};
    platform::Color loss{240, 110, 100, 255};
    platform::Color even{235, 235, 235, 255};

    void show(long long net);
    void hide();

private:
    platform::Routine hideLater();
};

}  // namespace cardova
