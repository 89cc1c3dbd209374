/*
 * Creates the opening scene in two groups: service objects that stand on their own, and the
 * "SplashScreen" tree with the pictures and the loading bar. The splash script is attached once
 * the bar and percentage exist, and receives Refs to both. The caller gets Refs to the script and
 * to two of the service objects.
 */
#include "content/SplashSceneContent.h"

#include "content/Layout.h"
#include "content/LayoutSplash.h"
#include "content/Sprites.h"
#include "content/UiBits.h"
#include "screens/CardDeckStart.h"
#include "screens/GameLifeCycle.h"
#include "screens/SplashSceneScript.h"
#include "services/RemoteSettingsHelper.h"

namespace cardova::content {

namespace L = layout::splash;

SplashParts buildSplashScene() {
    SplashParts parts;
    // First, so the fetch starts before anything else of the scene wakes.
    parts.remoteSettings =
        platform::GameObject::create("RemoteSettingsHelper").add<RemoteSettingsHelper>().ref<RemoteSettingsHelper>();
    parts.lifeCycle = platform::GameObject::create("GameLifeCycle").add<GameLifeCycle>().ref<GameLifeCycle>();
    platform::GameObject::create("CardDeckStart").add<CardDeckStart>();

    // The service objects above are deliberately not children of this root, so they don't depend
    // on the splash picture's lifetime.
    platform::GameObject& root = platform::GameObject::create("SplashScreen");
    root.setSize(layout::canvas);
    root.add<platform::Image>().sprite = sprites::felt;

    // The tilt value is applied as an equal scale on x and y, so it changes the card's size and
    // doesn't rotate it.
    ui::picture("LeftCard", root, sprites::cardFace("ACE", "Spades"), L::leftCard, L::cardSize)
        .gameObject()
        .setLocalScale({L::leftCardTilt, L::leftCardTilt, 1});
    ui::picture("RightCard", root, sprites::cardFace("KING", "Hearts"), L::rightCard, L::cardSize)
        .gameObject()
        .setLocalScale({L::rightCardTilt, L::rightCardTilt, 1});
    ui::label("Title", root, "CARDOVA", L::title, L::titleSize, 150).bold = true;
    ui::label("Subtitle", root, "BLACKJACK", L::subtitle, L::subtitleSize, 60);
    ui::label("Loading", root, "Shuffling the deck...", L::loading, L::loadingSize, 40);

    platform::GameObject& track = ui::picture("ProgressTrack", root, sprites::barBack, L::track, L::trackSize).gameObject();
    // Placed relative to the track, its parent, whereas the percentage below is placed relative to
    // the root.
    platform::Image& bar = ui::picture("ProgressBar", track, sprites::barFill, {0, 0}, L::barSize);
    platform::Text& percent = ui::label("ProgressText", root, "0%", L::percent, L::percentSize, 56);
    percent.bold = true;

    auto& splash = root.add<SplashSceneScript>();
    splash.progressBar = bar.ref<platform::Image>();
    splash.progressText = percent.ref<platform::Text>();
    parts.splash = splash.ref<SplashSceneScript>();
    return parts;
}

// Same build for callers that pass a scene: the argument is ignored and the returned parts are
// dropped.
void buildSplashScene(platform::Scene&) { buildSplashScene(); }

}  // namespace cardova::content
