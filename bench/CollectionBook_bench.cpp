// The collection book on the shipped layouts and tables: the clothes map's
// "all" tab chosen again, which lists every item of its eight kinds (owned
// first) and fills a cell for each.
// Target: under 8 ms.
#include <benchmark/benchmark.h>

#include "BenchMedians.h"
#include "BenchScreens.h"
#include "Wardrobe/IllustrationLayer.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CheckBox.h"

using namespace engine;

static void BM_CollectionBookAllTab(benchmark::State& state) {
    benchscreens::start();
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    IllustrationLayer* book = IllustrationLayer::show(scene, ILLUSTRATION_CLOTHES, {});
    Director::getInstance()->stepFrame(1.0f / 60);
    auto* all = book ? dynamic_cast<ui::CheckBox*>(book->getRootNode()->findByName("all")) : nullptr;
    for (auto _ : state)
        if (all) book->onCheckBoxClick(all, ui::CheckBox::EventType::SELECTED);
    if (!all) state.SkipWithError("no collection book or no tab \"all\"");
    benchscreens::finish();
}
BENCHMARK(BM_CollectionBookAllTab)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "collection book",
                                              {{"BM_CollectionBookAllTab", "\"all\" tab", 8}});
}
