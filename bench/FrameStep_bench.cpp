// One frame step of a scene: the director's step (actions, then the timers)
// and the draw walk of the whole tree. The scene holds N nodes in 20-node
// chains (so the walk is not flat) and one live timer per 10 nodes, at
// intervals of 0, 10 and 20 ms. The lean walk is the floor the step is held
// to: the same tree shape and the same timers, run by a plain loop over plain
// structs whose transforms are composed from ready local matrices; the two
// are timed in the same rounds, one after the other.
// Targets: at 2,000 nodes the step is within 1.3x the lean walk; at 20,000
// nodes it is within 11x the 2,000-node step.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "BenchMedians.h"
#include "platform/core/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// Position and z order of node i, and whether it starts a chain or has a timer.
Vec2 positionOf(int i) { return Vec2(static_cast<float>(i % 40), static_cast<float>(i / 40)); }
int zOf(int i) { return i % 7 - 3; }
bool startsChain(int i) { return i % 20 == 0; }
bool hasTimer(int i) { return i % 10 == 0; }
float intervalOf(int i) { return static_cast<float>(i % 3) * 0.01f; }

// A running scene with `nodes` nodes and their timers.
Scene* buildScene(int nodes, int* ticks) {
    Director::resetForTesting();
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    director->stepFrame(kFrame);
    Node* parent = scene;
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        n->setPosition(positionOf(i));
        (startsChain(i) ? scene : parent)->addChild(n, zOf(i));
        parent = n;
        if (hasTimer(i)) n->schedule([ticks](float) { ++*ticks; }, intervalOf(i), "t");
    }
    director->stepFrame(kFrame);
    return scene;
}

void frameStep(Scene* scene) {
    Director::getInstance()->stepFrame(kFrame);
    scene->visit(nullptr, AffineTransform::IDENTITY);
}

void BM_FrameStep(benchmark::State& state) {
    int ticks = 0;
    Scene* scene = buildScene(static_cast<int>(state.range(0)), &ticks);
    for (auto _ : state) frameStep(scene);
    benchmark::DoNotOptimize(ticks);
    Director::resetForTesting();
}
BENCHMARK(BM_FrameStep)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

struct LeanNode {
    AffineTransform local;
    int z = 0;
    std::vector<LeanNode*> children;  // in z order
};

struct LeanTimer {
    double interval;
    double elapsed = 0;
    std::function<void(float)> callback;
};

void leanWalk(const LeanNode& node, const AffineTransform& parent) {
    const AffineTransform t = parent * node.local;
    size_t i = 0;
    for (; i < node.children.size() && node.children[i]->z < 0; ++i) leanWalk(*node.children[i], t);
    benchmark::DoNotOptimize(t);  // the draw
    for (; i < node.children.size(); ++i) leanWalk(*node.children[i], t);
}

void addLeanChild(LeanNode* parent, LeanNode* child) {
    auto pos = parent->children.begin();
    while (pos != parent->children.end() && (*pos)->z <= child->z) ++pos;
    parent->children.insert(pos, child);
}

// The plain structs of the same tree and timers.
class LeanScene {
public:
    explicit LeanScene(int count) {
        LeanNode* parent = &_root;
        for (int i = 0; i < count; ++i) {
            _nodes.push_back(std::make_unique<LeanNode>());
            LeanNode* n = _nodes.back().get();
            n->local.tx = positionOf(i).x;
            n->local.ty = positionOf(i).y;
            n->z = zOf(i);
            addLeanChild(startsChain(i) ? &_root : parent, n);
            parent = n;
            if (hasTimer(i)) _timers.push_back(LeanTimer{intervalOf(i), 0, [this](float) { ++_ticks; }});
        }
    }
    void step() {
        for (LeanTimer& t : _timers) {
            t.elapsed += kFrame;
            if (t.interval <= 0) {
                t.callback(static_cast<float>(t.elapsed));
                t.elapsed = 0;
                continue;
            }
            while (t.elapsed >= t.interval) {
                t.elapsed -= t.interval;
                t.callback(static_cast<float>(t.interval));
            }
        }
        leanWalk(_root, AffineTransform::IDENTITY);
        benchmark::DoNotOptimize(_ticks);
    }

private:
    std::vector<std::unique_ptr<LeanNode>> _nodes;
    LeanNode _root;
    std::vector<LeanTimer> _timers;
    int _ticks = 0;
};

void BM_FrameStepAndLeanWalk(benchmark::State& state) {
    int ticks = 0;
    Scene* scene = buildScene(2000, &ticks);
    LeanScene lean(2000);
    benchmedians::Rounds rounds({"step", "lean"});
    for (auto _ : state) rounds.run(state, [&] { frameStep(scene); }, [&] { lean.step(); });
    rounds.publish(state, {{0, 1}});
    benchmark::DoNotOptimize(ticks);
    Director::resetForTesting();
}
BENCHMARK(BM_FrameStepAndLeanWalk)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The floor's own growth, for reading the 20,000-node figure.
void BM_LeanWalk(benchmark::State& state) {
    LeanScene lean(static_cast<int>(state.range(0)));
    for (auto _ : state) lean.step();
}
BENCHMARK(BM_LeanWalk)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmedians::Reporter medians;
    if (!benchmedians::run(argc, argv, medians)) return 1;
    const double step = medians.micros("BM_FrameStep/2000");
    const double large = medians.micros("BM_FrameStep/20000");
    const char* const rounds = "BM_FrameStepAndLeanWalk";
    std::printf("\nframe step (medians): 2,000 nodes %.1f us, 20,000 nodes %.1f us; in shared rounds: step %.1f us, "
                "lean walk %.1f us\n",
                step, large, medians.counter(rounds, "step_us"), medians.counter(rounds, "lean_us"));
    const double perLean = medians.counter(rounds, "step_per_lean");
    std::printf("  %-52s %7.2f x   target <= 1.3x: %s\n", "2,000-node step / lean walk (same rounds)", perLean,
                benchmedians::verdict(perLean > 0, perLean <= 1.3));
    benchmedians::printRatio("20,000-node step / 2,000-node step", large, step, 11.0);
    const double leanSmall = medians.micros("BM_LeanWalk/2000"), leanLarge = medians.micros("BM_LeanWalk/20000");
    if (leanSmall > 0 && leanLarge > 0) {
        std::printf("  %-52s %7.2f x   (the floor's own growth, no target)\n", "lean walk 20,000 / 2,000",
                    leanLarge / leanSmall);
        std::printf("  %-52s %7.2f x   (as the 2,000-node figure, no target)\n",
                    "20,000-node step / lean walk of 20,000", large / leanLarge);
    }
    return 0;
}
