#pragma once
#include <string>

#include "platform/Scene.h"

namespace cardova::app {

// The visible screen as text, in drawing order: one line per shown label
// (`label "TEXT"`), per shown button (`button NAME`, with "(not interactive)"
// when it cannot be pressed) and per shown card or result badge
// (`picture NAME card:ACE:Spades`). Empty labels and placeholders of filled-in
// fields are left out, as they show nothing, and so is what lies wholly off
// the canvas (buttons slid out of view) or under a later opaque picture that
// covers it (the home screen under the table's felt).
std::string dumpScreen(const platform::Scene& scene);

}  // namespace cardova::app
