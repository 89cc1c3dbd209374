#pragma once
#include <string>

#include "platform/Scene.h"

namespace cardova::app {

// The visible screen as text, in drawing order: one line per shown label
// (`label "TEXT"`) and per shown button (`button NAME`, with "(not
// interactive)" when it cannot be pressed). Empty labels and placeholders of
// filled-in fields are left out, as they show nothing.
std::string dumpScreen(const platform::Scene& scene);

}  // namespace cardova::app
