#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>

#include "app/InputRouter.h"
#include "app/StartupTrace.h"
#include "platform/Log.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlHandles.h"

namespace cardova::app {
namespace {

using platform::render::RendererPtr;
using platform::render::WindowPtr;

// A long stall (a dragged window, a debugger) must not fling every tween to its end.
constexpr float kMaxFrame = 0.1f;

struct PixelScale {
    float x = 1, y = 1;
};

// Window coordinates to renderer pixels (they differ on high-density screens).
PixelScale pixelScale(SDL_Window* window, SDL_Renderer* renderer) {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    if (ww <= 0 || wh <= 0) return {};
    return {static_cast<float>(ow) / ww, static_cast<float>(oh) / wh};
}

}  // namespace

WindowLoop::WindowLoop(GameHost& host, GameArt& art, const Options& options)
    : host_(host), art_(art), options_(options) {}

int WindowLoop::run() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    WindowPtr window(SDL_CreateWindow("Cardova", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                      options_.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::cerr << "cardova: cannot open a window: " << SDL_GetError() << '\n';
        return 1;
    }
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    StartupTrace::mark("window");
    // SDL's software renderer on the window's own surface: a frame redraws and
    // sends only the rectangles that changed, and no GL driver is loaded (tens
    // of MiB, and under a software GL a core for every full-screen frame).
    // A GPU renderer is the fallback.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    const bool ownSurface = renderer != nullptr;
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        std::cerr << "cardova: cannot draw in the window: " << SDL_GetError() << '\n';
        return 1;
    }
    StartupTrace::mark("renderer");
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    // A software renderer's present does not wait for the display: pace those frames ourselves.
    const bool paced = !vsync || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_DisplayMode mode{};
    int hz = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    const double frameTime = 1.0 / hz;
    platform::Log::info("window: ", info.name ? info.name : "?", " renderer, ", hz, " Hz",
                        paced ? ", paced by the loop" : " with vsync");

