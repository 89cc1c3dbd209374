/*
 * Keeps the scene's list of shared root objects and looks objects up by name, walking each root's
 * tree depth first in list order, so the first match wins when names repeat.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace platform {

void Scene::addRoot(std::shared_ptr<GameObject> obj) { roots_.push_back(std::move(obj)); }

std::shared_ptr<GameObject> Scene::takeRoot(const GameObject& obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &obj; });
    if (it == roots_.end()) return nullptr;
    // Copied before the erase, so the caller still holds the object once the list lets go.
    auto out = *it;
    roots_.erase(it);
    return out;
}

namespace {
// Walks owners, not the objects, so a const scene still hands out what it owns.
GameObject* findIn(const std::shared_ptr<GameObject>& obj, std::string_view name) {
    // A destroyed object is passed over, yet its children are still searched.
    if (obj->name() == name && !obj->isDestroyed()) return obj.get();
    for (const auto& ch : obj->children())
        if (GameObject* g = findIn(ch, name)) return g;
    return nullptr;
}
}  // namespace

GameObject* Scene::find(std::string_view name) const {
    for (const auto& r : roots_)
        if (GameObject* g = findIn(r, name)) return g;
    return nullptr;
}

}  // namespace platform
