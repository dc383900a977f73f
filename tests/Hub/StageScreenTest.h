// The fixture of the chapter map and stage popup tests: no story records,
// every guide step counted as finished, the item table loaded.
#pragma once

#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/SceneTestSupport.h"

namespace hubtest {

class StageScreenTest : public scenetest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->setNoviceGuideDebug();
        PropManager::getInstance()->loadProps();
    }
};

}  // namespace hubtest
