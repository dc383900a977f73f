/*
 * Formats with integer division, so 19999 becomes "1.9w", never "2.0w".
 */
#include "Story/ResultCount.h"

#include "platform/core/Log.h"

std::string formatResultCount(int count) {
    if (count <= 10000) return std::to_string(count);
    return engine::formatString("%d.%dw", count / 10000, count % 10000 / 1000);
}
