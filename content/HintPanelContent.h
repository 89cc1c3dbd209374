#pragma once
#include "platform/Ref.h"

namespace cardova {
class HintPanel;
}

namespace cardova::content {

struct TableScreenParts;

// Adds the HINT button and its panel to the table screen.
platform::Ref<HintPanel> addHintPanel(TableScreenParts& table);

}  // namespace cardova::content
