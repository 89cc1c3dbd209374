/*
 * Carries player events from the event loop into the game. The public calls only queue a closure
 * on the engine's input queue; the matching route methods do the work later, against the scene as
 * it is then. They share two pieces of state, the button a touch went down on and the field being
 * edited, held as Refs and looked up again at each use.
 */
#include "app/InputRouter.h"

#include "app/HitTest.h"
#include "app/Shortcuts.h"
#include "app/VisibleScreen.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace cardova::app {

InputRouter::InputRouter(platform::Engine& engine) : engine_(engine), self_(std::make_shared<InputRouter*>(this)) {}

void InputRouter::post(std::function<void(InputRouter&)> work) {
    // The queued work holds only a weak pointer. Once the router is destroyed, self_ is gone, the
    // lock fails and the work is skipped.
    std::weak_ptr<InputRouter*> self = self_;
    engine_.input().post([self, work = std::move(work)] {
        if (auto router = self.lock()) work(**router);
    });
}

void InputRouter::keyDown(SDL_Keycode key) {
    post([key](InputRouter& r) { r.routeKeyDown(key); });
}

void InputRouter::keyUp(SDL_Keycode key) {
    // Only Escape needs a release, as it is the one key routeKeyDown sets as held.
    if (key == SDLK_ESCAPE) post([](InputRouter&) { platform::Input::setKey(platform::KeyCode::Escape, false); });
}

void InputRouter::text(const std::string& utf8) {
    post([utf8](InputRouter& r) { r.routeText(utf8); });
}

void InputRouter::pointerDown(platform::Vec2 canvas) {
    post([canvas](InputRouter& r) { r.routePointerDown(canvas); });
}

void InputRouter::pointerUp(platform::Vec2 canvas) {
    post([canvas](InputRouter& r) { r.routePointerUp(canvas); });
}

void InputRouter::press(const std::string& nameOrPath, PressDone done) {
    post([nameOrPath, done = std::move(done)](InputRouter& r) {
        std::string why;
        ButtonLocator::Outcome outcome = ButtonLocator::press(r.engine_.scene(), nameOrPath, &why);
        if (done) done(outcome, why);
    });
}

platform::InputField* InputRouter::editing() {
    platform::InputField* f = editing_.get();
    // A field that was hidden, disabled or unfocused elsewhere is forgotten here, without endEdit.
    if (f && (!f->isActiveAndEnabled() || !f->focused)) {
        f->focused = false;
        editing_ = {};
        return nullptr;
    }
    return f;
}

platform::InputField* InputRouter::editingReachable() {
    platform::InputField* f = editing();
    // The screen is worked out only while a field is being edited. Unlike in editing, a field
    // under a popup is closed through focus, so its endEdit runs.
    if (f && VisibleScreen(engine_.scene()).unseen(f->gameObject()) == Unseen::UnderPopup) {
        focus(nullptr);
        return nullptr;
    }
    return f;
}

void InputRouter::focus(platform::InputField* field) {
    platform::InputField* current = editing();
    // Touching the field already being edited keeps the edit going.
    if (current == field) return;
    if (current) current->endEdit();
    editing_ = {};
    if (field) {
        field->focused = true;
        editing_ = field->ref<platform::InputField>();
    }
}

void InputRouter::routeKeyDown(SDL_Keycode key) {
    if (platform::InputField* field = editingReachable()) {
        // While typing, keys edit the text; Enter or Escape ends the edit, as a phone's keyboard closes.
        if (key == SDLK_BACKSPACE) field->backspace();
        else if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE) focus(nullptr);
        // Keys stop here while typing, so they trigger no shortcuts, and the Escape that ends an
        // edit does not also act as the back key.
        return;
    }
    if (key == SDLK_ESCAPE) {
        platform::Input::setKey(platform::KeyCode::Escape, true);
        return;
    }
    Shortcuts::apply(engine_.scene(), key);
}

void InputRouter::routeText(const std::string& utf8) {
    if (platform::InputField* field = editingReachable()) field->type(utf8);
}

void InputRouter::routePointerDown(platform::Vec2 canvas) {
    HitResult hit = hitTest(engine_.scene(), canvas);
    downOn_ = hit.button ? hit.button->gameObject().ref() : platform::Ref<platform::GameObject>();
    // A touch away from any field passes null and so ends the current edit.
    focus(hit.field);
}

void InputRouter::routePointerUp(platform::Vec2 canvas) {
    platform::GameObject* down = downOn_.get();
    // Cleared before anything else, so one touch leads to at most one press.
    downOn_ = {};
    if (!down) return;
    HitResult hit = hitTest(engine_.scene(), canvas);
    // Compares the buttons' objects, not the elements touched: sliding from a button's picture to
    // its edge still presses it.
    if (hit.button && &hit.button->gameObject() == down) hit.button->press();
}

}  // namespace cardova::app
