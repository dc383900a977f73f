// Fixture of the dress-up screen tests: the shipped layouts, pictures,
// skeletons and tables, seen through a resource root in the test's folder
// whose entries link to Resources/ so a test can put a table of its own in
// place of a shipped one (writeTable). Managers are rebuilt from the fresh
// stored settings; open() runs a new screen's scene and enters it.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "DressUp/DressUpLayer.h"
#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleManager.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "PK/PKManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Localization.h"
#include "platform/graphics/Sprite.h"
#include "platform/core/Ref.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "support/ShippedScreenFixture.h"

namespace dressupscreentest {

namespace fs = std::filesystem;

class DressUpScreenTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        const fs::path shipped = fs::path(TESSO_SOURCE_DIR) / "Resources";
        _root = tempDir() + "resources/";
        fs::create_directories(_root + "config");
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped)) {
            if (entry.path().filename() == "config") continue;
            fs::create_directory_symlink(entry.path(), _root + entry.path().filename().string());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(shipped / "config"))
            fs::create_symlink(entry.path(), _root + "config/" + entry.path().filename().string());
        engine::FileUtils::getInstance()->setResourceRoot(_root);
        engine::graphicsfiles::setResourceRoot(_root);
        engine::TextureCache::destroyInstance();
        tessoFramework::Localization::getInstance()->resetForTesting();
        speakChinese();
        reloadTables();
    }
    void TearDown() override {
        RoleClothingManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        StoryManager::getInstance()->resetForTesting();
        engine::AutoreleasePool::instance().drain();  // the tables the reloads parsed
    }

    // Puts a table of the test in place of the shipped one and reloads the managers.
    void writeTable(const std::string& name, const std::string& content) {
        const std::string path = _root + "config/" + name;
        fs::remove(path);
        std::ofstream(path) << content;
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setResourceRoot(_root);
        engine::FileUtils::getInstance()->setWritablePath(tempDir());
        tessoFramework::Localization::getInstance()->resetForTesting();
        speakChinese();
        reloadTables();
    }
    // Tests have no device to ask; the stored code is what the kind names follow.
    static void speakChinese() {
        engine::UserDefault::getInstance()->setStringForKey(tessoFramework::KEY_LANHUAGE, "zh");
    }
    static void reloadTables() {
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        StoryManager::getInstance()->resetForTesting();
        PKManager::getInstance()->loadPKConfig();
        RoleManager::getInstance()->resetForTesting();
        RoleClothingManager::getInstance()->resetForTesting();
    }

    // Runs a new dress-up scene and enters it; the entry clip has played
    // when `settle` is set.
    DressUpLayer* open(int stage, int pk, bool freeStyle, bool settle = true,
                       const DressUpLayer::ExitCallback& exit = nullptr) {
        director()->replaceScene(DressUpLayer::scene(stage, pk, freeStyle, false, exit));
        step();
        screen = dynamic_cast<DressUpLayer*>(director()->getRunningScene()->getMainLayer());
        if (screen && settle) run(1.0f);
        return screen;
    }

    static void own(int id, int count = 1) { PropManager::getInstance()->updatePropCount(id, count); }
    static int worn(SORT kind) { return RoleClothingManager::getInstance()->getClothingPropId(kind); }
    static ClothingRecord record() { return RoleClothingManager::getInstance()->getClothingData(); }
    static bool dressedKey(int id) {
        return engine::UserDefault::getInstance()->getBoolForKey(DressUpLayer::dressedKey(id), false);
    }

    engine::Node* node(const std::string& name) const { return screen->getRootNode()->findByName(name); }
    engine::ui::Button* button(const std::string& name) const {
        return dynamic_cast<engine::ui::Button*>(node(name));
    }
    // A completed tap on the named button of the layout, through the screen's handler.
    void press(const std::string& name) {
        screen->onButtonClick(button(name), engine::ui::Widget::TouchEventType::ENDED);
    }
    // Chooses a category and lets its clip finish.
    void choose(const std::string& name) {
        press(name);
        run(0.6f);
    }
    // Grid cell n (from 1), or null.
    engine::Node* cell(int n) const {
        ItemView* grid = screen->getItemGrid();
        return grid ? grid->getContent()->getChildByTag(ItemView::kCellTagBase + n) : nullptr;
    }
    bool cellShows(int n, const std::string& child) const {
        engine::Node* c = cell(n);
        engine::Node* found = c ? c->findByName(child) : nullptr;
        return found && found->isVisible();
    }
    std::vector<int> listedIds() const {
        std::vector<int> ids;
        for (Prop* prop : screen->getPropList()) ids.push_back(prop->getId());
        for (Suit* suit : screen->getSuitList()) ids.push_back(suit->getId());
        return ids;
    }

    DressUpLayer* screen = nullptr;

private:
    std::string _root;
};

}  // namespace dressupscreentest
