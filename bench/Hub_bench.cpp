// The hub on the shipped layout and tables: one direct switch to a new hub,
// timed from its creation through its entry (model, head, red dots, the red
// dot's mission-centre test) to the end of its first frame, for a player past
// the hub's guide, so the entry offers the day's popups and the greeting.
// Target: under 33 ms (two frames at 60 per second).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "BenchMedians.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

void start() {
    Director::resetForTesting();
    setLogEcho(false);
    char pattern[] = "/tmp/tesso-bench-XXXXXX";
    const std::string dir = std::string(mkdtemp(pattern)) + "/";
    FileUtils::getInstance()->setWritablePath(dir);
    UserDefault::resetForTesting(dir + "settings");
    const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
    FileUtils::getInstance()->setResourceRoot(root);
    graphicsfiles::setResourceRoot(root);
    tessoFramework::Localization::getInstance()->resetForTesting();
    tessoFramework::SCREEN_SIZE = Size(640, 960);
    PropManager::getInstance()->loadProps();
    RoleClothingManager::getInstance()->resetForTesting();
    StoryManager* story = StoryManager::getInstance();
    for (int stage : {1, 2}) story->updateChapterCompleteDetail(ChapterCompleteDetail::create(stage, 1, 100));
    for (int step : {28, 30, 31, 32, 39, 42, 43, 44, 66}) NoviceGuideManager::getInstance()->setFinishGuide(step, true);
    Director::getInstance()->runWithScene(MainInterfaceScene::createScene());
    Director::getInstance()->stepFrame(kFrame);
}

void finish() {
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Director::resetForTesting();
}

}  // namespace

static void BM_HubCreateEnterFirstFrame(benchmark::State& state) {
    start();
    for (auto _ : state) {
        Director::getInstance()->replaceScene(MainInterfaceScene::createScene());
        Director::getInstance()->stepFrame(kFrame);
    }
    finish();
}
BENCHMARK(BM_HubCreateEnterFirstFrame)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    const double hub = medians.seconds("BM_HubCreateEnterFirstFrame") * 1e3;
    std::printf("\nhub, past its guide (medians)\n");
    benchmedians::printFigure("create, enter and first frame", hub, "ms", "< 33 ms", hub < 33);
    return 0;
}
