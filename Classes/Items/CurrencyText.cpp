/*
 * Formats amounts with integer arithmetic, so extra digits are cut off and not rounded.
 */
#include "Items/CurrencyText.h"

#include <cstdint>

#include "platform/core/Log.h"

std::string formatCompactAmount(int value) {
    if (value <= 9999) return engine::formatString("%d", value);
    // 19999 splits into 19999 / 10000 = 1 and 9999 / 1000 = 9, giving "1.9w".
    return engine::formatString("%d.%dw", value / 10000, (value % 10000) / 1000);
}

std::string formatSignedAmount(int amount) {
    // In 64 bits, so the most negative int keeps its digits.
    const int64_t magnitude = amount < 0 ? -static_cast<int64_t>(amount) : amount;
    return engine::formatString("%s%lld", amount >= 1 ? "+" : "-", static_cast<long long>(magnitude));
}
