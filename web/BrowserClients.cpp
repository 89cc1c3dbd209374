/*
 * Carries the game's links, clipboard and share requests to the browser through small JavaScript
 * functions. Sharing is the one with state: an open sheet takes the game's focus, and the page's
 * later call to cardova_share_closed gives it back through openChooser.
 */
#include "web/BrowserClients.h"

#include <emscripten.h>

#include "platform/Engine.h"
#include "platform/Log.h"

EM_JS(void, js_open_link, (const char* url), {
    var u = UTF8ToString(url);
    if (!/^(https?:|mailto:)/i.test(u)) { console.log('cardova: a link the browser cannot open: ' + u); return; }
    window.open(u, '_blank', 'noopener,noreferrer');
});

EM_JS(int, js_copy, (const char* text), {
    var t = UTF8ToString(text);
    if (navigator.clipboard && navigator.clipboard.writeText) {
        // The write finishes later, so 1 means only that it was asked for; a refusal reaches the
        // log, not the caller.
        navigator.clipboard.writeText(t).catch(function (e) { console.log('cardova: the clipboard refused: ' + e); });
        return 1;
    }
    return 0;
});

// The catch stands before the then so that a dismissed or failed share also reports the sheet
// closed; otherwise the game would stay without focus.
EM_JS(int, js_share, (const char* title, const char* text), {
    if (!navigator.share) return 0;
    navigator.share({title: UTF8ToString(title), text: UTF8ToString(text)})
        .catch(function () {})
        .then(function () { Module.cardovaShareClosed(); });
    return 1;
});

namespace cardova::web {
namespace {




BrowserShareChooser* openChooser = nullptr;  // the one chooser whose sheet the page reports on

}  // namespace

void BrowserLinkOpener::open(const std::string& url) {
    platform::Log::info("link: ", url);
    js_open_link(url.c_str());
}

bool BrowserClipboard::setText(const std::string& text) { return js_copy(text.c_str()) != 0; }

BrowserShareChooser::BrowserShareChooser(std::unique_ptr<platform::ShareChooser> fallback)
    : fallback_(std::move(fallback)) {}

// Clears the pointer so that a late answer from the page finds no chooser instead of a destroyed
// one.
BrowserShareChooser::~BrowserShareChooser() {
    if (openChooser == this) openChooser = nullptr;
}

// A request made while the sheet is open is dropped.
void BrowserShareChooser::share(const platform::ShareRequest& request) {
    if (sheetOpen_) return;
    if (js_share(request.title.c_str(), request.text.c_str())) {
        sheetOpen_ = true;
        openChooser = this;
        platform::Engine::get().setFocus(false);
        return;
    }
    fallback_->share(request);
}

bool BrowserShareChooser::isOpen() const { return sheetOpen_ || fallback_->isOpen(); }

// Does nothing without an open sheet, so a repeated answer cannot hand focus back twice.
void BrowserShareChooser::sheetClosed() {
    if (!sheetOpen_) return;
    sheetOpen_ = false;
    openChooser = nullptr;
    platform::Engine::get().setFocus(true);
}

}  // namespace cardova::web

extern "C" EMSCRIPTEN_KEEPALIVE void cardova_share_closed() {
    if (cardova::web::openChooser) cardova::web::openChooser->sheetClosed();
}
