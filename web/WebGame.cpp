/*
 * Drives the game from the browser's frame callback and puts it to sleep when nothing moves.
 * Input, resizing, focus changes, timers and wake-ups from the engine all end in requestFrame,
 * which leads to one call of frame(). That call steps the host, lets the store sync see new saves,
 * tells the page about text editing, draws, and then either asks for another frame or records when
 * it fell asleep. The sleep fields written at the end of one frame are read at the start of the
 * next, so the game clock catches up. Nothing is drawn until resize has made a screen.
 */
#include "web/WebGame.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <cmath>

#include "app/ButtonLocator.h"
#include "app/GameClients.h"
#include "app/GameSound.h"
#include "app/HitTest.h"
#include "app/ScreenDump.h"
#include "app/StartupTrace.h"
#include "app/VisibleScreen.h"
#include "platform/Log.h"
#include "platform/audio/LateAudioDevice.h"
#include "platform/share/OverlayShareChooser.h"
#include "web/BrowserClients.h"
#include "web/FetchWebClient.h"

// The page brings the keyboard up for a text field being edited, and down after.
EM_JS(void, js_set_editing, (int on), { Module.cardovaSetEditing(!!on); });
// The game has quit: a page cannot close itself, so it says so instead.
EM_JS(void, js_closed, (), { Module.cardovaClosed(); });
EM_JS(void, js_first_frame, (), { Module.cardovaFirstFrame(); });

