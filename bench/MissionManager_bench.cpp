// One mission report (finishMission) over the sample mission, clothes and
// suit tables, outside any batch, so each report pays its own commit. Reports
// run inside purchases, draws and grants, so each should stay under 0.5 ms.
// One run per condition kind: a counted achievement, a daily counter, the
// player level, a suit collection (walks the suit table) and a pet level.
// Prints the median of each one's repetitions and whether it meets the target.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchMedians.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionManager.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace {

constexpr double kTargetMicros = 500.0;

void BM_FinishMission(benchmark::State& state) {
    const Condition condition = static_cast<Condition>(state.range(0));
    char pattern[] = "/tmp/tesso-bench-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    engine::UserDefault::resetForTesting(folder);
    engine::FileUtils::getInstance()->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
    PropManager::getInstance()->loadProps();
    SuitManager::getInstance()->loadSuitConfig();
    MissionManager* missions = MissionManager::getInstance();
    missions->loadMission();
    // A player some way into the game: a level, a pet, a few thousand keys.
    engine::ValueMap seed;
    for (int i = 0; i < 2000; ++i) seed["bench_key_" + std::to_string(i)] = i;
    seed["key_current_level"] = 12;
    seed["key_pet_level_pre_701"] = 3;
    engine::UserDefault::getInstance()->seedForTesting(seed);

    for (auto _ : state) missions->finishMission(condition, 1);
    engine::UserDefault::destroyInstance();
    std::filesystem::remove_all(folder);
}
// 6 a won match, 20 a match today, 1 a level, 9 a kind-3 suit, 14 the cat.
BENCHMARK(BM_FinishMission)->Arg(6)->Arg(20)->Arg(1)->Arg(9)->Arg(14)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    engine::setLogEcho(false);
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    std::printf("\nfinishMission, one report outside a batch (medians)\n");
    for (const int condition : {6, 20, 1, 9, 14}) {
        const double median = medians.micros("BM_FinishMission/" + std::to_string(condition));
        std::printf("  condition %2d: %8.1f us   target < %.0f us: %s\n", condition, median, kTargetMicros,
                    benchmedians::verdict(median > 0, median < kTargetMicros));
    }
    return 0;
}
