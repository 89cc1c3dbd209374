#include "table/ResultHold.h"

namespace cardova {
namespace {
// The game runs on one main thread.
int& holds() {
    static int count = 0;
    return count;
}
}  // namespace

ResultHold::ResultHold() { ++holds(); }

void ResultHold::release() {
    if (!held_) return;
    held_ = false;
    --holds();
}

bool ResultHold::held() { return holds() > 0; }

}  // namespace cardova
