// Makes the next weighted draw land on a chosen number: the draw computes
// x = lrand48() % total + 1, so the seed is searched that gives x.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

namespace testsupport {

inline void seedForDraw(long total, long x) {
    for (long seed = 1; seed < 1000000; ++seed) {
        srand48(seed);
        if (lrand48() % total + 1 == x) {
            srand48(seed);
            return;
        }
    }
    ADD_FAILURE() << "no seed draws " << x << " of " << total;
}

}  // namespace testsupport
