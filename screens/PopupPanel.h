#pragma once
#include <functional>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "screens/PopupStyles.h"

namespace cardova {

// The steps a screen adds to its closing, each optional.
struct CloseSteps {
    std::function<void()> beforeTweens;    // before the sound and the shrink
    std::function<void()> afterStart;      // once the closing sequence is under way
    std::function<void()> beforeInactive;  // at the end of the wait, the object still shown
    std::function<void()> afterInactive;   // right after the object turned inactive
};

// The shared opening and closing of a popup screen. The screen keeps one as a
// member, built with its row of PopupStyles.h, and forwards to it:
//   void OpenScreen() { panel.open(*this, tweenParent.get()); }
//   void closeScreen() { panel.close(*this, tweenParent.get()); }
// Opening grows the content to 1 (and makes the screen active when its row
// says so); closing plays the row's sound, shrinks the content to 0 and makes
// the screen inactive after the row's delay, on the screen's own component.
// Opening again while a close is pending keeps the screen open.
// The screen's object carries platform::Modal; opening adds it when missing.
class PopupPanel {
public:
    explicit PopupPanel(const popups::PopupStyle& style) : style_(&style) {}
    // A copied screen starts with no pending close of its own.
    PopupPanel(const PopupPanel& o) : style_(o.style_) {}
    PopupPanel& operator=(const PopupPanel&) = delete;

    void open(platform::Component& screen, platform::GameObject* content);
    void close(platform::Component& screen, platform::GameObject* content, CloseSteps steps = {});

    const popups::PopupStyle& style() const { return *style_; }
    bool closing() const { return pending_ != 0; }

private:
    platform::Routine hideLater(platform::Component& screen, CloseSteps steps);

    const popups::PopupStyle* style_;
    platform::RoutineId pending_ = 0;
};

// Shows `shown`, slides `moved` up to the style's Y, and after the style's
// time stops that slide, hides `shown` and puts it back at its parent's
// origin, so every showing slides from there. The sequence runs on `owner`.
// On most alerts both are one object.
void slideAlert(platform::Component& owner, platform::GameObject& shown, platform::GameObject& moved,
                const popups::AlertStyle& style);

}  // namespace cardova
