#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

namespace cardova {

// A test of the clock's label: lowers the whole number in scoreText by one
// every second, from one second after it first runs. Nothing depends on it.
class TestTimer : public platform::Component {
public:
    platform::Ref<platform::Text> scoreText;

    void Start() override;

private:
    void lower();
};

}  // namespace cardova
