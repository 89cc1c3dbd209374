#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/GameArt.h"
#include "platform/Scene.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SoftwareTarget.h"

namespace cardova::app {

// The screen of a headless run: SDL's software renderer drawing into a picture
// of the window's size, with the same drawing code as the window.
class HeadlessScreen {
public:
    HeadlessScreen(GameArt& art, int width, int height);

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return target_.error(); }
    void draw(const platform::Scene& scene, double time);
    // Draws the scene and writes it as a PNG; false (see error()) when it cannot.
    bool screenshot(const platform::Scene& scene, double time, const std::filesystem::path& file);
    SDL_Surface* surface() const { return target_.surface(); }
    const platform::render::SceneRenderer* renderer() const { return renderer_.get(); }

private:
    platform::render::SoftwareTarget target_;
    std::unique_ptr<platform::render::SceneRenderer> renderer_;  // made after, freed before, the target
};

}  // namespace cardova::app
