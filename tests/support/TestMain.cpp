// Test entry: runs every test with the wall clock virtual, so no test reads
// the real time by accident.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::wallclock::useVirtualClock(1767225600000LL);  // 2026-01-01 00:00:00 UTC
    engine::wallclock::setTimeZoneOffsetSeconds(0);
    return RUN_ALL_TESTS();
}
