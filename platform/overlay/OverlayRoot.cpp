/*
 * Keeps shown overlays last among the scene's roots, in the order given by above(). Both show()
 * and Update() lead to arrange(), which first looks for a root out of place and moves roots only
 * when it finds one. An overlay that has been given a parent is left out of this, since only roots
 * are ordered.
 */
#include "platform/overlay/OverlayRoot.h"

#include <algorithm>
#include <array>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Modal.h"

namespace platform {
namespace {
// Shared by all overlays, so a later showing always has the higher serial.
std::uint64_t g_showings = 0;

OverlayRoot* shownOverlay(const GameObject& root) {
    auto* o = root.get<OverlayRoot>();
    return o && root.activeSelf() && !root.isDestroyed() ? o : nullptr;
}
}  // namespace

void OverlayRoot::arrange() {
    // Checked every frame an overlay is shown; reordered only when a root came after it.
    const auto& roots = Engine::get().scene().roots();
    bool inOverlays = false, inOrder = true;
    const OverlayRoot* previous = nullptr;
    for (const auto& root : roots) {
        OverlayRoot* o = shownOverlay(*root);
        if (!o) {
            // A hidden overlay may lie anywhere; only a game root after a shown overlay breaks the
            // order.
            if (inOverlays && !root->get<OverlayRoot>()) inOrder = false;
            continue;
        }
        if (previous && previous->above(*o)) inOrder = false;
        inOverlays = true;
        previous = o;
    }
    if (inOrder) return;
    // Pointers are gathered first because moving a root changes the list being walked. At most 16
    // overlays are moved.
    std::array<OverlayRoot*, 16> shown{};
    std::size_t n = 0;
    for (const auto& root : roots)
        if (OverlayRoot* o = shownOverlay(*root); o && n < shown.size()) shown[n++] = o;
    std::sort(shown.begin(), shown.begin() + static_cast<long>(n),
              [](const OverlayRoot* a, const OverlayRoot* b) { return b->above(*a); });
    // Lowest first, each moved to the end: a banner (layer 0, serial 5) goes before a popup (layer
    // 1, serial 2), which ends last.
    for (std::size_t i = 0; i < n; ++i) shown[i]->gameObject().setAsLastSibling();
}

void OverlayRoot::Update() {
    if (!gameObject().parent()) arrange();
}

void OverlayRoot::show() {
    serial_ = ++g_showings;
    gameObject().SetActive(true);
    if (!gameObject().parent()) arrange();
}

void OverlayRoot::hide() { gameObject().SetActive(false); }

bool OverlayRoot::shown() const { return hasOwner() && gameObject().activeSelf(); }

OverlayRoot& OverlayRoot::create(const std::string& name, bool modal) {
    GameObject& root = GameObject::create(name);
    root.markDontDestroyOnLoad();
    root.setSize({1080, 1920});
    root.SetActive(false);
    if (modal) root.add<Modal>();
    auto& overlay = root.add<OverlayRoot>();
    // Its Update only answers roots added by an earlier frame: a shown banner lets the loop sleep.
    overlay.setNeedsEveryFrame(false);
    overlay.layer_ = modal ? 1 : 0;
    return overlay;
}

}  // namespace platform
