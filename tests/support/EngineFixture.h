// Test fixture that gives every test a fresh director on the virtual clock,
// and a node double that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Director.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace testsupport {

constexpr float kFrame = 1.0f / 60.0f;

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Director::resetForTesting(); }
    void TearDown() override { engine::Director::resetForTesting(); }
    engine::Director* director() { return engine::Director::getInstance(); }
    // Lifecycle journal of the recording doubles; outlives the teardown reset.
    std::vector<std::string> journal;
    void step(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i) director()->stepFrame(dt);
    }
    // Runs a fresh scene and steps once so it is entered.
    engine::Scene* runScene() {
        engine::Scene* scene = engine::Scene::create();
        director()->runWithScene(scene);
        step();
        return scene;
    }
    // A fresh node on the running scene (run first when there is none).
    engine::Node* stageNode() {
        engine::Scene* scene = director()->getRunningScene() ? director()->getRunningScene() : runScene();
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
};

// Appends "<name>:<event>" to a shared journal for each lifecycle call of a
// node or scene (Base).
template <class Base>
class Recording : public Base {
public:
    static Recording* create(const std::string& name, std::vector<std::string>* journal);
    ~Recording() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    void note(const char* event) { if (_journal) _journal->push_back(this->getName() + ":" + event); }
    std::vector<std::string>* _journal = nullptr;
};

// Defined in EngineFixture.cpp for these two.
extern template class Recording<engine::Node>;
extern template class Recording<engine::Scene>;
using RecordingNode = Recording<engine::Node>;
using RecordingScene = Recording<engine::Scene>;

}  // namespace testsupport
