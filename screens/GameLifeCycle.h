#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// Keeps its object, and whatever hangs under it, alive across the change of
// scene; a second one (its scene loaded again) removes its own object.
class GameLifeCycle : public platform::Component {
public:
    static platform::Ref<GameLifeCycle> instance;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace cardova
