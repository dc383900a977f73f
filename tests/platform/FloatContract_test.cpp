// The build keeps float multiply and add as two rounded steps on every target:
// fused, a * b + c of these values would keep the product's lost low bit.
#include <gtest/gtest.h>

#include <cmath>

namespace {

// Out of the optimiser's sight, so the arithmetic happens at run time.
float runtimeValue(float v) {
    volatile float held = v;
    return held;
}

TEST(FloatContract, MultiplyThenAddIsNotFused) {
    const float a = runtimeValue(1.0f + std::ldexp(1.0f, -12));
    const float b = runtimeValue(1.0f + std::ldexp(1.0f, -12));
    const float c = runtimeValue(-(1.0f + std::ldexp(1.0f, -11)));
    // a * b = 1 + 2^-11 + 2^-24 rounds to 1 + 2^-11 in single precision.
    const float sum = a * b + c;
    EXPECT_EQ(sum, 0.0f) << "fused result " << std::ldexp(1.0f, -24) << " got " << sum;
}

}  // namespace
