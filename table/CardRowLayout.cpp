/*
 * Spaces a container's children evenly around a centre point on each update.
 */
#include "table/CardRowLayout.h"

#include "platform/GameObject.h"

namespace cardova {

void CardRowLayout::Update() {
    platform::GameObject& row = gameObject();
    const std::size_t n = row.childCount();
    // Three cards at spacing 50 start at -50, then 0 and 50. n is unsigned, so n - 1 would wrap
    // for an empty row.
    const float first = -spacing * static_cast<float>(n > 0 ? n - 1 : 0) / 2;
    for (std::size_t i = 0; i < n; ++i) {
        platform::GameObject& card = row.child(i);
        card.setLocalPosition({centre.x + first + spacing * static_cast<float>(i), centre.y, 0});
    }
}

}  // namespace cardova
