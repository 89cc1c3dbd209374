#include "screens/PopupPanel.h"

#include <string>
#include <utility>

#include "platform/Tween.h"
#include "platform/ui/Modal.h"
#include "services/SoundManager.h"

namespace cardova {

namespace {
void grow(platform::GameObject& content, popups::Grow kind, float to, float seconds) {
    if (kind == popups::Grow::WholeVector) {
        platform::tween::scale(content, platform::Vec3{to, to, to}, seconds);
        return;
    }
    platform::tween::scaleX(content, to, seconds);
    platform::tween::scaleY(content, to, seconds);
    platform::tween::scaleZ(content, to, seconds);
}
}  // namespace

void PopupPanel::open(platform::Component& screen, platform::GameObject* content) {
    platform::GameObject& root = screen.gameObject();
    if (!root.get<platform::Modal>()) root.add<platform::Modal>();
    // A close still waiting would hide the screen just opened.
    if (pending_ != 0) screen.StopCoroutine(std::exchange(pending_, 0));
    if (style_->activatesOnOpen) root.SetActive(true);
    if (content) grow(*content, style_->grow, 1.0f, style_->openSeconds);
}

void PopupPanel::close(platform::Component& screen, platform::GameObject* content, CloseSteps steps) {
    if (steps.beforeTweens) steps.beforeTweens();
    if (!style_->closeSound.empty()) SoundManager::PlayNamed(std::string(style_->closeSound));
    if (content) grow(*content, style_->grow, 0.0f, style_->closeSeconds);
    // A second close while one is pending shrinks again; the first still hides.
    std::function<void()> afterStart = std::move(steps.afterStart);
    if (pending_ == 0) pending_ = screen.StartCoroutine(hideLater(screen, std::move(steps)));
    if (afterStart) afterStart();
}

platform::Routine PopupPanel::hideLater(platform::Component& screen, CloseSteps steps) {
    co_await platform::WaitForSeconds{style_->inactiveAfter};
    pending_ = 0;
    if (steps.beforeInactive) steps.beforeInactive();
    screen.gameObject().SetActive(false);
    if (steps.afterInactive) steps.afterInactive();
}

namespace {
platform::Routine hideAlert(platform::Ref<platform::GameObject> shown, platform::TweenHandle slide, float after) {
    co_await platform::WaitForSeconds{after};
    // A slide still running would carry the hidden alert off its origin, and
    // the next showing would not move.
    slide.cancel();
    if (auto* obj = shown.get()) {
        obj->SetActive(false);
        obj->setLocalPosition(platform::Vec3::zero());  // the next showing starts from the parent's origin
    }
}
}  // namespace

void slideAlert(platform::Component& owner, platform::GameObject& shown, platform::GameObject& moved,
                const popups::AlertStyle& style) {
    shown.SetActive(true);
    platform::TweenHandle slide = platform::tween::moveAnchoredY(moved, style.targetY, style.slideSeconds);
    owner.StartCoroutine(hideAlert(shown.ref(), slide, style.hiddenAfter));
}

}  // namespace cardova
