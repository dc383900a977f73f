// Fixture for the pet popups on their shipped layouts, the shipped stage,
// guide and activity tables, and the small pet tables of tests/fixtures/petpop
// loaded into the pet manager (the shipped ones come back at the end), with
// the mission reports recorded.
//
// Fixture pets: the cat 701 (top 10, gold 500, stage 15; rows for levels 2
// and 3 only, level 2 without features), the rabbit 702 (top 5, 30
// diamonds, stage 13), the dog 703 (top 10, gold 500, stage 26, three rest lines; level 1 one
// feature, levels 2 to 10 two; level n+1 costs 5(n+1) food from level 3, so
// level 4 costs 20; level 5's fraction 0.53; travels of 60 minutes with
// recall price 12, gold 100, diamonds 10 and gold cards 2 at level 1, 125
// minutes and 5 coins at level 2) and the panda 704 (player level 5, twenty
// clothes, gold 800).
#pragma once

#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Pets/PetKeys.h"
#include "Pets/PetManager.h"
#include "Pets/PetUpgradeTravelLayer.h"
#include "Popups/PopTipLayer.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/SingleTon.h"
#include "platform/core/Clock.h"
#include "platform/core/Ref.h"
#include "platform/events/NotificationCenter.h"
#include "platform/files/FileUtils.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/InputInjector.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"
#include "support/MissionReports.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"
#include "support/TablesFromRoot.h"

namespace pettest {

class PetPopupTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        // The pets' texts are looked up in the shipped text table as they load.
        SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
        loadPets(fixturePath("petpop/"));
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        ActivityManager::getInstance()->loadActivity();
        ActivityManager::getInstance()->loadActivityReward();
        reports = std::make_unique<testsupport::MissionReports>();
        step();
    }
    void TearDown() override {
        // The popups go first: they hold rows of the tables about to be replaced.
        scene->removeAllChildren();
        step();
        reports.reset();
        loadPets(std::string(TESSO_SOURCE_DIR) + "/Resources/");
        NoviceGuideManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
        engine::NotificationCenter::resetForTesting();
    }

    static void loadPets(const std::string& root) {
        testsupport::loadTablesFrom(root, [] { PetManager::getInstance()->resetForTesting(); });
    }

    static PetManager* pets() { return PetManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void unlockAt(int pet, int level, int fed = 0) {
        settings()->setBoolForKey(petKey(KEY_UNLOCK_PET_PRE, pet), true);
        settings()->setIntegerForKey(petKey(KEY_PET_LEVEL_PRE, pet), level);
        settings()->setIntegerForKey(petKey(KEY_PET_COST_FOOD_PRE, pet), fed);
        settings()->flush();
    }
    // A travel of the pet at its level that started `ago` seconds before now.
    static void travelling(int pet, int64_t ago) {
        pets()->startTravel(pet);
        settings()->setStringForKey(petKey(KEY_PET_TRAVEL_START_TIME_PRE, pet),
                                    std::to_string(engine::wallclock::nowSeconds() - ago));
        settings()->flush();
    }

    // The popup on the scene at z 99, entered and past its "in" clip.
    PetUpgradeTravelLayer* open(int pet, bool upgrade, bool withChange = true) {
        PetUpgradeTravelLayer::ChangeCallback change;
        if (withChange) change = [this] { ++changes; };
        popup = PetUpgradeTravelLayer::showInNode(scene, 99, pet, upgrade, change,
                                                  [this](int id) { closed.push_back(id); });
        step(20);
        return popup.get();
    }
    void seconds(float s) { step(static_cast<int>(s * 60.0f + 0.5f)); }
    // Finger down on the node's centre; touchUp lifts it.
    int touchDown(const std::string& name) {
        engine::Node* node = engine::InputInjector::findTapTarget(name);
        EXPECT_NE(node, nullptr) << name;
        return node ? engine::InputInjector::touchBegan(engine::InputInjector::centreOf(node)) : -1;
    }
    void touchUp(int id, const std::string& name) {
        engine::Node* node = popup->getRootNode()->findByName(name);
        engine::InputInjector::touchEnded(id, engine::InputInjector::centreOf(node));
        step();
    }

    engine::Node* node(const std::string& name) const { return popup->getRootNode()->findByName(name); }
    engine::Node* in(const std::string& parent, const std::string& name) const {
        engine::Node* holder = node(parent);
        return holder ? holder->findByName(name) : nullptr;
    }
    static std::string textOf(engine::Node* found) {
        if (auto* text = dynamic_cast<engine::ui::Text*>(found)) return text->getString();
        if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(found)) return atlas->getString();
        return "<none>";
    }
    static std::string pictureOf(engine::Node* found) {
        if (auto* image = dynamic_cast<engine::ui::ImageView*>(found)) return image->getFileName();
        if (auto* sprite = dynamic_cast<engine::Sprite*>(found)) return sprite->getFileName();
        return "<none>";
    }
    static bool shown(engine::Node* found) { return found && found->isVisible(); }
    // The topmost child of that kind on the parent, or null.
    template <class T>
    static T* childOf(engine::Node* parent) {
        T* found = nullptr;
        for (engine::Node* child : parent->getChildren())
            if (auto* kind = dynamic_cast<T*>(child)) found = kind;
        return found;
    }
    // The confirmation popup on the scene, or null.
    PopTipLayer* question() const { return childOf<PopTipLayer>(scene); }
    std::string questionText() const {
        PopTipLayer* tip = question();
        return tip ? textOf(tip->getRootNode()->findByName("Text_1")) : "<none>";
    }
    // Presses "确定" or "取消" and lets the question's "out" clip end.
    void answer(bool confirm) {
        ASSERT_TRUE(tap(confirm ? "btn_yes" : "btn_no"));
        step(20);
    }
    // A touch at the screen's corner, outside every panel: only "bg" takes it.
    void touchBackground() {
        engine::InputInjector::tap(engine::Vec2(20, 20));
        step();
    }
    int activityCount(int type) const {
        ActivityManager* activities = ActivityManager::getInstance();
        for (Activity* row : activities->getActivity(1))
            if (row->getActivityType() == type) return activities->getActivityNum(row);
        return -1;
    }

    engine::RefPtr<PetUpgradeTravelLayer> popup;
    std::unique_ptr<testsupport::MissionReports> reports;
    int changes = 0;
    std::vector<int> closed;
};

}  // namespace pettest
