// One frame step of a scene of 2,000 nodes with 200 live timers.
#include <benchmark/benchmark.h>

#include "platform/core/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using namespace engine;

static void BM_FrameStep(benchmark::State& state) {
    Director::resetForTesting();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->stepFrame(1.0f / 60);
    int ticks = 0;
    Node* parent = scene;
    for (int i = 0; i < 2000; ++i) {
        Node* n = Node::create();
        n->setPosition(static_cast<float>(i % 40), static_cast<float>(i / 40));
        // a tree of 20-node chains so the walk is not flat
        (i % 20 == 0 ? scene : parent)->addChild(n, i % 7);
        parent = n;
        if (i % 10 == 0) n->schedule([&ticks](float) { ++ticks; }, (i % 3) * 0.01f, "t");
    }
    for (auto _ : state) {
        director->stepFrame(1.0f / 60);
        scene->visit(nullptr, AffineTransform::IDENTITY);
    }
    benchmark::DoNotOptimize(ticks);
    Director::resetForTesting();
}
BENCHMARK(BM_FrameStep)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
