// The dress-up screen on the shipped layout and tables, dressing for stage 1.
// Figures: one try-on of a top (the model's seven top slots) with the clash
// check against a worn outfit and the score panel's update, on a warm texture
// cache; and an undo after 200 try-ons, which rebuilds the outfit by
// replaying 199 of them. Targets: try-on under 0.5 ms, undo under 8 ms.
#include <benchmark/benchmark.h>


#include "BenchMedians.h"
#include "BenchScreens.h"
#include "DressUp/DressUpLayer.h"
#include "DressUp/RoleClothingManager.h"
#include "platform/core/Director.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kTop = 104012;
constexpr int kOtherTop = 104005;

// The screen for stage 1 on a running scene, with a hair, bottoms and shoes
// worn so every try-on asks three worn items about clashes.
DressUpLayer* openScreen() {
    benchscreens::start();
    Scene* scene = DressUpLayer::scene(1, 0, false, false, nullptr);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame(kFrame);
    auto* screen = dynamic_cast<DressUpLayer*>(scene->getMainLayer());
    for (int id : {101001, 105001, 107025}) screen->modelDressUp(id);
    return screen;
}

}  // namespace

static void BM_DressUpTryOn(benchmark::State& state) {
    DressUpLayer* screen = openScreen();
    screen->modelDressUp(kTop);  // the top's pictures are cached from here on
    for (auto _ : state) {
        // Each pass wears the top or, worn, takes it off again.
        screen->modelDressUp(kTop);
        screen->changeStarScore();
    }
    benchscreens::finish();
}
BENCHMARK(BM_DressUpTryOn)->Unit(benchmark::kMicrosecond);

static void BM_DressUpUndoAfter200TryOns(benchmark::State& state) {
    DressUpLayer* screen = openScreen();
    for (int i = 0; i < 200; ++i) {
        const int id = i % 2 ? kOtherTop : kTop;
        screen->modelDressUp(id);
        screen->modifyDressOrder(id);
    }
    for (auto _ : state) {
        screen->revokeDress();
        state.PauseTiming();
        screen->resumeDress();
        state.ResumeTiming();
    }
    benchscreens::finish();
}
BENCHMARK(BM_DressUpUndoAfter200TryOns)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return benchmedians::runWithMillisTargets(argc, argv, "dress-up screen, stage 1",
                                              {{"BM_DressUpTryOn", "try-on of a top", 0.5},
                                               {"BM_DressUpUndoAfter200TryOns", "undo after 200 try-ons", 8}});
}
