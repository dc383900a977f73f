// The chapter map on the shipped layouts and tables: one chapter change,
// which rebuilds the background, the thirteen icon slots, the chapter
// buttons, the suit tip, the titles and the target label.
// Target: under 5 ms.
#include <benchmark/benchmark.h>

#include "BenchMedians.h"
#include "BenchScreens.h"
#include "Hub/ChapterMap.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/StoryManager.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;
}  // namespace

static void BM_ChapterMapChangeChapter(benchmark::State& state) {
    benchscreens::start();
    NoviceGuideManager::getInstance()->setNoviceGuideDebug();
    StoryManager* story = StoryManager::getInstance();
    for (int stage = 1; stage <= 20; ++stage)
        story->updateChapterCompleteDetail(ChapterCompleteDetail::create(stage, 3, 100));
    Director::getInstance()->runWithScene(ChapterMap::scene(1, 0, -1, 0, {}));
    Director::getInstance()->stepFrame(kFrame);
    auto* map = dynamic_cast<ChapterMap*>(Director::getInstance()->getRunningScene()->getMainLayer());
    int chapter = 1;
    for (auto _ : state) {
        chapter = chapter == 1 ? 2 : 1;
        if (map) map->changeChapter(chapter);
    }
    benchscreens::finish();
}
BENCHMARK(BM_ChapterMapChangeChapter)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "chapter map",
                                              {{"BM_ChapterMapChangeChapter", "chapter change", 5}});
}
