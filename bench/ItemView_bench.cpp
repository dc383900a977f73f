// The dress-up screen's grid of every owned item of a kind: 300 cells of the
// item cell layout (a panel with a background, an icon, two texts and the
// choice marker, and a "default" clip) in 4 columns of 600 points.
// Figures: the first fill (every cell loaded from its layout), one frame
// step and draw walk with the filled grid on screen, and refills that reuse
// every cell: the same key again (a refresh after a purchase) and a tab
// switch between two kept keys (the cells go off the stage and others come
// back). Targets: first fill under 4 ms, reusing refill under 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "Items/ItemView.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kCells = 300;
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

}  // namespace

static void BM_ItemViewFirstFill(benchmark::State& state) {
    Scene* scene = startScene();
    for (auto _ : state) {
        state.PauseTiming();
        ItemView* grid = addGrid(scene);
        state.ResumeTiming();
        grid->setDatas(kCells, "clothes");
        state.PauseTiming();
        grid->removeFromParent();
        Director::getInstance()->stepFrame(kFrame);  // the pool lets the grid go
        state.ResumeTiming();
    }
    finish();
}
BENCHMARK(BM_ItemViewFirstFill)->Unit(benchmark::kMicrosecond);

static void BM_ItemViewFrameStep(benchmark::State& state) {
    Scene* scene = startScene();
    addGrid(scene)->setDatas(kCells, "clothes");
    Director::getInstance()->stepFrame(kFrame);
    for (auto _ : state) {
        Director::getInstance()->stepFrame(kFrame);
        scene->visit(nullptr, AffineTransform::IDENTITY);
    }
    finish();
}
BENCHMARK(BM_ItemViewFrameStep)->Unit(benchmark::kMicrosecond);

static void BM_ItemViewReusingRefill(benchmark::State& state) {
    Scene* scene = startScene();
    ItemView* grid = addGrid(scene);
    grid->setDatas(kCells, "clothes");
    Director::getInstance()->stepFrame(kFrame);
    for (auto _ : state) {
        grid->setDatas(kCells, "clothes");
        state.PauseTiming();
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
    }
    finish();
}
BENCHMARK(BM_ItemViewReusingRefill)->Unit(benchmark::kMicrosecond);

static void BM_ItemViewTabSwitchRefill(benchmark::State& state) {
    Scene* scene = startScene();
    ItemView* grid = addGrid(scene);
    grid->setDatas(kCells, "dresses");
    grid->setDatas(kCells, "shoes");
    Director::getInstance()->stepFrame(kFrame);
    bool dresses = true;
    for (auto _ : state) {
        grid->setDatas(kCells, dresses ? "dresses" : "shoes");
        dresses = !dresses;
        state.PauseTiming();
        Director::getInstance()->stepFrame(kFrame);
        state.ResumeTiming();
    }
    finish();
}
BENCHMARK(BM_ItemViewTabSwitchRefill)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
