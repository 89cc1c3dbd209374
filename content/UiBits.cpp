/*
 * Assembles scene elements in layers: picture and label start from element, button joins a picture
 * and a label, and iconButton rearranges a finished button. Everything is created under the parent
 * the caller passes, at a position and size set straight away. Apart from element, the helpers
 * return the component, so the caller can bind or change it, and reach the object through
 * gameObject().
 */
#include "content/UiBits.h"

#include "content/Sprites.h"
#include "effects/ProgressBarNewScript.h"

namespace cardova::content::ui {

platform::GameObject& element(const std::string& name, platform::GameObject& parent, platform::Vec2 pos,
                              platform::Vec2 size) {
    platform::GameObject& obj = platform::GameObject::create(name, &parent);
    obj.setAnchoredPosition(pos);
    obj.setSize(size);
    return obj;
}

platform::Image& picture(const std::string& name, platform::GameObject& parent, const std::string& sprite,
                         platform::Vec2 pos, platform::Vec2 size) {
    auto& img = element(name, parent, pos, size).add<platform::Image>();
    img.sprite = sprite;
    return img;
}

platform::Text& label(const std::string& name, platform::GameObject& parent, const std::string& text,
                      platform::Vec2 pos, platform::Vec2 size, int fontSize, platform::TextAlign align) {
    auto& t = element(name, parent, pos, size).add<platform::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.align = align;
    return t;
}

platform::Button& button(const std::string& name, platform::GameObject& parent, const std::string& style,
                         const std::string& caption, platform::Vec2 pos, platform::Vec2 size) {
    platform::Image& img = picture(name, parent, sprites::button(style), pos, size);
    auto& b = img.gameObject().add<platform::Button>();
    // The font follows the button's height: 50 high gives a 20 point caption. The label spans the
    // whole button, which centres the word.
    label("Label", img.gameObject(), caption, {0, 0}, size, static_cast<int>(size.y * 0.4f)).bold = true;
    return b;
}

platform::Button& iconButton(const std::string& name, platform::GameObject& parent, const std::string& style,
                             const std::string& caption, const std::string& icon, platform::Vec2 pos,
                             platform::Vec2 size) {
    platform::Button& b = button(name, parent, style, caption, pos, size);
    // Icon and gaps scale with the height, measured from the button's centre. At 200 by 50 the
    // side is 26 and the margin 6.5, so the icon sits at x -80.5.
    const float side = size.y * 0.52f, margin = size.y * 0.13f;
    const float iconX = -size.x / 2 + margin + side / 2;
    picture("Icon", b.gameObject(), sprites::icon(icon), {iconX, 0}, {side, side});
    // Found by the name button() gives its caption; renaming it there would leave the word centred
    // across the whole button. At 200 by 50 the word runs from -64.25 to 96.75, so it is 161 wide
    // and centred at 16.25.
    if (platform::GameObject* word = b.gameObject().findChild("Label")) {
        const float left = iconX + side / 2 + margin / 2, right = size.x / 2 - margin / 2;
        word->setAnchoredPosition({(left + right) / 2, 0});
        word->setSize({right - left, size.y});
    }
    return b;
}

platform::Image& progressBar(const std::string& prefix, platform::GameObject& parent, platform::Vec2 pos,
                             platform::Vec2 size) {
    picture(prefix + "BarBack", parent, sprites::barBack, pos, size);
    platform::Image& fill = picture(prefix + "BarFill", parent, sprites::barFill, pos, size);
    fill.fillMethod = platform::FillMethod::Horizontal;
    fill.setFillAmount(0.0f);
    // The script gets the same image that is returned, so the caller and the animation act on one
    // fill amount.
    fill.gameObject().add<ProgressBarNewScript>().ForgroundImage = fill.ref<platform::Image>();
    return fill;
}

}  // namespace cardova::content::ui
