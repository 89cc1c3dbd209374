#include "platform/decks/CardBox.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// A card's outline stroke is a few hundredths of its width; more is not stroke.
constexpr double kMaxOverhang = 0.05;
// Width over height: bridge cards 0.64, poker cards 0.71; wider or narrower shapes are not cards.
constexpr double kMinAspect = 0.5, kMaxAspect = 0.9;

// The overhangs of one axis: before and after the outline, each kept only when it is stroke-sized.
void trimAxis(double size, double& before, double& after) {
    const double limit = kMaxOverhang * size;
    const bool beforeOk = before <= limit, afterOk = after <= limit;
    if (!beforeOk) before = afterOk ? std::max(after, 0.0) : 0;
    if (!afterOk) after = beforeOk ? std::max(before, 0.0) : 0;
}

}  // namespace

std::optional<DeckRect> cardBox(const DeckRect& ink, const DeckRect& logical) {
    if (!(logical.w > 0) || !(logical.h > 0)) return std::nullopt;
    // No ink measured (librsvg measures no pictures, only shapes): the outline is all there is.
    if (!(ink.w > 0) || !(ink.h > 0)) return logical;
    double left = logical.x - ink.x, right = (ink.x + ink.w) - (logical.x + logical.w);
    double top = logical.y - ink.y, bottom = (ink.y + ink.h) - (logical.y + logical.h);
    trimAxis(logical.w, left, right);
    trimAxis(logical.h, top, bottom);
    DeckRect box{logical.x - left, logical.y - top, logical.w + left + right, logical.h + top + bottom};
    if (!(box.w > 0) || !(box.h > 0) || !std::isfinite(box.x) || !std::isfinite(box.y)) return std::nullopt;
    return box;
}

std::optional<std::string> notCardShaped(const DeckRect& box) {
    const double aspect = box.w / box.h;
    if (aspect >= kMinAspect && aspect <= kMaxAspect) return std::nullopt;
    char buf[96];
    std::snprintf(buf, sizeof buf, "its cards are %.0f x %.0f, not a card's shape", box.w, box.h);
    return std::string(buf);
}

}  // namespace platform
