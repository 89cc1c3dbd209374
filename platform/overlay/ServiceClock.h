#pragma once
#include "platform/Component.h"

namespace platform {

// The component the local clients hang their timed calls on: on a root of its
// own that survives scene changes and is always active.
class ServiceClock : public Component {
public:
    static ServiceClock& get();
};

}  // namespace platform
