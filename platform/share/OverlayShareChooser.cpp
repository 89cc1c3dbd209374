/*
 * Builds the chooser's overlay anew for each share and tears it down on close. share stores the
 * request, creates the panel and takes the focus; the buttons call copy, mail or cancel, which all
 * end in close, where the focus is given back. open_ guards both ends, so one share gives one
 * overlay and one pair of focus changes.
 */
#include "platform/share/OverlayShareChooser.h"

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/overlay/OverlayKit.h"
#include "platform/overlay/OverlayRoot.h"
#include "platform/ui/Text.h"
#include "platform/web/PercentEncode.h"

namespace platform {

std::string mailtoLink(const std::string& subject, const std::string& body) {
    // Encoding keeps a & inside the subject or body from being read as the start of another field.
    return "mailto:?subject=" + percentEncode(subject) + "&body=" + percentEncode(body);
}

OverlayShareChooser::OverlayShareChooser(std::unique_ptr<Clipboard> clipboard, OverlayStyle style)
    : clipboard_(std::move(clipboard)), style_(std::move(style)) {}

// Defaulted here, where OverlayRoot is a complete type; the header only declares its name.
OverlayShareChooser::~OverlayShareChooser() = default;

bool OverlayShareChooser::isOpen() const { return open_; }

void OverlayShareChooser::share(const ShareRequest& request) {
    if (open_) {
        Log::info("share: the chooser is already open");
        return;
    }
    // Copied because the buttons read it after share has returned.
    request_ = request;
    OverlayRoot& root = OverlayRoot::create("ShareChooser", true);
    GameObject& obj = root.gameObject();
    overlay::box(obj, "ShareBackdrop", {0, 0}, {1080, 1920}, style_.backdrop, style_.backdropColor);
    GameObject& panel = overlay::box(obj, "SharePanel", {0, -330}, {1080, 1260}, style_.panel, style_.panelColor);
    overlay::label(panel, "ShareTitle", {0, 520}, {980, 100}, request.title, 56, style_.highlightColor).bold = true;
    overlay::label(panel, "ShareText", {0, 250}, {940, 380}, request.text, 38, style_.textColor);
    overlay::button(panel, "ShareCopyButton", {0, -60}, {760, 140}, style_.button, "Copy invitation", [this] { copy(); });
    overlay::button(panel, "ShareMailButton", {0, -240}, {760, 140}, style_.button, "E-mail", [this] { mail(); });
    overlay::button(panel, "ShareCancelButton", {0, -440}, {760, 140}, style_.closeButton, "Cancel",
                    [this] { cancel(); });
    overlay_ = root.ref<OverlayRoot>();
    root.show();
    open_ = true;
    Engine::get().setFocus(false);
}

void OverlayShareChooser::copy() {
    if (!open_) return;
    // A missing clipboard and a failed write are both only logged; the chooser closes either way.
    if (!clipboard_ || !clipboard_->setText(request_.text)) Log::warning("share: the text cannot be copied");
    close();
}

void OverlayShareChooser::mail() {
    if (!open_) return;
    Application::OpenURL(mailtoLink(request_.subject, request_.text));
    close();
}

void OverlayShareChooser::cancel() { close(); }

void OverlayShareChooser::close() {
    if (!open_) return;
    // Cleared first, so a call that comes back here during the teardown returns at once, and
    // isOpen() is already false when the focus returns.
    open_ = false;
    // The reference is weak: an overlay destroyed elsewhere reads as null, and the focus is still
    // given back.
    if (OverlayRoot* r = overlay_.get()) {
        r->hide();
        GameObject::destroy(r->gameObject());  // the next share builds its own
    }
    overlay_ = {};
    Engine::get().setFocus(true);
}

}  // namespace platform
