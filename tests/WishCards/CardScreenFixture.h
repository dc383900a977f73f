// Fixture for the wish-card screens on the shipped layouts and tables
// (Resources/): the managers reloaded from them and the fresh settings, the
// language's search paths (so "bg/chouka.jpg" is found under "res-normal"),
// the draws seeded, the card screen's guide steps finished unless a test
// clears them, and the mission reports recorded. Tickets are set with
// setTickets; the back key goes through the keypad dispatch centre (back()).
#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionManager.h"
#include "Popups/PopPropGetLayer.h"
#include "Popups/PopSuitGetLayer.h"
#include "TessoFramework/Localization.h"
#include "WishCards/CardScene.h"
#include "WishCards/WishCardManager.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputInjector.h"
#include "support/MissionReports.h"
#include "support/ShippedScreenFixture.h"

namespace wishtest {

class CardScreenTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        tessoFramework::Localization::getInstance()->resetForTesting();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        WishCardManager::getInstance()->loadWishCardConfig();
        MissionManager::getInstance()->loadMission();
        ActivityManager::getInstance()->loadActivity();
        NoviceGuideManager::getInstance()->resetForTesting();
        for (int step : {31, 32, 33}) NoviceGuideManager::getInstance()->setFinishGuide(step, true);
        srand48(54);
        _reports = std::make_unique<testsupport::MissionReports>();
    }
    void TearDown() override {
        _reports.reset();
        scene->removeAllChildren();
        step();
        NoviceGuideManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
        engine::NotificationCenter::resetForTesting();
    }

    static void setTickets(bool diamond, int n) {
        if (diamond)
            DiamondReel::getInstance()->setDiamondReel(n);
        else
            GoldReel::getInstance()->setGoldReel(n);
    }
    // A card screen in its scene form on the running scene, entered.
    CardScene* openScreen() {
        CardScene* screen = CardScene::create();
        scene->addChild(screen);
        step();
        return screen;
    }
    // Presses a button of the screen (or of a layer on it) by name.
    static void press(CardScene* screen, const std::string& name) {
        engine::Node* node = screen->findByName(name);
        ASSERT_NE(node, nullptr) << name;
        screen->onButtonClick(node, engine::ui::Widget::TouchEventType::ENDED);
    }
    void back() {
        engine::InputInjector::backKey();
        step();
    }
    template <class T>
    static T* childOf(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* found = dynamic_cast<T*>(child)) return found;
        return nullptr;
    }
    template <class T>
    T* onScene() const {
        return childOf<T>(scene);
    }
    // The topmost obtained popup of that kind still open on the running scene.
    template <class T>
    T* openPopup() const {
        T* found = nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* popup = dynamic_cast<T*>(child); popup && !popup->isClosed()) found = popup;
        return found;
    }
    // Dismisses the obtained popups one after the other, as the player's taps
    // would, and answers the prop ids of the item popups in order.
    std::vector<int> dismissObtained() {
        std::vector<int> ids;
        for (int guard = 0; guard < 100; ++guard) {
            if (auto* item = openPopup<PopPropGetLayer>()) {
                ids.push_back(item->getPropId());
                item->close();
            } else if (auto* suit = openPopup<PopSuitGetLayer>()) {
                suit->close();
            } else {
                break;
            }
            step(40);
        }
        return ids;
    }
    testsupport::MissionReports& reports() { return *_reports; }

private:
    std::unique_ptr<testsupport::MissionReports> _reports;
};

}  // namespace wishtest
