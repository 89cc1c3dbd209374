/*
 * Draws a switch's sprite and caption offset from its caption's text, writing only values that
 * differ.
 */
#include "screens/SwitchLook.h"

#include "platform/GameObject.h"

namespace cardova {

void SwitchLook::Start() {
    setNeedsEveryFrame(false);
    show();
}

void SwitchLook::Update() { show(); }

void SwitchLook::show() {
    platform::Text* c = caption.get();
    platform::Image* p = picture.get();
    if (!c || !p) return;
    const bool off = c->text == offText;
    const std::string& want = off ? offSprite : onSprite;
    if (p->sprite != want) p->sprite = want;
    platform::GameObject& label = c->gameObject();
    // With captionShift 30, the off text sits at x 30 and any other text at -30.
    const platform::Vec2 at{off ? captionShift : -captionShift, label.anchoredPosition().y};
    if (label.anchoredPosition().x != at.x) label.setAnchoredPosition(at);
}

}  // namespace cardova
