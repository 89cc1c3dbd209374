#include "app/InputRouter.h"

#include "app/HitTest.h"
#include "app/Shortcuts.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace cardova::app {

platform::InputField* InputRouter::editing() {
    platform::InputField* f = editing_.get();
    if (f && (!f->isActiveAndEnabled() || !f->focused)) {
        f->focused = false;
        editing_ = {};
        return nullptr;
    }
    return f;
}

void InputRouter::focus(platform::InputField* field) {
    platform::InputField* current = editing();
    if (current == field) return;
    if (current) current->endEdit();
    editing_ = {};
    if (field) {
        field->focused = true;
        editing_ = field->ref<platform::InputField>();
    }
}

void InputRouter::keyDown(SDL_Keycode key) {
    if (platform::InputField* field = editing()) {
        // While typing, keys edit the text; Enter or Escape ends the edit, as a phone's keyboard closes.
        if (key == SDLK_BACKSPACE) field->backspace();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) focus(nullptr);
        return;
    }
    if (key == SDLK_ESCAPE) {
        platform::Input::setKey(platform::KeyCode::Escape, true);
        return;
    }
    Shortcuts::apply(engine_.scene(), key);
}

void InputRouter::keyUp(SDL_Keycode key) {
    if (key == SDLK_ESCAPE) platform::Input::setKey(platform::KeyCode::Escape, false);
}

void InputRouter::text(const std::string& utf8) {
    if (platform::InputField* field = editing()) field->type(utf8);
}

void InputRouter::pointerDown(platform::Vec2 canvas) {
    HitResult hit = hitTest(engine_.scene(), canvas);
    downOn_ = hit.button ? hit.button->gameObject().ref() : platform::Ref<platform::GameObject>();
    focus(hit.field);
}

void InputRouter::pointerUp(platform::Vec2 canvas) {
    platform::GameObject* down = downOn_.get();
    downOn_ = {};
    if (!down) return;
    HitResult hit = hitTest(engine_.scene(), canvas);
    if (hit.button && &hit.button->gameObject() == down) hit.button->press();
}

}  // namespace cardova::app
