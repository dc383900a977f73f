#include "TessoFramework/Util/Weight.h"

#include <cstdint>
#include <cstdlib>

#include "platform/core/Log.h"

int32_t Weight::pick(const std::vector<int64_t>& weights) {
    if (weights.empty()) return -1;

    std::vector<WeightRegion> regions;
    regions.reserve(weights.size());
    int64_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const int64_t w = weights[i];
        // Checked before adding so every region bound, total + 1 included, fits 32 bits.
        if (w < 0 || w > INT32_MAX - 1 - total) {
            engine::log("Weight::GetWeightIndex: weight %lld at index %zu cannot be drawn from",
                        static_cast<long long>(w), i);
            return -1;
        }
        regions.push_back({static_cast<int32_t>(total + 1), static_cast<int32_t>(total + w)});
        total += w;
    }
    // A table row whose weights are all 0 has nothing to pick (and nothing to divide by).
    if (total == 0) {
        engine::log("Weight::GetWeightIndex: the %zu weights add up to 0", weights.size());
        return -1;
    }

    const int64_t x = lrand48() % total + 1;
    for (size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].low <= x && x <= regions[i].high) return static_cast<int32_t>(i);
    }
    return -1;
}
