// The dress-up screen's grid of every owned item of a kind, at 300 and 3,000
// cells of the item cell layout (a panel with a background, an icon, two
// texts and the choice marker, and a "default" clip) in 4 columns of 600
// points. Figures: the first fill (every cell loaded from its layout, the
// pictures decoded again: the texture cache is emptied before each fill), one
// frame step and draw walk with the filled grid on screen, refills that reuse
// every cell (the same key again, as after a purchase; a tab switch between two
// kept keys, whose cells go off the stage and come back) and the teardown (the
// grid removed and dropped at the end of the frame).
// Targets: at 300 cells the first fill under 4 ms and a reusing refill under
// 1 ms; 3,000 cells cost at most 12x 300 cells to fill, switch tabs and tear down.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMedians.h"
#include "Items/ItemView.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// A running scene with the fixture cells' pictures on the search paths.
Scene* startScene() {
    Director::resetForTesting();
    setLogEcho(false);
    const std::string root = std::string(TESSO_SOURCE_DIR) + "/tests/fixtures/grid/";
    FileUtils::getInstance()->setResourceRoot(root);
    FileUtils::getInstance()->setSearchPaths({});
    graphicsfiles::setResourceRoot(root);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame(kFrame);
    return scene;
}

ItemView* addGrid(Scene* scene) {
    ItemView* grid = ItemView::create(Size(600, 800), Size(120, 150), 4, "csb/item_cell.csb", "img_choose");
    grid->setPosition(320, 480);
    // The owner's fill: tags each cell (kept cheap, the grid is what is measured).
    grid->setShowItemInfo([](Node* cell, int index) { cell->setName(index % 2 ? "odd" : "even"); });
    scene->addChild(grid);
    return grid;
}

void finish() {
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Director::resetForTesting();
}

int cellsOf(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void BM_FirstFill(benchmark::State& state) {
    Scene* scene = startScene();
    for (auto _ : state) {
        state.PauseTiming();
        TextureCache::getInstance()->removeAllTextures();
        ItemView* grid = addGrid(scene);
        state.ResumeTiming();
        grid->setDatas(cellsOf(state), "clothes");
        state.PauseTiming();
        grid->removeFromParent();
        Director::getInstance()->stepFrame(kFrame);  // the pool lets the grid go
        state.ResumeTiming();
    }
    finish();
}

void BM_FrameStep(benchmark::State& state) {
    Scene* scene = startScene();
    addGrid(scene)->setDatas(cellsOf(state), "clothes");
    Director::getInstance()->stepFrame(kFrame);
    for (auto _ : state) {
        Director::getInstance()->stepFrame(kFrame);
        scene->visit(nullptr, AffineTransform::IDENTITY);
    }
    finish();
}

void BM_ReusingRefill(benchmark::State& state) {
    Scene* scene = startScene();
    ItemView* grid = addGrid(scene);
    grid->setDatas(cellsOf(state), "clothes");
    Director::getInstance()->stepFrame(kFrame);
    for (auto _ : state) {
        grid->setDatas(cellsOf(state), "clothes");
        state.PauseTiming();
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
    }
    finish();
}

void BM_TabSwitch(benchmark::State& state) {
    Scene* scene = startScene();
    ItemView* grid = addGrid(scene);
    grid->setDatas(cellsOf(state), "dresses");
    grid->setDatas(cellsOf(state), "shoes");
    Director::getInstance()->stepFrame(kFrame);
    bool dresses = true;
    for (auto _ : state) {
        grid->setDatas(cellsOf(state), dresses ? "dresses" : "shoes");
        dresses = !dresses;
        state.PauseTiming();
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
    }
    finish();
}

// Removing a filled grid (two kept keys, so half its cells are off the stage)
// and the end of that frame, where the last references go.
void BM_Teardown(benchmark::State& state) {
    Scene* scene = startScene();
    for (auto _ : state) {
        state.PauseTiming();
        ItemView* grid = addGrid(scene);
        grid->setDatas(cellsOf(state), "dresses");
        grid->setDatas(cellsOf(state), "shoes");
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
        grid->removeFromParent();
        Director::getInstance()->stepFrame(kFrame);
    }
    finish();
}

}  // namespace

BENCHMARK(BM_FirstFill)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameStep)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReusingRefill)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TabSwitch)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Teardown)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    auto us = [&](const char* name, int cells) { return medians.micros(std::string(name) + "/" + std::to_string(cells)); };
    std::printf("\nitem grid (medians, us)       300 cells   3,000 cells\n");
    for (const char* name : {"BM_FirstFill", "BM_FrameStep", "BM_ReusingRefill", "BM_TabSwitch", "BM_Teardown"})
        std::printf("  %-26s %10.1f %12.1f\n", name + 3, us(name, 300), us(name, 3000));
    const double fill = us("BM_FirstFill", 300), refill = us("BM_ReusingRefill", 300);
    std::printf("  %-52s %7.2f ms  target < 4 ms: %s\n", "first fill of 300", fill / 1e3,
                benchmedians::verdict(fill > 0, fill < 4000));
    std::printf("  %-52s %7.1f us  target < 1 ms: %s\n", "reusing refill of 300", refill,
                benchmedians::verdict(refill > 0, refill < 1000));
    benchmedians::printRatio("first fill, 3,000 / 300 cells", us("BM_FirstFill", 3000), fill, 12);
    benchmedians::printRatio("tab switch, 3,000 / 300 cells", us("BM_TabSwitch", 3000), us("BM_TabSwitch", 300), 12);
    benchmedians::printRatio("teardown, 3,000 / 300 cells", us("BM_Teardown", 3000), us("BM_Teardown", 300), 12);
    return 0;
}
