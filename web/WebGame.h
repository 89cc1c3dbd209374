#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameArt.h"
#include "app/GameHost.h"
#include "app/InputRouter.h"
#include "app/Options.h"
#include "content/art/MusicWorker.h"
#include "platform/audio/LateAudioDevice.h"
#include "web/CanvasScreen.h"
#include "web/StoreSync.h"

namespace cardova::web {

// The game in the page. Frames run on the browser's frame callback, one asked
// for at a time: while nothing moves none is asked for, and a timer set for
// the engine's next deadline, a touch, a key or a worker's answer asks again.
// The page's events come in through the functions in WebBridge.cpp.
class WebGame {
public:
    WebGame(const app::Options& options, platform::DeploymentSettings settings);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    static WebGame* running();  // the page's one game, while it runs

    void requestFrame();
    // The canvas's size in device pixels and the pixels per CSS pixel.
    void resize(int width, int height, float pixelRatio);
    // A touch or click at CSS pixels from the canvas's corner; true when a
    // lift lands on a text field (the page then brings up the keyboard).
    bool pointer(bool down, float cssX, float cssY);
    void key(int sdlKey, bool down);
    void text(const std::string& utf8);

    std::string dump();
    // The shown object's rectangle in CSS pixels from the canvas's corner.
    std::optional<SDL_FRect> cssRect(const std::string& nameOrPath);
    void setFocus(bool focus);

    struct Figures {
        int framesAsked = 0, framesRun = 0, framesPresented = 0, syncs = 0;
        int othersOnlySyncs = 0;  // copies for a frame in which only others than the store wrote
        double lastDrawMs = 0, lastPresentMs = 0, firstFrameMs = -1;
        // The slowest presented frame since the last reset, draw and present together.
        double slowestMs = 0, slowestDrawMs = 0, slowestPresentMs = 0;
        int slowestPainted = 0, slowestLabels = 0;  // pictures that frame painted, labels it laid out
        int labelsMade = 0;           // in presented frames: labels laid out, not painted ahead or kept
        std::vector<double> frameMs;  // each presented frame's draw and present, the first 2000
        int picturesPainted = 0;      // in presented frames: what was not painted ahead or kept
        // Each saving frame's copy into IndexedDB, and its step (the commit within), the first 2000.
        std::vector<double> copyMs, savingStepMs;
    };
    const Figures& figures() const { return figures_; }
    void resetFigures() { figures_ = Figures{}; }

private:
    static int onFrame(double now, void* self);
    static void onTimer(void* self);
    static void onOpenSound(void* self);
    void frame(double nowMs);
    platform::render::Letterbox letterbox() const;

    platform::LateAudioDevice* sound_ = nullptr;  // the engine's, set while host_ is made
    app::GameArt art_;
    app::GameHost host_;
    std::unique_ptr<app::InputRouter> input_;
    std::unique_ptr<CanvasScreen> screen_;
    std::optional<content::art::MusicWorker> music_;
    StoreSync sync_;
    float pixelRatio_ = 1;
    bool frameAsked_ = false;
    bool editing_ = false;
    bool closed_ = false;
    long timer_ = 0;
    long soundTimer_ = 0;
    double lastMs_ = -1;     // the last frame's time
    double asleepSince_ = -1;  // when the loop last stopped asking for frames
    double idleUntil_ = 0;
    Figures figures_;
};

}  // namespace cardova::web
