/*
 * Builds a small stand-alone table for the input tests: a felt with game buttons, two rows with
 * buttons of the same name, a text field and a popup that starts hidden. Each button counts its
 * presses under a key, and the same key finds its object later, so a test can send input and then
 * ask what was pressed. The buttons differ in state on purpose: some are ready, one is inactive,
 * one is not interactable and one lies off the table.
 */
#include "DemoScene.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace apptest {

using platform::GameObject;

platform::Button& DemoScene::button(const std::string& name, GameObject& parent, platform::Vec2 pos,
                                    const std::string& key) {
    GameObject& obj = GameObject::create(name, &parent);
    obj.setAnchoredPosition(pos);
    obj.setSize({200, 110});
    obj.add<platform::Image>().sprite = "button:green";
    auto& b = obj.add<platform::Button>();
    // The handler keeps this scene's address, so the scene must stay in place while its buttons
    // can be pressed.
    b.onClick([this, key] { ++presses_[key]; });
    GameObject& caption = GameObject::create("Label", &obj);
    caption.setSize({200, 110});
    caption.add<platform::Text>().text = name;
    objects_[key] = obj.ref();
    return b;
}

DemoScene::DemoScene(platform::Engine& engine) {
    engine.buildScene("Demo", [this](platform::Scene&) {
        GameObject& felt = GameObject::create("Table");
        felt.setSize({1080, 1920});
        felt.add<platform::Image>().sprite = "felt";
        objects_["Table"] = felt.ref();

        button("DealButton", felt, {345, -710}, "DealButton");
        // Hit and Stand, 110 high, both overlap Deal at -710: Hit reaches up from -695 and Stand
        // down from -725. Only Deal can be pressed as the scene starts.
        button("HitButton", felt, {345, -640}, "HitButton").gameObject().SetActive(false);
        button("StandButton", felt, {345, -780}, "StandButton").interactable = false;
        // Its left edge is at 645 - 100 = 545, just past the table's right edge at 540.
        button("DoubleDownButton", felt, {645, -640}, "DoubleDownButton");  // slid out of view
        button("SplitButton", felt, {0, -780}, "SplitButton");
        button("SurrenderButton", felt, {-345, -640}, "SurrenderButton");
        button("PlusBetButton", felt, {150, -890}, "PlusBetButton");
        button("MinusBetButton", felt, {-150, -890}, "MinusBetButton");

        // Two rows that both hold an "OkButton": a path picks one.
        for (const char* rowName : {"Left", "Right"}) {
            GameObject& row = GameObject::create(rowName, &felt);
            row.setAnchoredPosition({std::string(rowName) == "Left" ? -300.0f : 300.0f, 300});
            row.setSize({400, 200});
            // Both objects are named "OkButton"; only the key, such as "Left/OkButton", tells
            // their presses apart.
            button("OkButton", row, {0, 0}, std::string(rowName) + "/OkButton");
        }

        GameObject& input = GameObject::create("NameField", &felt);
        input.setAnchoredPosition({0, 0});
        input.setSize({600, 100});
        input.add<platform::Image>().sprite = "panel";
        field = input.add<platform::InputField>().ref<platform::InputField>();
        GameObject& typed = GameObject::create("Text", &input);
        typed.setSize({560, 100});
        field->textComponent = typed.add<platform::Text>().ref<platform::Text>();
        GameObject& hint = GameObject::create("Placeholder", &input);
        hint.setSize({560, 100});
        auto& hintText = hint.add<platform::Text>();
        hintText.text = "Your name";
        field->placeholder = hintText.ref<platform::Text>();
        objects_["NameField"] = input.ref();

        // A popup: a dimming shield over the whole table, with its own button.
        GameObject& shade = GameObject::create("Popup");
        popup = shade.ref();
        popup->setSize({1080, 1920});
        popup->add<platform::Image>().color = {0, 0, 0, 160};
        button("CloseButton", shade, {0, 0}, "CloseButton");
        popup->SetActive(false);
        objects_["Popup"] = popup;
    });
}

// The name must be a key stored while building. The rows "Left" and "Right" have none, only their
// buttons do.
GameObject& DemoScene::object(const std::string& name) const { return *objects_.at(name).get(); }

}  // namespace apptest
