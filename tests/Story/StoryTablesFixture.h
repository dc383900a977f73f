// Game fixture with the small story tables of tests/fixtures/story as the
// resources: nine stages in chapters of 3, 2 and 4 (stages 2 and 7 story-only),
// their act files, appraisal and drop rows, a few clothes and the two chapter
// suits. Every manager the story reaches is rebuilt from them and from the
// fresh stored settings; nothing is worn and no pet is chosen.
#pragma once

#include <string>

#include "DressUp/RoleClothingManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Pets/PetManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"
#include "support/GameFixture.h"

namespace testsupport {

class StoryTablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("story/"));
        SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        RoleClothingManager::getInstance()->resetForTesting();
        PetManager::getInstance()->resetForTesting();
        story()->resetForTesting();
        engine::AutoreleasePool::instance().drain();
    }
    void TearDown() override {
        RoleClothingManager::getInstance()->resetForTesting();
        PetManager::getInstance()->resetForTesting();
        engine::FileUtils::getInstance()->setResourceRoot(_savedRoot);
        engine::AutoreleasePool::instance().drain();
        GameTest::TearDown();
    }

    static StoryManager* story() { return StoryManager::getInstance(); }
    static void wear(SORT kind, int propId) { RoleClothingManager::getInstance()->holdClothing(kind, propId); }
    static void store(int stageId, int grade, int score) {
        story()->updateChapterCompleteDetail(ChapterCompleteDetail::create(stageId, grade, score));
    }
    // A process restart: unflushed settings are lost and the manager reads
    // everything again.
    static void restart() {
        engine::UserDefault::destroyInstance();
        story()->resetForTesting();
        engine::AutoreleasePool::instance().drain();
    }

private:
    std::string _savedRoot;
};

}  // namespace testsupport
