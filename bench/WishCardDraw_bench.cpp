// One ten draw on each face over a generated catalogue of 5,000 props, 100
// suits and 500 wish cards (250 single props, the parts of 50 suits): ten
// rolls, ten picks each rebuilding the face's pool, and the payment with its
// grants and reports in one commit. A draw runs between two frames of the
// card screen, so it should stay under 2 ms. Prints the median of each face
// and whether it meets the target.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionManager.h"
#include "WishCards/WishCardDraw.h"
#include "WishCards/WishCardManager.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr double kTargetMicros = 2000.0;
constexpr int kProps = 5000;
constexpr int kSuits = 100;
// Must equal the number of part columns in the suit header below, hair to coat. With 100 suits the
// parts take prop ids 100000 to 100499, all present among the 5,000 props.
constexpr int kPartsPerSuit = 5;

// Filled by BM_TenDraw and read by main once the runs are over. The key is true for the diamond
// face, so gold prints first.
std::map<bool, double> gMedians;

// The root needs its trailing slash, since paths are joined by plain concatenation. The streams
// flush and close on return, so the tables are complete before the loaders read them.
void writeTables(const std::string& root) {
    std::filesystem::create_directories(root + "config");
    std::ofstream props(root + "config/clothe.csv", std::ios::binary);
    props << "id,name,sort,rarity,suit_id\r";
    // Rows end in a bare carriage return. For i = 14 the row is 100014,0,102,3,0.
    for (int i = 0; i < kProps; ++i) props << 100000 + i << ",0," << 101 + i % 13 << "," << 1 + i % 4 << ",0\r";
    std::ofstream suits(root + "config/suit_config.csv", std::ios::binary);
    suits << "suit_id,name,hair,dress,top,bottoms,coat\r";
    for (int s = 0; s < kSuits; ++s) {
        suits << 5000 + s << ",0";
        // Suit s = 2, id 5002, gets the consecutive props 100010 to 100014.
        for (int p = 0; p < kPartsPerSuit; ++p) suits << "," << 100000 + s * kPartsPerSuit + p;
        suits << "\r";
    }
    std::ofstream cards(root + "config/wish_card_config.csv", std::ios::binary);
    cards << "id,prop_id,suit_id,kind\r";
    int id = 1;
    // Steps of 7 run from 101000 to 102743, inside the catalogue and clear of every suit part, so
    // no prop is on two cards.
    for (int i = 0; i < 250; ++i) cards << id++ << "," << 101000 + i * 7 << ",0,1\r";
    for (int s = 0; s < 50; ++s)
        for (int p = 0; p < kPartsPerSuit; ++p)
            cards << id++ << "," << 100000 + s * kPartsPerSuit + p << "," << 5000 + s << ",2\r";
}

void BM_TenDraw(benchmark::State& state) {
    const bool diamond = state.range(0) != 0;
    char pattern[] = "/tmp/tesso-bench-XXXXXX";
    const std::string folder = std::string(mkdtemp(pattern)) + "/";
    writeTables(folder + "res/");
    engine::UserDefault::resetForTesting(folder + "settings");
    engine::FileUtils::getInstance()->setResourceRoot(folder + "res/");
    PropManager::getInstance()->loadProps();
    SuitManager::getInstance()->loadSuitConfig();
    MissionManager::getInstance()->loadMission();
    ActivityManager::getInstance()->loadActivity();
    WishCardManager::getInstance()->loadWishCardConfig();
    // A fixed seed starts the drand48 family from the same state on every call, for either face.
    srand48(1);

    std::vector<double> samples;
    WishCardDraw draw(diamond);
    for (auto _ : state) {
        state.PauseTiming();
        draw.face().updateTickets(10);
        state.ResumeTiming();
        // Each draw is timed on its own because the library's figure is a mean, which a few slow
        // draws can shift more than a median.
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(draw.wishCardTen());
        const auto end = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    // Only the middle element needs its sorted place; with 4 samples that is index 2, the upper
    // middle. With no samples this does nothing and the median is 0.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    const double median = samples.empty() ? 0.0 : samples[samples.size() / 2];
    state.counters["median_us"] = median;
    // The library may call this function several times while settling the iteration count; the
    // last call's median stays.
    gMedians[diamond] = median;
    engine::UserDefault::destroyInstance();
    std::filesystem::remove_all(folder);
}
// 0 the gold face, 1 the diamond face.
BENCHMARK(BM_TenDraw)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogEcho(false);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The map is empty when a filter left out both faces, and then nothing is printed. A missed
    // target still exits 0.
    if (!gMedians.empty()) std::printf("\nwishCardTen, pool rebuilt per pick, 5,000 props, 500 cards (median)\n");
    for (const auto& [diamond, median] : gMedians)
        std::printf("  %-7s face: %8.1f us   target < %.0f us: %s\n", diamond ? "diamond" : "gold", median,
                    kTargetMicros, median < kTargetMicros ? "met" : "MISSED");
    return 0;
}
