/*
 * Reads and writes integers in UserDefault, and changes a stored counter as one read, add and
 * write with the sum taken in 64 bits.
 */
#include "Items/StoredCounter.h"

#include <climits>

#include "platform/core/Log.h"
#include "platform/storage/UserDefault.h"

namespace storedcounter {

int read(const char* key, int fallback) { return engine::UserDefault::getInstance()->getIntegerForKey(key, fallback); }

void write(const char* key, int value) {
    auto* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(key, value);
    settings->flush();
}

bool fitsInt(int64_t sum, const char* what) {
    if (sum <= INT_MAX) return true;
    engine::log("%s: %lld is beyond the int range, change refused", what, static_cast<long long>(sum));
    return false;
}

void addClampedAtZero(const char* key, int fallback, int delta) {
    // Widening before the addition is what makes the range test possible: 2147483647 + 1 gives
    // 2147483648 here and is refused, where an int sum would overflow.
    const int64_t sum = static_cast<int64_t>(read(key, fallback)) + delta;
    if (!fitsInt(sum, key)) return;
    // Stored 3 with delta -5 gives -2 and is written as 0.
    write(key, sum < 0 ? 0 : static_cast<int>(sum));
}

}  // namespace storedcounter
