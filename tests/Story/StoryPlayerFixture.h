// Scene-test fixture for the story player: the shipped layouts and texts,
// with the stage table and act files of tests/fixtures/storyplayer put in
// front (stage 1 a dressing stage whose acts open with the lines 1001, 2002,
// 3011 and, for the part after the appraisal, 4001; stage 2 a dressing stage
// of one line with no part after the appraisal; stage 3 story-only; stage 4
// story-only with shipped texts: a choice by the protagonist (4200111), a
// speech by character 2 on the right (4200121), then narration (4200101)).
// Helpers play frames, tap the stage and open a stage's scene.
#pragma once

#include <string>

#include "Story/StoryDirector.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/SceneTestSupport.h"
#include "platform/input/InputInjector.h"

namespace testsupport {

class StoryPlayerTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        useTables(true);
    }
    void TearDown() override {
        if (engine::Scene* running = director()->getRunningScene()) running->removeAllChildren();
        step();
        useTables(false);
        SceneTest::TearDown();
    }
    // The fixture's stage table in front of the shipped resources, or the shipped ones alone.
    static void useTables(bool fixture) {
        engine::FileUtils* files = engine::FileUtils::getInstance();
        if (fixture) {
            files->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/");
            files->setSearchPaths({"tests/fixtures/storyplayer/", "Resources/"});
        } else {
            files->setResourceRoot(std::string(TESSO_SOURCE_DIR) + "/Resources/");
            files->setSearchPaths({});
        }
        StoryManager::getInstance()->resetForTesting();
    }
    static SubLevelCfg* stage(int id) { return StoryManager::getInstance()->getSublevelCfgById(id); }

    void play(float seconds) { step(static_cast<int>(seconds * 60 + 0.5f)); }
    // Runs the stage's scene as the only scene (no transition: the story starts at once).
    StoryDirector* open(int stageId, int synopsisType, bool pushed = false) {
        engine::Scene* scene = StoryProcessScene::scene(stage(stageId), synopsisType, pushed);
        if (director()->getRunningScene()) director()->replaceScene(scene);
        else director()->runWithScene(scene);
        step();
        return storyOn(scene);
    }
    static StoryDirector* storyOn(engine::Scene* scene) {
        auto* screen = scene ? dynamic_cast<StoryProcessScene*>(scene->getMainLayer()) : nullptr;
        return screen ? screen->getStoryDirector() : nullptr;
    }
    bool tapStage() {
        const bool found = engine::InputInjector::tapNode(StoryDirector::kStageName);
        step();
        return found;
    }
    std::string runningName() { return scenetest::runnerName(director()->getRunningScene()); }
    // The conversation id of the line playing; 0 for none.
    static int lineOnStage(StoryDirector* story) {
        StoryAct* act = story->getCurrentAct();
        if (!act || !act->getCurrentBehavior()) return 0;
        return act->getCurrentBehavior()->getConfig()->getSpeakConversitionId();
    }
};

}  // namespace testsupport
