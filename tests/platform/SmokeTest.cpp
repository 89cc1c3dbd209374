/*
 * Builds a default engine and runs one frame, passing if nothing throws.
 */
#include <gtest/gtest.h>
#include "platform/Engine.h"
TEST(Smoke, EngineRuns) { platform::Engine e; e.frame(0.016f); SUCCEED(); }
