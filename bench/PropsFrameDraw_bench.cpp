// One frame's drawing of the props screen: a grid of 300 cells of the sample
// cell layout ("csb/item_icon.csb": a panel, an icon, the item's name and its
// owned count) captured at 640x1136, so the cost of drawing texts is known.
// Figures: the capture with glyphs from the fallback font (cache warm, as on
// every frame after the first), the first capture after the glyph cache was
// emptied, and the same capture with no font at all (texts as blocks), whose
// difference to the first is the cost of glyphs. Drawing runs only when a
// capture asks for it, never on the frame path.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchMedians.h"
#include "Items/ItemView.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/ScreenCapture.h"
#include "platform/graphics/TextureCache.h"
#include "platform/labels/FontLibrary.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {

constexpr int kCells = 300;
constexpr float kFrame = 1.0f / 60;
const char* const kNames[] = {"奶油礼服", "玫瑰纱裙", "星空纱裙", "海盐吊带裙", "琉璃背带裙", "薄荷纱裙"};

Scene* startScene() {
    Director::resetForTesting();
    setLogEcho(false);
    const std::string root = std::string(TESSO_SOURCE_DIR) + "/Resources/";
    FileUtils::getInstance()->setResourceRoot(root);
    FileUtils::getInstance()->setSearchPaths({});
    graphicsfiles::setResourceRoot(root);
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    ItemView* grid = ItemView::create(Size(600, 720), Size(130, 160), 4, "csb/item_icon.csb", "img_choose");
    grid->setPosition(320, 568);
    grid->setShowItemInfo([](Node* cell, int index) {
        GXHelper* helper = GXHelper::getInstance();
        if (auto* name = helper->findViewByName<ui::Text>(cell, "txt_name", nullptr))
            name->setString(kNames[index % 6]);
        if (auto* count = helper->findViewByName<ui::Text>(cell, "txt_count", nullptr))
            count->setString(std::to_string(index % 17));
        if (auto* icon = helper->findViewByName<ui::ImageView>(cell, "icon", nullptr))
            icon->loadTexture(formatString("dress/icon/1020%02d.png", index % 18 + 1));
    });
    scene->addChild(grid);
    grid->setDatas(kCells, "dresses");
    Director::getInstance()->stepFrame(kFrame);
    return scene;
}

void capture(Scene* scene) {
    Image* image = captureScene(scene);
    benchmark::DoNotOptimize(image->getData());
    Director::getInstance()->stepFrame(kFrame);  // lets the picture go
}

void finish() {
    FontLibrary::destroyInstance();
    TextureCache::destroyInstance();
    FileUtils::destroyInstance();
    Director::resetForTesting();
}

}  // namespace

static void BM_PropsFrameWithGlyphs(benchmark::State& state) {
    Scene* scene = startScene();
    capture(scene);
    for (auto _ : state) capture(scene);
    finish();
}
BENCHMARK(BM_PropsFrameWithGlyphs)->Unit(benchmark::kMillisecond);

static void BM_PropsFrameFirstGlyphs(benchmark::State& state) {
    Scene* scene = startScene();
    capture(scene);
    for (auto _ : state) {
        state.PauseTiming();
        FontLibrary::destroyInstance();  // a cold glyph cache
        state.ResumeTiming();
        capture(scene);
    }
    finish();
}
BENCHMARK(BM_PropsFrameFirstGlyphs)->Unit(benchmark::kMillisecond);

static void BM_PropsFrameTextsAsBlocks(benchmark::State& state) {
    Scene* scene = startScene();
    FontLibrary::getInstance()->setFallbackCandidates({});
    capture(scene);
    for (auto _ : state) capture(scene);
    finish();
}
BENCHMARK(BM_PropsFrameTextsAsBlocks)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    std::printf("\nprops screen, one captured frame of 300 cells at 640x1136 (medians)\n");
    const double warm = medians.seconds("BM_PropsFrameWithGlyphs") * 1e3;
    const double first = medians.seconds("BM_PropsFrameFirstGlyphs") * 1e3;
    const double blocks = medians.seconds("BM_PropsFrameTextsAsBlocks") * 1e3;
    std::printf("  %-40s %7.2f ms\n", "glyphs, cache warm", warm);
    std::printf("  %-40s %7.2f ms\n", "glyphs, first after emptying the cache", first);
    std::printf("  %-40s %7.2f ms\n", "texts as blocks (no font)", blocks);
    if (warm > 0 && blocks > 0) std::printf("  %-40s %7.2f ms\n", "cost of the glyphs (warm - blocks)", warm - blocks);
    return 0;
}
