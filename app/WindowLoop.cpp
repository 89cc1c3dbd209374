#include "app/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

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
    RendererPtr renderer(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) renderer.reset(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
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
        InputRouter input(host_.engine());
        platform::Engine& engine = host_.engine();
        SDL_StopTextInput();
        bool textOn = false;
        bool closed = false;
        Uint64 last = SDL_GetPerformanceCounter();
        const double tick = 1.0 / static_cast<double>(SDL_GetPerformanceFrequency());
        float dt = 1.0f / 60;
        for (int frame = 0; !closed && !engine.quitRequested(); ++frame) {
            if (options_.frames && frame >= *options_.frames) break;
            PixelScale ps = pixelScale(window.get(), renderer.get());
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(renderer.get(), &ow, &oh);
            platform::render::Letterbox box(ow, oh);
            auto canvasAt = [&](float px, float py) { return box.toCanvas(px, py); };
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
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
                        if (ev.type == SDL_MOUSEBUTTONDOWN) input.pointerDown(canvasAt(ev.button.x * ps.x, ev.button.y * ps.y));
                        else input.pointerUp(canvasAt(ev.button.x * ps.x, ev.button.y * ps.y));
                        break;
                    case SDL_FINGERDOWN:
                    case SDL_FINGERUP: {
                        auto p = canvasAt(ev.tfinger.x * box.outputWidth(), ev.tfinger.y * box.outputHeight());
                        if (ev.type == SDL_FINGERDOWN) input.pointerDown(p);
                        else input.pointerUp(p);
                        break;
                    }
                    case SDL_WINDOWEVENT:
                        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocus(true);
                        if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocus(false);
                        break;
                    default: break;
                }
            }
            bool wantText = input.editing() != nullptr;
            if (wantText != textOn) {
                if (wantText) SDL_StartTextInput();
                else SDL_StopTextInput();
                textOn = wantText;
            }
            host_.step(dt);
            scene.setHeld(input.held());
            scene.draw(engine.scene(), engine.clock().now());
            SDL_RenderPresent(renderer.get());
            if (frame == 0) StartupTrace::mark("first frame presented");

            Uint64 now = SDL_GetPerformanceCounter();
            double spent = (now - last) * tick;
            if (paced && spent < frameTime) {
                SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000));
                now = SDL_GetPerformanceCounter();
                spent = (now - last) * tick;
            }
            last = now;
            dt = std::clamp(static_cast<float>(spent), 0.0f, kMaxFrame);
        }
        if (textOn) SDL_StopTextInput();
    }
    return 0;
}

}  // namespace cardova::app
