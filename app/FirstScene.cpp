#include "app/FirstScene.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardova::app {

// A stand-in home screen until the table's scenes are in: felt, a title and a play button.
void registerGameScenes(platform::Engine& engine) {
    engine.registerScene(kFirstScene, [](platform::Scene&) {
        auto& felt = platform::GameObject::create("Felt");
        felt.setSize({1080, 1920});
        felt.add<platform::Image>().sprite = "felt";
        auto& title = platform::GameObject::create("Title", &felt);
        title.setSize({900, 160});
        title.setLocalPosition({0, 400, 0});
        auto& t = title.add<platform::Text>();
        t.text = "Cardova";
        t.fontSize = 120;
        t.bold = true;
        auto& play = platform::GameObject::create("PlayButton", &felt);
        play.setSize({420, 140});
        play.setLocalPosition({0, -300, 0});
        play.add<platform::Image>().sprite = "button:green";
        play.add<platform::Button>();
        auto& caption = platform::GameObject::create("Label", &play);
        caption.setSize({420, 140});
        auto& c = caption.add<platform::Text>();
        c.text = "PLAY";
        c.fontSize = 60;
        c.bold = true;
    });
}

}  // namespace cardova::app
