#include "platform/overlay/OverlayRoot.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Modal.h"

namespace platform {

void OverlayRoot::Update() {
    const auto& roots = Engine::get().scene().roots();
    if (!roots.empty() && roots.back().get() != &gameObject() && !gameObject().parent()) gameObject().setAsLastSibling();
}

void OverlayRoot::show() {
    gameObject().SetActive(true);
    if (!gameObject().parent()) gameObject().setAsLastSibling();
}

void OverlayRoot::hide() { gameObject().SetActive(false); }

bool OverlayRoot::shown() const { return hasOwner() && gameObject().activeSelf(); }

OverlayRoot& OverlayRoot::create(const std::string& name, bool modal) {
    GameObject& root = GameObject::create(name);
    root.markDontDestroyOnLoad();
    root.setSize({1080, 1920});
    root.SetActive(false);
    if (modal) root.add<Modal>();
    return root.add<OverlayRoot>();
}

}  // namespace platform
