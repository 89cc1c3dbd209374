#include "app/ButtonLocator.h"

#include <vector>

#include "app/HitTest.h"
#include "platform/ui/Button.h"

namespace cardova::app {
namespace {

using platform::GameObject;

std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

void collectByName(const GameObject& obj, std::string_view name, std::vector<GameObject*>& out) {
    if (obj.isDestroyed()) return;
    if (obj.name() == name) out.push_back(const_cast<GameObject*>(&obj));
    for (const auto& ch : obj.children()) collectByName(*ch, name, out);
}

// Every chain of direct children matching the path's names, from the roots down.
void collectByPath(const std::vector<std::shared_ptr<GameObject>>& level, const std::vector<std::string_view>& parts,
                   std::size_t depth, std::vector<GameObject*>& out) {
    for (const auto& obj : level) {
        if (obj->isDestroyed() || obj->name() != parts[depth]) continue;
        if (depth + 1 == parts.size()) out.push_back(obj.get());
        else collectByPath(obj->children(), parts, depth + 1, out);
    }
}

}  // namespace

GameObject* ButtonLocator::find(const platform::Scene& scene, std::string_view nameOrPath) {
    std::vector<GameObject*> found;
    if (nameOrPath.find('/') != std::string_view::npos) {
        collectByPath(scene.roots(), split(nameOrPath), 0, found);
    } else {
        for (const auto& r : scene.roots()) collectByName(*r, nameOrPath, found);
    }
    if (found.empty()) return nullptr;
    // A shown button first, then any shown object, then whatever there is.
    for (GameObject* g : found)
        if (g->activeInHierarchy() && g->get<platform::Button>()) return g;
    for (GameObject* g : found)
        if (g->activeInHierarchy()) return g;
    for (GameObject* g : found)
        if (g->get<platform::Button>()) return g;
    return found.front();
}

ButtonLocator::Outcome ButtonLocator::press(const platform::Scene& scene, std::string_view nameOrPath) {
    GameObject* obj = find(scene, nameOrPath);
    if (!obj) return Outcome::Missing;
    auto* button = obj->get<platform::Button>();
    if (!button) return Outcome::NotAButton;
    if (!obj->activeInHierarchy() || !button->enabled()) return Outcome::Hidden;
    if (!isOnCanvas(*obj)) return Outcome::OffScreen;
    if (!button->interactable) return Outcome::NotInteractive;
    return button->press() ? Outcome::Pressed : Outcome::NotInteractive;
}

std::string ButtonLocator::describe(Outcome outcome, std::string_view nameOrPath) {
    std::string name(nameOrPath);
    switch (outcome) {
        case Outcome::Pressed: return "pressed " + name;
        case Outcome::Missing: return "no object named " + name;
        case Outcome::NotAButton: return name + " is not a button";
        case Outcome::Hidden: return name + " is hidden";
        case Outcome::OffScreen: return name + " is off the screen";
        case Outcome::NotInteractive: return name + " is not interactive";
    }
    return name;
}

}  // namespace cardova::app