namespace cardova::web {
namespace {

constexpr float kFrame = 1.0f / 60;
constexpr float kMaxFrame = 0.1f;  // a long stall (a hidden tab) must not fling every tween to its end
constexpr double kPaintAheadMs = 6;  // of a frame that shows nothing new, spent painting cards ahead
// Not owned: the constructor sets it and the destructor clears it, so callbacks without a context
// pointer can find the game.
WebGame* theGame = nullptr;

// Looks the game up when the call runs, not when it was queued, so a wake-up that arrives after
// the destructor does nothing.
void wakeOnMain() {
    if (WebGame* g = WebGame::running()) g->requestFrame();
}

// Hands back the audio device through sound as a borrowed pointer, while ownership goes to the
// setup. The caller needs it later to open the output.
app::GameHost::Setup webSetup(platform::DeploymentSettings settings, platform::LateAudioDevice*& sound) {
    app::GameHost::Setup setup = app::GameHost::gameSetup();
    setup.settings = std::move(settings);
    app::StartupTrace::mark("fonts and picture painters");
    // The sound output is opened once the first frame is shown; a page plays
    // nothing before the first touch anyway.
    auto late = std::make_unique<platform::LateAudioDevice>([] {
        bool withMusic = false;
        return app::openGameSound(withMusic);
    });
    // Taken before the move, which leaves late empty.
    sound = late.get();
    setup.audio = std::move(late);
    setup.links = std::make_unique<BrowserLinkOpener>();
    setup.clients = [](platform::Services& services, const app::Options& options) {
        app::ClientParts parts;
        parts.web = std::make_unique<FetchWebClient>();
        parts.share = std::make_unique<BrowserShareChooser>(std::make_unique<platform::OverlayShareChooser>(
            std::make_unique<BrowserClipboard>(), app::overlayStyle()));
        parts.programFolder = "/";
        app::installGameClients(services, options, std::move(parts));
    };
    return setup;
}

}  // namespace

WebGame* WebGame::running() { return theGame; }

// sound_ is filled in while host_ is being initialised, so it must stay declared before host_;
// declared after, its own nullptr initialiser would run later and wipe the pointer.
WebGame::WebGame(const app::Options& options, platform::DeploymentSettings settings)
    : host_(options, webSetup(std::move(settings), sound_)) {
    theGame = this;
    music_.emplace();  // after the engine, which receives it
    app::StartupTrace::mark("music worker");
    input_ = std::make_unique<app::InputRouter>(host_.engine());
    // The engine's wake-up may come from another thread, while the frame request and this object's
    // fields belong to the main one, so the call is queued there.
    host_.engine().mainThread().setWakeUp([] { emscripten_async_run_in_main_runtime_thread(EM_FUNC_SIG_V, &wakeOnMain); });
}

// The wake-up is removed first so that no new request comes in during teardown. Both timers carry
// a raw pointer to this object and must not fire after it is gone.
WebGame::~WebGame() {
    host_.engine().mainThread().setWakeUp(nullptr);
    if (timer_) emscripten_clear_timeout(timer_);
    if (soundTimer_) emscripten_clear_timeout(soundTimer_);
    theGame = nullptr;
}

// Requests made before the frame runs collapse into one. A pending sleep timer is dropped because
// the frame replaces it, but asleepSince_ stays set: frame() needs it to count the time asleep.
void WebGame::requestFrame() {
    if (closed_ || frameAsked_) return;
    frameAsked_ = true;
    ++figures_.framesAsked;
    if (timer_) {
        emscripten_clear_timeout(timer_);
        timer_ = 0;
    }
    emscripten_request_animation_frame(&WebGame::onFrame, this);
}

int WebGame::onFrame(double now, void* self) {
    static_cast<WebGame*>(self)->frame(now);
    return 0;  // one frame per request
}

void WebGame::onOpenSound(void* self) {
    auto* game = static_cast<WebGame*>(self);
    // The timer has fired, so its id must not be cleared later.
    game->soundTimer_ = 0;
    game->sound_->open();
    app::StartupTrace::mark("sound");
}

void WebGame::onTimer(void* self) {
    auto* game = static_cast<WebGame*>(self);
    game->timer_ = 0;
    game->requestFrame();
}

// A size that is not positive is ignored and the old screen stays.
void WebGame::resize(int width, int height, float pixelRatio) {
    if (width <= 0 || height <= 0) return;
    pixelRatio_ = pixelRatio > 0 ? pixelRatio : 1;
    // A resized canvas has lost its picture: a new screen draws all of it.
    screen_ = std::make_unique<CanvasScreen>(art_, width, height);
    if (!figures_.framesPresented) app::StartupTrace::mark("canvas picture");
    requestFrame();
}

platform::render::Letterbox WebGame::letterbox() const {
    return screen_ ? platform::render::Letterbox(screen_->width(), screen_->height())
                   : platform::render::Letterbox(1080, 1920);
}

void WebGame::frame(double nowMs) {
    // Cleared before the step, so a request made during this frame registers and is seen by the
    // check further down.
    frameAsked_ = false;
    if (closed_) return;
    platform::Engine& engine = host_.engine();
    float dt = kFrame;
    // After 2 s asleep the engine is told about 1.983 s, and the step below adds the remaining
    // 1/60 s. A sleep shorter than one frame counts as zero.
    if (asleepSince_ >= 0) {
        // The clock moves on by the time asleep; the frame itself is one frame long.
        engine.slept(std::max(0.0, (emscripten_get_now() - asleepSince_) / 1000 - kFrame), idleUntil_);
        asleepSince_ = -1;
    } else if (lastMs_ >= 0) {
        // A gap of 250 ms gives 0.1 s, and a timestamp that runs backwards gives 0. The very first
        // frame has no earlier time and keeps kFrame.
        dt = std::clamp(static_cast<float>((nowMs - lastMs_) / 1000), 0.0f, kMaxFrame);
    }
    lastMs_ = nowMs;
    const double stepStart = emscripten_get_now();
    host_.step(dt);
    const double stepMs = emscripten_get_now() - stepStart;
    ++figures_.framesRun;
    // Runs after the step to see its saves, and before the quit check so the last frame's saves
    // are handled too. afterFrame must stay the first operand: behind the size test it would no
    // longer be called once 2000 samples were held.
    if (sync_.afterFrame(engine.prefs().saves()) && figures_.copyMs.size() < 2000) {
        figures_.copyMs.push_back(sync_.lastCopyMs());
        figures_.savingStepMs.push_back(stepMs);
    }
    figures_.syncs = sync_.syncs();
    figures_.othersOnlySyncs = sync_.othersOnly();
    if (engine.quitRequested()) {
        // From here requestFrame refuses, which ends the loop.
        closed_ = true;
        js_closed();
        return;
    }
    const bool wantText = input_->editing() != nullptr;
    if (wantText != editing_) {
        editing_ = wantText;
        js_set_editing(wantText);
    }
    bool presented = false;
    if (screen_) {
        presented = screen_->drawIfChanged(engine.scene(), engine.clock().now(), input_->held());
        if (presented) {
            figures_.lastDrawMs = screen_->drawMs();
            figures_.lastPresentMs = screen_->presentMs();
            figures_.picturesPainted += screen_->painted();
            figures_.labelsMade += screen_->labelsMade();
            if (figures_.frameMs.size() < 2000) figures_.frameMs.push_back(screen_->drawMs() + screen_->presentMs());
            // The parts are copied together so that they describe the same frame.
            if (screen_->drawMs() + screen_->presentMs() > figures_.slowestMs) {
                figures_.slowestMs = screen_->drawMs() + screen_->presentMs();
                figures_.slowestDrawMs = screen_->drawMs();
                figures_.slowestPresentMs = screen_->presentMs();
                figures_.slowestPainted = screen_->painted();
                figures_.slowestLabels = screen_->labelsMade();
            }
            if (figures_.framesPresented++ == 0) {
                figures_.firstFrameMs = emscripten_get_now();
                app::StartupTrace::mark("first frame presented");
                platform::Log::info("web: first frame shown");
                js_first_frame();
                // Once the browser has shown it.
                soundTimer_ = emscripten_set_timeout(&WebGame::onOpenSound, 0, this);
            }
        }
    }
    // A frame that shows nothing new paints ahead what the table will show when it opens and deals.
    const bool paintingAhead = !presented && screen_ && figures_.framesPresented > 0 && screen_->paintAhead(kPaintAheadMs);
    // Going on to the sleep code would record a sleep although a frame is already on its way.
    if (frameAsked_) return;  // something during the frame asked for the next one
    const platform::Engine::Idle idle = engine.idle();
    if (presented || paintingAhead || !idle.maySleep) {
        requestFrame();
        return;
    }
    // Nothing moves: ask for no frame until the next deadline or the player.
    const double until = std::min(idle.until, screen_ ? screen_->redrawAt() : idle.until);
    // One frame is taken off because the waking frame's own step covers it: a deadline 0.5 s ahead
    // waits about 0.483 s.
    const double wait = until - engine.clock().now() - kFrame;
    // Also catches a deadline already passed, where wait is negative.
    if (wait < 0.002) {
        requestFrame();
        return;
    }
    asleepSince_ = emscripten_get_now();
    idleUntil_ = idle.until;
    lastMs_ = -1;
    // With no deadline wait is infinite and no timer is set, so only an outside request wakes the
    // loop. The cap keeps the delay within the 32-bit milliseconds browsers accept; waking early
    // just runs a frame and sleeps again.
    if (std::isfinite(wait)) timer_ = emscripten_set_timeout(&WebGame::onTimer, std::min(wait * 1000, 1e9), this);
}

bool WebGame::pointer(bool down, float cssX, float cssY) {
    // CSS pixels become device pixels first, then canvas units: at a ratio of 3, x = 100 is device
    // pixel 300.
    const platform::Vec2 at = letterbox().toCanvas(cssX * pixelRatio_, cssY * pixelRatio_);
    bool onField = false;
    if (down) {
        input_->pointerDown(at);
    } else {
        input_->pointerUp(at);
        onField = app::hitTest(host_.engine().scene(), at).field != nullptr;
    }
    requestFrame();
    return onField;
}

void WebGame::key(int sdlKey, bool down) {
    if (down) input_->keyDown(sdlKey);
    else input_->keyUp(sdlKey);
    requestFrame();
}

void WebGame::text(const std::string& utf8) {
    input_->text(utf8);
    requestFrame();
}

void WebGame::setFocus(bool focus) {
    // The engine may be asleep, so the frame asked for next lets it act on the change.
    host_.engine().setFocus(focus);
    requestFrame();
}

std::string WebGame::dump() { return app::dumpScreen(host_.engine().scene()); }

// Gives nothing when the name is not found, the object is not seen, or it has no entry among the
// screen's elements. The conversion is the reverse of the one in pointer(), so a point inside the
// rectangle can be passed back there.
std::optional<SDL_FRect> WebGame::cssRect(const std::string& nameOrPath) {
    const platform::Scene& scene = host_.engine().scene();
    const app::VisibleScreen screen(scene);
    const platform::GameObject* obj = app::ButtonLocator::find(scene, nameOrPath, &screen);
    if (!obj || screen.unseen(*obj) != app::Unseen::No) return std::nullopt;
    for (const app::ScreenElement& e : screen.elements()) {
        if (e.object != obj) continue;
        SDL_FRect r = letterbox().toPixels(e.rect);
        return SDL_FRect{r.x / pixelRatio_, r.y / pixelRatio_, r.w / pixelRatio_, r.h / pixelRatio_};
    }
    return std::nullopt;
}

}  // namespace cardova::web
