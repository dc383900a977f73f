// Fixture for the item popups: the shipped layouts, stage table and guide
// table, with the small clothes, suit and text tables of tests/fixtures/popups
// loaded into the managers (the shipped ones come back at the end). Stages
// are cleared with clear(); the guide's flags with finishGuide().
//
// Items of the fixture: 104101 a top of weights grace 30, cool 20, sweet 5
// (the rest lower); 9101 a suit row whose parts score grace 15 and gorgeous
// 15 (sweet 7); 9102 a suit row scoring 0 everywhere. The ways items are
// named by their approach mask: 110000 (0), 110003 (3, store limit 5),
// 110004 (4, stages 3 and 15), 110013 (13: store, stages 3 and 15, versus),
// 110001 (1, no store limit), 110002 (2, store limit 1), 110129 and 110128,
// 110016 (16, suit 9103 designed from stage 5), 110017 (16, no suit),
// 110008, 110032, 110064, 110040 (4, stages 40 and 1); 109004 and 109014
// are the guide's item and material.
#pragma once

#include <string>

#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/SingleTon.h"
#include "platform/core/Ref.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"
#include "support/TablesFromRoot.h"

namespace popuptest {

class PopupTablesTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        loadTables(fixturePath("popups/"));
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        step();
    }
    void TearDown() override {
        // The popups go first: they hold rows of the tables about to be replaced.
        scene->removeAllChildren();
        step();
        loadTables(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        NoviceGuideManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
        engine::NotificationCenter::resetForTesting();
    }

    static void loadTables(const std::string& root) {
        testsupport::loadTablesFrom(root, [] {
            PropManager::getInstance()->loadProps();
            SuitManager::getInstance()->loadSuitConfig();
            SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
        });
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    // The text of the label of that name under root; "<none>" without one.
    static std::string textOf(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? root->findByName(name) : nullptr;
        if (auto* text = dynamic_cast<engine::ui::Text*>(node)) return text->getString();
        if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) return atlas->getString();
        return "<none>";
    }
    // Frames after the closing tap's own frame until the layouts' "out" clip
    // (frames 16 to 30, the first shown at once, the next in the tap's frame)
    // reaches its last frame and the popup goes.
    static constexpr int kOutFrames = 13;
};

}  // namespace popuptest
