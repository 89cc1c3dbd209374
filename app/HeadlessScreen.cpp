/*
 * Draws scenes into an off-screen picture and saves it as a PNG on request.
 */
#include "app/HeadlessScreen.h"

namespace cardova::app {

HeadlessScreen::HeadlessScreen(GameArt& art, int width, int height) : target_(width, height) {
    // Without a target renderer renderer_ stays null; then draw does nothing and screenshot
    // returns false.
    if (target_.renderer())
        renderer_ = std::make_unique<platform::render::SceneRenderer>(target_.renderer(), art.pictures(), art.fonts());
}

void HeadlessScreen::draw(const platform::Scene& scene, double time) {
    if (renderer_) renderer_->draw(scene, time);
}

bool HeadlessScreen::screenshot(const platform::Scene& scene, double time, const std::filesystem::path& file) {
    if (!renderer_) return false;
    // Redraws first, so the file shows the scene as it is now.
    renderer_->draw(scene, time);
    return target_.savePng(file);
}

}  // namespace cardova::app
