// Every picture the shipped tables lead a screen to is found under Resources/
// by the game's own search paths: each clothes row's icon and each suit row's
// (the grids, the reward and obtained popups), each suit's half-length picture (the
// suit-obtained popup) and kind picture (the collection book), the design
// centre's pictures of each designed suit and its designable parts, and each
// prop the reward, welfare, activity and wish-card rows hand out has a clothes
// row, so the popup that shows it has an icon to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Welfare/DailyManager.h"
#include "Welfare/SevenDayBonusLayer.h"
#include "WishCards/WishCardManager.h"
#include "platform/core/Log.h"
#include "platform/graphics/GraphicsFiles.h"
#include "platform/graphics/TextureCache.h"
#include "support/GameFixture.h"
#include "support/ShippedResources.h"

namespace {

// The sign-in table's days.
constexpr int kSignInDays = 31;

class ShippedPicturesTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        testsupport::useShippedResources();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        WishCardManager::getInstance()->loadWishCardConfig();
        DailyManager::getInstance()->loadDaily();
        ActivityManager::getInstance()->loadActivity();
        ActivityManager::getInstance()->loadActivityReward();
    }
    void TearDown() override {
        engine::AutoreleasePool::instance().drain();
        engine::TextureCache::destroyInstance();
        GameTest::TearDown();
    }
    // The texture cache's own lookup: an empty answer is its "cannot find picture".
    static bool found(const std::string& path) { return !engine::graphicsfiles::fullPathFor(path).empty(); }
};

TEST_F(ShippedPicturesTest, EveryClothesAndSuitRowHasItsIcon) {
    PropList all, suitRows;
    PropManager::getInstance()->getAllProps(all);
    ASSERT_GE(all.size(), 150u);
    PropManager::getInstance()->getProps(suitRows, SORT_SUIT);
    ASSERT_FALSE(suitRows.empty());
    for (Prop* row : suitRows) all.pushBack(row);
    for (const Prop* prop : all) EXPECT_TRUE(found(prop->getIconPath())) << prop->getId() << ": " << prop->getIconPath();
}

TEST_F(ShippedPicturesTest, EverySuitHasItsHalfAndKindPicturesAndADesignedSuitItsDesignPictures) {
    SuitList suits;
    SuitManager::getInstance()->getSuits(suits);
    ASSERT_GE(suits.size(), 18u);
    PropManager* props = PropManager::getInstance();
    for (Suit* suit : suits) {
        SCOPED_TRACE(suit->getId());
        EXPECT_TRUE(found(suit->getSuitHalfRes())) << suit->getSuitHalfRes();
        EXPECT_TRUE(found(suit->getSuitKindRes())) << suit->getSuitKindRes();
        if (suit->getSuitGet() != SUIT_GET_DESIGN) continue;
        // The design centre's cell and the design popup's part pictures, named by id mod 201000.
        const int number = suit->getId() % 201000;
        const std::string cell = engine::formatString("suit/publicize/design/%d.png", number);
        EXPECT_TRUE(found(cell)) << cell;
        for (const auto& part : suit->getSuitPartsMap()) {
            const Prop* item = props->getPropConfig(part.first);
            ASSERT_NE(item, nullptr) << part.first;
            const char* kind = PropManager::getPropNameBySort(item->getSort());
            ASSERT_NE(kind, nullptr) << part.first;
            const std::string picture = engine::formatString("res-normal/suit/publicize/design/%d/%s.png", number, kind);
            EXPECT_TRUE(found(picture)) << picture;
        }
    }
}

TEST_F(ShippedPicturesTest, EveryPropTheRewardTablesHandOutHasARowWithItsIcon) {
    struct Source {
        const char* name;
        std::vector<int> ids;
    };
    std::vector<Source> sources = {{"sign-in", {}}, {"seven-day bonus", {}}, {"activity rewards", {}},
                                   {"wish cards", WishCardManager::getInstance()->getAllPropsId()}};
    for (int day = 1; day <= kSignInDays; ++day) {
        const Daily* row = DailyManager::getInstance()->getDailyData(day);
        ASSERT_NE(row, nullptr) << day;
        for (int id : row->getPropId()) sources[0].ids.push_back(id);
    }
    for (int day = 1; day <= SevenDayBonusLayer::kDays; ++day) sources[1].ids.push_back(SevenDayBonusLayer::propOfDay(day));
    for (const Activity* activity : ActivityManager::getInstance()->getActivityKinds())
        for (const ActivityReward* reward : ActivityManager::getInstance()->getActivityRewad(activity->getActivityId()))
            sources[2].ids.push_back(reward->getConvertPropId());
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        EXPECT_FALSE(source.ids.empty());
        for (int id : source.ids) {
            const Prop* prop = PropManager::getInstance()->getPropConfig(id);
            ASSERT_NE(prop, nullptr) << id;
            EXPECT_TRUE(found(prop->getIconPath())) << id << ": " << prop->getIconPath();
        }
    }
}

}  // namespace