    {
        platform::render::SceneRenderer scene(renderer.get(), art_.pictures(), art_.fonts());
        scene.setOutputKeepsPicture(ownSurface);
        GameArt::paintAhead(scene);
        bool paintingAhead = false;
        InputRouter input(host_.engine());
        platform::Engine& engine = host_.engine();
        // A callback posted by a worker (a download's answer) wakes the loop from its sleep.
        const Uint32 wakeEvent = SDL_RegisterEvents(1);
        engine.mainThread().setWakeUp([wakeEvent] {
            SDL_Event e{};
            e.type = wakeEvent;
            SDL_PushEvent(&e);
        });
        SDL_StopTextInput();
        bool textOn = false;
        bool closed = false;
        const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        const Uint64 begin = SDL_GetPerformanceCounter();
        auto secondsSince = [&](Uint64 from) { return (SDL_GetPerformanceCounter() - from) * tick; };
        const double runFor = options_.seconds ? *options_.seconds : std::numeric_limits<double>::infinity();
        Uint64 last = begin;
        float dt = 1.0f / 60;
        int framesRun = 0, framesPresented = 0;
        double asleep = 0;
        bool presentedLast = true;
        float cardScale = 0;

        // The window's letterbox, asked for by pointer events only: moves of the mouse come by the hundred.
        auto letterbox = [&] {
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
            return platform::render::Letterbox(ow, oh);
        };
        auto mouseAt = [&](int x, int y) {
            PixelScale ps = pixelScale(window.get(), renderer.get());
            return letterbox().toCanvas(x * ps.x, y * ps.y);
        };
        auto handle = [&](const SDL_Event& ev) {
            switch (ev.type) {
                case SDL_QUIT: closed = true; break;
                case SDL_KEYDOWN:
                    if (!ev.key.repeat || ev.key.keysym.sym == SDLK_BACKSPACE) input.keyDown(ev.key.keysym.sym);
                    break;
                case SDL_KEYUP: input.keyUp(ev.key.keysym.sym); break;
                case SDL_TEXTINPUT: input.text(ev.text.text); break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    // Touches come as finger events below; SDL's mouse copies of them are skipped.
                    if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                    if (ev.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(mouseAt(ev.button.x, ev.button.y));
                    else input.pointerUp(mouseAt(ev.button.x, ev.button.y));
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP: {
                    platform::render::Letterbox box = letterbox();
                    auto p = box.toCanvas(ev.tfinger.x * box.outputWidth(), ev.tfinger.y * box.outputHeight());
                    if (ev.type == SDL_FINGERDOWN) input.pointerDown(p);
                    else input.pointerUp(p);
                    break;
                }
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
                    if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
                    // The window system dropped what was shown: draw it again.
                    if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                        ev.window.event == SDL_WINDOWEVENT_SHOWN || ev.window.event == SDL_WINDOWEVENT_RESTORED)
                        scene.invalidate();
                    break;
                default: break;
            }
        };

        while (!closed && !engine.quitRequested()) {
            if (options_.frames && framesRun >= *options_.frames) break;
            if (secondsSince(begin) >= runFor) break;
            // Nothing runs and the last frame showed nothing new: wait for input, a posted
            // callback or the earliest deadline instead of running empty frames. A run
            // counted in frames keeps stepping.
            if (!options_.frames && !presentedLast && !paintingAhead) {
                platform::Engine::Idle idle = engine.idle();
                if (idle.maySleep) {
                    double until = std::min(idle.until, scene.redrawAt());
                    // Wake a frame early: that frame's own step lands on the deadline.
                    double wait = std::min(until - engine.clock().now() - frameTime, runFor - secondsSince(begin));
                    if (wait >= 0.002) {
                        SDL_Event ev;
                        Uint64 from = SDL_GetPerformanceCounter();
                        int got = std::isinf(wait) ? SDL_WaitEvent(&ev)
                                                   : SDL_WaitEventTimeout(&ev, static_cast<int>(std::min(wait * 1000, 1e9)));
                        double slept = secondsSince(from);
                        asleep += slept;
                        engine.slept(slept, idle.until);
                        last = SDL_GetPerformanceCounter();
                        dt = static_cast<float>(frameTime);
                        if (got) handle(ev);
                    }
                }
            }
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) handle(ev);
            if (closed || engine.quitRequested()) break;
            bool wantText = input.editing() != nullptr;
            if (wantText != textOn) {
                if (wantText) SDL_StartTextInput();
                else SDL_StopTextInput();
                textOn = wantText;
            }
            host_.step(dt);
            ++framesRun;
            scene.setHeld(input.held());
            presentedLast = scene.drawIfChanged(engine.scene(), engine.clock().now());
            // A frame that shows nothing new paints a card ahead of the deal that will show it.
            paintingAhead = !presentedLast && framesPresented > 0 && scene.paintAhead();
            // A new size of window: the chosen deck is drawn at the cards' new size, off the frame.
            if (scene.letterbox().scale() != cardScale) {
                cardScale = scene.letterbox().scale();
                art_.prepareCards(cardScale);
            }
            if (presentedLast) {
                if (ownSurface) {
                    const auto& rects = scene.changedRects();
                    SDL_RenderFlush(renderer.get());
                    SDL_UpdateWindowSurfaceRects(window.get(), rects.data(), static_cast<int>(rects.size()));
                } else {
                    SDL_RenderPresent(renderer.get());
                }
                if (framesPresented++ == 0) {
                    StartupTrace::mark("first frame presented");
                    platform::Log::info("window: first frame shown");  // the start-up benchmark waits for this
                    if (platform::DeckFaces* faces = art_.deckFaces()) faces->resume();
                }
            }

            Uint64 now = SDL_GetPerformanceCounter();
            double spent = (now - last) * tick;
            // Vsync paces a presented frame; one that presents nothing is paced here.
            if ((paced || !presentedLast) && spent < frameTime) {
                SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000));
                now = SDL_GetPerformanceCounter();
                spent = (now - last) * tick;
            }
            last = now;
            dt = std::clamp(static_cast<float>(spent), 0.0f, kMaxFrame);
        }
        engine.mainThread().setWakeUp(nullptr);
        if (textOn) SDL_StopTextInput();
        platform::Log::info("window: ", framesRun, " frames run, ", framesPresented, " presented, ",
                            static_cast<int>(asleep * 1000), " ms asleep of ", static_cast<int>(secondsSince(begin) * 1000),
                            " ms");
    }
    return 0;
}

}  // namespace cardova::app
