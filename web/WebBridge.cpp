// What the page calls: its events, the test hooks and the figures.
#include <emscripten.h>

#include <string>
#include <vector>

#include "web/WebGame.h"

using cardova::web::WebGame;

extern "C" {

// As with the other calls here, an event that comes while no game is running is ignored.
EMSCRIPTEN_KEEPALIVE void cardova_resize(int width, int height, float pixelRatio) {
    if (WebGame* g = WebGame::running()) g->resize(width, height, pixelRatio);
}

// Answers 1 only when a game is running and its pointer() returned true, so the page can tell the
// two outcomes apart.
EMSCRIPTEN_KEEPALIVE int cardova_pointer(int down, float x, float y) {
    WebGame* g = WebGame::running();
    return g && g->pointer(down != 0, x, y) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void cardova_key(int sdlKey, int down) {
    if (WebGame* g = WebGame::running()) g->key(sdlKey, down != 0);
}

EMSCRIPTEN_KEEPALIVE void cardova_text(const char* utf8) {
    if (WebGame* g = WebGame::running()) g->text(utf8);
}

EMSCRIPTEN_KEEPALIVE void cardova_focus(int focus) {
    if (WebGame* g = WebGame::running()) g->setFocus(focus != 0);
}

EMSCRIPTEN_KEEPALIVE void cardova_wake() {
    if (WebGame* g = WebGame::running()) g->requestFrame();
}

// The runner's dump of what is shown; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* cardova_dump() {
    // Static, because the page reads the characters after this function has returned; a local
    // string would already be gone.
    static std::string text;
    WebGame* g = WebGame::running();
    text = g ? g->dump() : std::string();
    return text.c_str();
}

// x, y, width, height in CSS pixels from the canvas's corner, or null when
// the object is not shown (by the rule presses follow).
EMSCRIPTEN_KEEPALIVE const float* cardova_rect(const char* nameOrPath) {
    // One array serves all calls, so a second call overwrites the first one's numbers; the page
    // has to copy them before asking again.
    static float rect[4];
    WebGame* g = WebGame::running();
    if (!g) return nullptr;
    auto r = g->cssRect(nameOrPath);
    if (!r) return nullptr;
    rect[0] = r->x, rect[1] = r->y, rect[2] = r->w, rect[3] = r->h;
    return rect;
}

// Writes the figures as one JSON object by hand. Names are fixed and values are numbers, so
// nothing needs escaping. With no game the answer is "{}", still valid JSON. As with the dump, the
// text lasts until the next call.
EMSCRIPTEN_KEEPALIVE const char* cardova_figures() {
    static std::string text;
    WebGame* g = WebGame::running();
    if (!g) return "{}";
    const WebGame::Figures& f = g->figures();
    text = "{\"framesAsked\":" + std::to_string(f.framesAsked) + ",\"framesRun\":" + std::to_string(f.framesRun) +
           ",\"framesPresented\":" + std::to_string(f.framesPresented) + ",\"syncs\":" + std::to_string(f.syncs) +
           ",\"drawMs\":" + std::to_string(f.lastDrawMs) + ",\"presentMs\":" + std::to_string(f.lastPresentMs) +
           ",\"firstFrameMs\":" + std::to_string(f.firstFrameMs) + ",\"slowestMs\":" + std::to_string(f.slowestMs) +
           ",\"slowestDrawMs\":" + std::to_string(f.slowestDrawMs) +
           ",\"slowestPresentMs\":" + std::to_string(f.slowestPresentMs) +
           ",\"slowestPainted\":" + std::to_string(f.slowestPainted) +
           ",\"slowestLabels\":" + std::to_string(f.slowestLabels) + ",\"labelsMade\":" + std::to_string(f.labelsMade) +
           ",\"picturesPainted\":" + std::to_string(f.picturesPainted) +
           ",\"othersOnlySyncs\":" + std::to_string(f.othersOnlySyncs);
    // Appends an array with its own leading comma, so it must follow at least one field. Values
    // 1.5 and 2 under "frameMs" give ,"frameMs":[1.500000,2.000000], as to_string writes six
    // decimals; an empty vector gives [].
    auto list = [](std::string& out, const char* name, const std::vector<double>& values) {
        out += std::string(",\"") + name + "\":[";
        for (std::size_t i = 0; i < values.size(); ++i) out += (i ? "," : "") + std::to_string(values[i]);
        out += "]";
    };
    list(text, "frameMs", f.frameMs);
    list(text, "copyMs", f.copyMs);
    list(text, "savingStepMs", f.savingStepMs);
    text += "}";
    return text.c_str();
}

// Lets the page measure a stretch of play by itself: reset, play, then read cardova_figures.
EMSCRIPTEN_KEEPALIVE void cardova_figures_reset() {
    if (WebGame* g = WebGame::running()) g->resetFigures();
}

}  // extern "C"
