// The clothes store on the shipped layouts and stage table with a small
// clothes table of its own (ids below), stage 1 cleared (so stage 2's props
// are on sale) and, unless a test says otherwise, the store lesson and guide
// steps 33 and 34 behind the player.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DressUp/RoleClothingManager.h"
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "Wardrobe/ClothStoreLayer.h"
#include "platform/storage/UserDefault.h"
#include "support/ClothesTableResources.h"
#include "support/ShippedScreenFixture.h"
#include "support/StageAndGuideSteps.h"

namespace storetest {

// Dresses: the lesson's (gold 800, stage 2), one for diamonds (stage 1), one
// stage 4 opens (locked: no dress opens at stage 3).
constexpr int kLessonDress = 102024;
constexpr int kDiamondDress = 102030;
constexpr int kLaterDress = 102031;
// Hair: nothing later opens any.
constexpr int kDearHair = 101001;   // gold 1500, rarity 2
constexpr int kCheapHair = 101002;  // gold 100
constexpr int kPriceyHair = 101003; // gold 1,100,000,000: two pass the int range
// Ornaments on sale (stage 1 and 2), a later pair (stage 3 earrings, stage 5 necklace).
constexpr int kHeadwear = 108001, kEarrings = 109001, kNecklace = 110001, kBracelet = 111001;
constexpr int kLaterEarrings = 109002, kLaterNecklace = 110002;
constexpr int kOnlyCoat = 103001;   // the coat tab's one cell
constexpr int kLockedTop = 104001;  // the top tab has nothing on sale
constexpr int kBottoms = 105001;

inline std::string row(int id, int rarity, int approach, int gold, int diamond, int limit, const char* weights) {
    return std::to_string(id) + ",0,0," + std::to_string(id / 1000) + ",0," + std::to_string(rarity) + "," +
           std::to_string(approach) + ",0," + std::to_string(gold) + "," + std::to_string(diamond) + ",0,0," +
           std::to_string(limit) + ",0,0,,,,,," + weights + "\n";
}

class ClothStoreTest : public testsupport::ShippedScreenTest, public testsupport::StageAndGuideSteps {
protected:
    // Long enough for the order panel's "out" clip to end and the panel to close.
    static constexpr float kOutTime = 0.6f;

    void SetUp() override {
        ShippedScreenTest::SetUp();
        const char* plain = "1,1,1,1,1,1,1,1,8";
        testsupport::useClothesTable(
            tempDir(),
            row(kLessonDress, 2, 1, 800, 0, 2, "5,60,1,20,8,10,12,6,122") + row(kDiamondDress, 1, 2, 0, 30, 1, plain) +
                row(kLaterDress, 1, 1, 500, 0, 4, plain) + row(kDearHair, 2, 1, 1500, 0, 1, plain) +
                row(kCheapHair, 1, 1, 100, 0, 1, plain) + row(kPriceyHair, 1, 1, 1100000000, 0, 1, plain) +
                row(kHeadwear, 1, 1, 10, 0, 1, plain) + row(kEarrings, 1, 1, 10, 0, 1, plain) +
                row(kNecklace, 1, 1, 10, 0, 2, plain) + row(kBracelet, 1, 1, 10, 0, 1, plain) +
                row(kLaterEarrings, 1, 1, 10, 0, 3, plain) + row(kLaterNecklace, 1, 1, 10, 0, 5, plain) +
                row(kOnlyCoat, 1, 1, 10, 0, 1, plain) + row(kLockedTop, 1, 1, 10, 0, 5, plain) +
                row(kBottoms, 1, 1, 10, 0, 1, plain));
        clear(1);
        finishGuide({20, 21, 22, 23, 33, 34});
        own(kLessonDress, 1);
    }
    void TearDown() override {
        ShippedScreenTest::TearDown();
        PropManager::getInstance()->loadProps();
        engine::AutoreleasePool::instance().drain();
    }

    // Stores the owned count and reads the table again, as a new launch would.
    static void own(int id, int count) {
        engine::UserDefault::getInstance()->setIntegerForKey(std::to_string(id).c_str(), count);
        engine::UserDefault::getInstance()->flush();
        PropManager::getInstance()->loadProps();
    }
    static int owned(int id) { return PropManager::getInstance()->getPropConfig(id)->getCounts(); }
    static int gold() { return Gold::getInstance()->getGold(); }

    ClothStoreLayer* open(int propId = -1, int needCount = 0) {
        closes = 0;
        store = ClothStoreLayer::show(scene, propId, needCount, [this] {
            ++closes;
            recordEmptyAtClose = RoleClothingManager::getInstance()->getClothingPropId(SORT_DRESS) == 0;
        });
        step(2);  // entry, and the next frame's panel for a needed count
        return store;
    }

    void chooseTab(const std::string& name) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(store->getRootNode()->findByName(name));
        ASSERT_NE(box, nullptr) << name;
        store->onCheckBoxClick(box, engine::ui::CheckBox::EventType::SELECTED);
    }
    void press(const std::string& name) {
        engine::Node* node = store->getOrderGoodsNode() ? store->getOrderGoodsNode()->findByName(name) : nullptr;
        if (!node) node = store->findByName(name);
        ASSERT_NE(node, nullptr) << name;
        store->onButtonClick(node, engine::ui::Widget::TouchEventType::ENDED);
    }
    std::string panelText(const std::string& name) const { return text(store->getOrderGoodsNode(), name); }
    int curId() const { return store->getCurProp() ? store->getCurProp()->getId() : 0; }
    engine::Node* cell(int i) const { return store->getItemView()->getContent()->getChildByTag(ItemView::kCellTagBase + i); }
    std::string tabName() const { return store->getCurCheckBox() ? store->getCurCheckBox()->getName() : ""; }

    ClothStoreLayer* store = nullptr;
    int closes = 0;
    bool recordEmptyAtClose = false;
};

}  // namespace storetest
