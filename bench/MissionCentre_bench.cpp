// Opening the mission centre on the shipped layouts and tables, on the daily
// tab with its gift strip, for a player some way in (a few claims, counters
// and completed achievements): the layout, the currency bar, the day's rows
// sorted and laid out, the four boxes. Its keys are asked once a mission, so
// the sort reads each mission's stored flags once. Target: under 16.7 ms (a
// frame).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMedians.h"
#include "BenchScreens.h"
#include "Missions/AchieveMissionCenter.h"
#include "Missions/MissionKeys.h"
#include "Missions/MissionManager.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

static void BM_OpenMissionCentre(benchmark::State& state) {
    benchscreens::start();
    MissionManager* missions = MissionManager::getInstance();
    missions->loadMission();
    missions->refreshMission();
    missions->finishMission(19, 2);
    missions->finishMission(3, 40);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    for (int id : {1003, 1007}) settings->setBoolForKey(missionKey(KEY_DAILY_MISSION_GET_REWARD, id), true);
    settings->flush();
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    engine::Director::getInstance()->stepFrame(kFrame);
    const auto tab = static_cast<AchieveDailyType>(state.range(0));
    for (auto _ : state) {
        AchieveMissionCenter* centre = AchieveMissionCenter::showInNode(scene, tab, nullptr);
        if (centre) centre->removeFromParent();
    }
    benchscreens::finish();
}
BENCHMARK(BM_OpenMissionCentre)->Arg(DAILY_TYPE)->Arg(ACHIEVE_TYPE)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "mission centre",
                                              {{"BM_OpenMissionCentre/1", "open on the daily tab", 16.7},
                                               {"BM_OpenMissionCentre/0", "open on the achievements tab", 16.7}});
}
