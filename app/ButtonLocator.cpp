/*
 * Resolves a name or a slash-separated path to one object of the scene and presses its button
 * under the conditions a player would face. find gathers the matches in tree order, then picks
 * among them in passes from the most to the least reachable. press builds one VisibleScreen, lets
 * find choose by it, and asks the same one why the chosen object cannot be seen, so choice and
 * verdict agree.
 */
#include "app/ButtonLocator.h"

#include <vector>

#include "app/VisibleScreen.h"
#include "platform/ui/Button.h"

namespace cardova::app {
namespace {

using platform::GameObject;

// Empty parts are kept: "/A" gives "" and "A". The views point into the caller's text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t slash = path.find('/', start);
        // For the last part slash is npos, and the oversized count is cut by substr to the rest of
        // the text.
        parts.push_back(path.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Parents come before their children. A destroyed object drops its whole subtree, while an
// inactive one is still collected, so that press can report it as hidden.
void collectByName(const GameObject& obj, std::string_view name, std::vector<GameObject*>& out) {
    if (obj.isDestroyed()) return;
    if (obj.name() == name) out.push_back(const_cast<GameObject*>(&obj));
    for (const auto& ch : obj.children()) collectByName(*ch, name, out);
}

// Every chain of direct children matching the path's names, from the roots down.
void collectByPath(const std::vector<std::shared_ptr<GameObject>>& level, const std::vector<std::string_view>& parts,
                   std::size_t depth, std::vector<GameObject*>& out) {
    for (const auto& obj : level) {
        // parts[depth] is in range because split returns at least one part. Same-named siblings
        // are each followed: with two roots A that each hold a B, "A/B" yields both.
        if (obj->isDestroyed() || obj->name() != parts[depth]) continue;
        if (depth + 1 == parts.size()) out.push_back(obj.get());
        else collectByPath(obj->children(), parts, depth + 1, out);
    }
}

}  // namespace

GameObject* ButtonLocator::find(const platform::Scene& scene, std::string_view nameOrPath,
                                const VisibleScreen* screen) {
    std::vector<GameObject*> found;
    if (nameOrPath.find('/') != std::string_view::npos) {
        collectByPath(scene.roots(), split(nameOrPath), 0, found);
    } else {
        for (const auto& r : scene.roots()) collectByName(*r, nameOrPath, found);
    }
    if (found.empty()) return nullptr;
    // A button a player can reach first, then a shown button, then any shown object, then whatever there is.
    if (screen)
        for (GameObject* g : found)
            if (g->get<platform::Button>() && screen->unseen(*g) == Unseen::No) return g;
    for (GameObject* g : found)
        if (g->activeInHierarchy() && g->get<platform::Button>()) return g;
    for (GameObject* g : found)
        if (g->activeInHierarchy()) return g;
    for (GameObject* g : found)
        if (g->get<platform::Button>()) return g;
    return found.front();
}

ButtonLocator::Outcome ButtonLocator::press(const platform::Scene& scene, std::string_view nameOrPath,
                                            std::string* why) {
    VisibleScreen screen(scene);
    const GameObject* by = nullptr;
    Outcome outcome = [&] {
        GameObject* obj = find(scene, nameOrPath, &screen);
        if (!obj) return Outcome::Missing;
        auto* button = obj->get<platform::Button>();
        if (!button) return Outcome::NotAButton;
        // Tested before the screen is asked, so an inactive object or a disabled button counts as
        // hidden.
        if (!obj->activeInHierarchy() || !button->enabled()) return Outcome::Hidden;
        switch (screen.unseen(*obj, &by)) {
            case Unseen::No: break;
            case Unseen::Hidden: return Outcome::Hidden;
            case Unseen::ZeroSize: return Outcome::ZeroSize;
            case Unseen::OffScreen: return Outcome::OffScreen;
            case Unseen::UnderPopup: return Outcome::UnderPopup;
            case Unseen::Covered: return Outcome::Covered;
        }
        // Comes after the visibility checks: a non-interactable button below a popup is reported
        // as under the popup.
        if (!button->interactable) return Outcome::NotInteractive;
        return button->press() ? Outcome::Pressed : Outcome::NotInteractive;
    }();
    // Must follow the lambda, which fills by for the wording.
    if (why) *why = describe(outcome, nameOrPath, by);
    return outcome;
}

std::string ButtonLocator::describe(Outcome outcome, std::string_view nameOrPath, const GameObject* by) {
    std::string name(nameOrPath);
    switch (outcome) {
        case Outcome::Pressed: return "pressed " + name;
        case Outcome::Missing: return "no object named " + name;
        case Outcome::NotAButton: return name + " is not a button";
        case Outcome::Hidden: return name + " is hidden";
        case Outcome::ZeroSize: return name + " is " + describeUnseen(Unseen::ZeroSize, by);
        case Outcome::OffScreen: return name + " is off the screen";
        case Outcome::UnderPopup: return name + " is " + describeUnseen(Unseen::UnderPopup, by);
        case Outcome::Covered: return name + " is " + describeUnseen(Unseen::Covered, by);
        case Outcome::NotInteractive: return name + " is not interactive";
    }
    return name;
}

}  // namespace cardova::app
