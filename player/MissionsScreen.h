#pragma once
#include "platform/Component.h"

namespace cardova {

// The missions screen. For now only its refresh: it creates the mission keys
// with their defaults, loads them into the record, and lights the home
// screen's mission badge when a mission is complete.
class MissionsScreen : public platform::Component {
public:
    void FillMissionData();
    int refreshCount() const { return refreshes_; }

private:
    int refreshes_ = 0;
};

}  // namespace cardova
