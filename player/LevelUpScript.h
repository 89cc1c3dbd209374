#pragma once
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace cardova {

// The level-up popup. For now: opening it performs the level-up (level + 1,
// experience back to 0, both stored) and shows the popup; the reward and its
// animations come with the screen itself.
class LevelUpScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> tweenParent;

    void OpenScreen();
    int openCount() const { return opens_; }

private:
    int opens_ = 0;
};

}  // namespace cardova
