#pragma once
#include <memory>
#include <vector>

#include "app/GameArt.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/SdlHandles.h"

namespace cardova::web {

// The page's canvas: SDL's software renderer draws into a picture in its own
// byte order (the one its fast blits write; with the canvas's, every tinted
// copy takes its slowest path), and a present turns only the rectangles that
// changed into the canvas's order and copies them into the canvas (SDL's own
// browser present sends the whole canvas every frame). The picture is in
// device pixels, so it stays sharp.
class CanvasScreen {
public:
    CanvasScreen(app::GameArt& art, int width, int height);
    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Draws what changed and sends it to the canvas; false when nothing changed.
    bool drawIfChanged(const platform::Scene& scene, double time, platform::Ref<platform::GameObject> held);
    double redrawAt() const { return scene_ ? scene_->redrawAt() : 0; }
    // Paints the table and the cards ahead for about `budgetMs` (at least one picture): whether more are left.
    bool paintAhead(double budgetMs);
    // Milliseconds the last presented frame took to draw and to present.
    double drawMs() const { return drawMs_; }
    double presentMs() const { return presentMs_; }
    // Pictures the last presented frame had to paint, not found painted ahead or kept.
    int painted() const { return scene_ ? scene_->lastStats().painted : 0; }
    // Labels it had to lay out.
    int labelsMade() const { return scene_ ? scene_->lastStats().labels : 0; }

private:
    int width_, height_;
    platform::render::SurfacePtr surface_;
    platform::render::RendererPtr renderer_;
    std::unique_ptr<platform::render::SceneRenderer> scene_;  // made after, freed before, the renderer
    double drawMs_ = 0, presentMs_ = 0;
    std::vector<Uint32> canvasBytes_;  // the picture in the canvas's byte order, R G B A
    void toCanvasOrder(const std::vector<SDL_Rect>& rects);
};

}  // namespace cardova::web
