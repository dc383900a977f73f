// The hub on the shipped layout and tables: one direct switch to a new hub,
// timed from its creation through its entry (model, head, red dots, the red
// dot's mission-centre test) to the end of its first frame, for a player past
// the hub's guide, so the entry offers the day's popups and the greeting.
// Target: under 33 ms (two frames at 60 per second).
#include <benchmark/benchmark.h>


#include "BenchMedians.h"
#include "BenchScreens.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/StoryManager.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

void start() {
    benchscreens::start();
    StoryManager* story = StoryManager::getInstance();
    for (int stage : {1, 2}) story->updateChapterCompleteDetail(ChapterCompleteDetail::create(stage, 1, 100));
    for (int step : {28, 30, 31, 32, 39, 42, 43, 44, 66}) NoviceGuideManager::getInstance()->setFinishGuide(step, true);
    Director::getInstance()->runWithScene(MainInterfaceScene::createScene());
    Director::getInstance()->stepFrame(kFrame);
}

}  // namespace

static void BM_HubCreateEnterFirstFrame(benchmark::State& state) {
    start();
    for (auto _ : state) {
        Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
        Director::getInstance()->stepFrame(kFrame);
    }
    benchscreens::finish();
}
BENCHMARK(BM_HubCreateEnterFirstFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "hub, past its guide",
                                              {{"BM_HubCreateEnterFirstFrame", "create, enter and first frame", 33}});
}
