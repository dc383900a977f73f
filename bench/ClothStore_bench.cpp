// The clothes store on the shipped layouts and tables, for a player past the
// guide with stages 1 to 25 cleared (stage 27 adds a dress and a bracelet, so
// both tabs timed have sale and locked cells): one tab switch, alternating
// "dress" and "ornament" (the largest tab, four kinds): the stock gathered,
// the grid refilled, the chosen cell's details shown and the try-on model
// re-dressed and zoomed. A frame passes between switches, outside the timing.
// Target: under 8 ms.
#include <benchmark/benchmark.h>

#include "BenchMedians.h"
#include "BenchScreens.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Story/ChapterCompleteDetail.h"
#include "Story/StoryManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/CheckBox.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kLastClearedStage = 25;
}  // namespace

static void BM_ClothStoreTabSwitch(benchmark::State& state) {
    benchscreens::start();
    NoviceGuideManager::getInstance()->setNoviceGuideDebug();
    StoryManager* story = StoryManager::getInstance();
    for (int stage = 1; stage <= kLastClearedStage; ++stage)
        story->updateChapterCompleteDetail(ChapterCompleteDetail::create(stage, 3, 100));
    // Owning the lesson's dress skips the store lesson.
    UserDefault::getInstance()->setIntegerForKey("102024", 1);
    UserDefault::getInstance()->flush();
    PropManager::getInstance()->loadProps();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    ClothStoreLayer* store = ClothStoreLayer::show(scene, -1, 0, {});
    Director::getInstance()->stepFrame(kFrame);
    Node* root = store ? store->getRootNode() : nullptr;
    auto* dress = root ? dynamic_cast<ui::CheckBox*>(root->findByName("dress")) : nullptr;
    auto* ornament = root ? dynamic_cast<ui::CheckBox*>(root->findByName("ornament")) : nullptr;
    if (!dress || !ornament) {
        state.SkipWithError("no store or no tabs \"dress\" and \"ornament\"");
        benchscreens::finish();
        return;
    }
    bool onDress = true;
    for (auto _ : state) {
        onDress = !onDress;
        ui::CheckBox* tab = onDress ? dress : ornament;
        store->onCheckBoxClick(tab, ui::CheckBox::EventType::SELECTED);
        state.PauseTiming();
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
    }
    benchscreens::finish();
}
BENCHMARK(BM_ClothStoreTabSwitch)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "clothes store",
                                              {{"BM_ClothStoreTabSwitch", "tab switch (grid refill, re-dress)", 8}});
}
