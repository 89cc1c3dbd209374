#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

// The running scene: the root objects the engine owns.
class Scene {
public:
    using Builder = std::function<void(Scene&)>;

    const std::string& name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
    // Looks a named object up anywhere in the scene, hidden ones included.
    GameObject* find(std::string_view name) const;

private:
    friend class Engine;
    friend class GameObject;
    void addRoot(std::shared_ptr<GameObject> obj);
    std::shared_ptr<GameObject> takeRoot(const GameObject& obj);

    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace platform
