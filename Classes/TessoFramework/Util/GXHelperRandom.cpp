// GXHelper aspect: the random numbers the screens draw. Every draw comes from
// the process-wide lrand48() generator that the launch seeds once, so a test
// seeding it with srand48() sees exact values.
#include <cmath>
#include <cstdlib>

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace {
constexpr const char* kMinAboveMax = "最小值大于最大值错误";
}

int32_t GXHelper::randomI(int32_t min, int32_t max) {
    if (max < min) {
        ENGINE_ASSERT(false, kMinAboveMax);
        return min;  // no draw, so the sequence of later draws is unchanged
    }
    // 64-bit span: randomI(INT32_MIN, INT32_MAX) spans 2^32 values.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int32_t>(min + lrand48() % span);
}

float GXHelper::randomF(float min, float max, float digits) {
    if (max < min) {
        ENGINE_ASSERT(false, kMinAboveMax);
        return min;
    }
    const float p = static_cast<float>(std::pow(10.0, static_cast<double>(digits)));
    // (max - min + 1) steps of a whole unit each, so the top is max + 1 - 10^-digits.
    const float steps = std::floor(max * p - min * p + p);
    // Too few steps (negative digits) or too many to count (huge digits, NaN)
    // cannot be drawn from.
    if (!(steps >= 1.0f) || !(steps < 9.0e18f)) {
        engine::log("GXHelper::randomF: no draw for min %g, max %g, digits %g", min, max, digits);
        return min;
    }
    const int64_t n = static_cast<int64_t>(steps);
    return (static_cast<float>(lrand48() % n) + min * p) / p;
}

bool GXHelper::percentToDo(float p) {
    return static_cast<float>(lrand48() % 100 + 1) <= p * 100.0f;
}

std::string GXHelper::randomUUID(bool lowerCase) {
    const char base = lowerCase ? 'a' : 'A';
    std::string uuid(36, '-');
    for (size_t i = 0; i < uuid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        uuid[i] = static_cast<char>(base + lrand48() % 26);
    }
    return uuid;
}
