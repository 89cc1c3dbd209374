#pragma once
#include <string>
#include <string_view>

#include "platform/Scene.h"

namespace cardova::app {

// The visible screen as text, in drawing order: one line per shown label
// (`label "TEXT"`), per shown button (`button NAME`, with "(not interactive)"
// when it cannot be pressed) and per shown card or result badge
// (`picture NAME card:ACE:Spades`). What is shown follows VisibleScreen, the
// rule presses follow too: nothing at zero size or scale, off the canvas,
// under an opaque picture drawn later, or outside an open popup. Empty labels
// and placeholders of filled-in fields are left out, as they show nothing.
std::string dumpScreen(const platform::Scene& scene);

// A label's text in double quotes, with quotes, backslashes and control
// characters escaped (\" \\ \n \r \t \xHH), so a name cannot forge a dump line.
std::string quoteLabel(std::string_view text);

}  // namespace cardova::app
