// Weighted random pick: an index into a list of integer weights, each with a
// chance proportional to its weight. Used by the fortune wheel for its sectors.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

// The numbers x (1..total) that select one entry; low > high for a weight of 0.
struct WeightRegion {
    int32_t low;
    int32_t high;
};

class Weight {
public:
    Weight() = delete;

    // Index of the picked weight, or -1 for an empty list; a list that cannot
    // be drawn from (negative weight, total 0 or beyond 32 bits) logs and gives -1.
    template <typename T>
    static int32_t GetWeightIndex(const std::vector<T>& weights);

private:
    // Checks the weights, builds the regions and draws once from lrand48().
    static int32_t pick(const std::vector<int64_t>& weights);
};

template <typename T>
int32_t Weight::GetWeightIndex(const std::vector<T>& weights) {
    static_assert(std::is_integral<T>::value, "weights are whole numbers");
    return pick(std::vector<int64_t>(weights.begin(), weights.end()));
}
