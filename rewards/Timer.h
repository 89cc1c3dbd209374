#pragma once
#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace cardova {

// The free-gift clock's memory: the moment it was last asked to save, kept in
// the store under "lastSaveDate" in the packed 64-bit date form, and the
// seconds since then.
class Timer : public platform::Component {
public:
    static platform::Ref<Timer> instance;

    std::int64_t currentDate = 0;  // local ticks of the last checkDate()
    std::string saveLocation;

    void Awake() override;
    void OnDestroy() override;

    // Stores the present local moment.
    void SaveDate();
    // Seconds from the saved moment to now. With no saved moment (a first run)
    // or one that cannot be read, no time has passed: 0.
    float checkDate();
};

}  // namespace cardova
