#include "Items/Prop.h"

#include <gtest/gtest.h>

#include "Items/ItemTablesFixture.h"
#include "TessoFramework/CSVParse.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/files/FileUtils.h"
#include "platform/storage/UserDefault.h"

namespace {

using testsupport::ItemTablesTest;
using Strings = std::vector<std::string>;
using Ints = std::vector<int>;

class PropTest : public ItemTablesTest {
protected:
    static int clothKinds() { return engine::UserDefault::getInstance()->getIntegerForKey(KEY_CLOTH_KIND, 0); }
    static int stored(int id) { return engine::UserDefault::getInstance()->getIntegerForKey(std::to_string(id), 0); }
};

struct ListCellCase {
    int id;
    Strings assetPaths;
    std::string iconPath;
    Ints collisionIds;
    Strings chapterLimits;
};

TEST_F(PropTest, ListCellsAndPictureDefaults) {
    const ListCellCase cases[] = {
        // Empty "paths" and "icon_path" give the defaults; a one-character id cell holds no ids.
        {102024, {"102024.png"}, "dress/icon/102024.png", {}, {"1001", "1002"}},
        {104001, {"104001.png"}, "dress/icon/104001.png", {107017, 109014}, {}},
        // A trailing comma closes one more, empty piece.
        {104002, {"104002.png"}, "dress/icon/104002.png", {107017, 0}, {}},
        {107017, {"shoes/107017_a.png", "shoes/107017_b.png"}, "dress/icon/shoes_gold.png", {}, {}},
    };
    for (const ListCellCase& c : cases) {
        SCOPED_TRACE(c.id);
        Prop* p = prop(c.id);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getAssetPaths(), c.assetPaths);
        EXPECT_EQ(p->getIconPath(), c.iconPath);
        EXPECT_EQ(p->getCollisionIds(), c.collisionIds);
        EXPECT_EQ(p->getChapterLimits(), c.chapterLimits);
    }
    EXPECT_EQ(prop(102024)->getCollisionSorts(), (Ints{104, 105}));
}

TEST_F(PropTest, ScalarColumns) {
    const Prop* hair = prop(101001);
    EXPECT_EQ(hair->getSort(), SORT_HAIR);
    EXPECT_EQ(hair->getRarity(), RARITY_COMMON);
    EXPECT_EQ(hair->getGoldNeed(), 800);
    EXPECT_EQ(hair->getSuitId(), 9001);
    EXPECT_EQ(hair->getStoreChapterLimit(), 1);
    EXPECT_EQ(hair->getResolveGold(), 80);
    EXPECT_EQ(hair->getIntroductionId(), 502001);
    EXPECT_EQ(prop(102024)->getDiamondNeed(), 20);
    EXPECT_EQ(prop(102024)->getStoreChapterLimit(), -1);
    EXPECT_EQ(prop(104001)->getCoinNeed(), 15);
    EXPECT_EQ(prop(104003)->getApproachType(), 129);
    EXPECT_EQ(prop(104003)->getActivityId(), 501);
    // Sub-sort 0 takes the sort; another value stays.
    EXPECT_EQ(prop(104001)->getSubSort(), 104);
    EXPECT_EQ(prop(104002)->getSubSort(), 1041);
}

TEST_F(PropTest, NameIsTheLocalisedText) {
    SingleTon<tessoFramework::Localization>::getInstance()->resetForTesting();
    EXPECT_EQ(prop(101001)->getName(), "波点发带");
    EXPECT_EQ(prop(104002)->getName(), "none");
}

TEST_F(PropTest, FirstCopyIsCountedOnce) {
    Prop* top = prop(104002);
    EXPECT_TRUE(top->updateCounts(3));
    EXPECT_EQ(top->getCounts(), 3);
    EXPECT_EQ(clothKinds(), 1);
    EXPECT_TRUE(top->updateCounts(1));
    EXPECT_EQ(top->getCounts(), 4);
    EXPECT_EQ(stored(104002), 4);
    EXPECT_EQ(clothKinds(), 1);
    EXPECT_EQ(reportedConditions(), (Ints{12}));
    EXPECT_EQ(reports().all[0].amount, 1);
}

TEST_F(PropTest, ObtainedAgainAfterGoingBackToNoneCountsAgain) {
    Prop* top = prop(104002);
    top->updateCounts(1);
    top->updateCounts(-1);
    top->updateCounts(2);
    EXPECT_EQ(clothKinds(), 2);
    EXPECT_EQ(reportedConditions(), (Ints{12, 12}));
}

TEST_F(PropTest, NoGainIsNoFirstCopy) {
    Prop* top = prop(104002);
    EXPECT_TRUE(top->updateCounts(0));
    EXPECT_EQ(clothKinds(), 0);
    EXPECT_TRUE(reportedConditions().empty());
}

TEST_F(PropTest, RemovalBelowZeroIsRefusedAndStoresNothing) {
    Prop* top = prop(104002);
    top->updateCounts(1);
    reports().clear();
    engine::LogCapture log;
    EXPECT_FALSE(top->updateCounts(-2));
    EXPECT_EQ(top->getCounts(), 1);
    EXPECT_EQ(stored(104002), 1);
    EXPECT_TRUE(log.contains("refused"));
    // Nothing at zero copies either: no bookkeeping, no store.
    EXPECT_FALSE(prop(104006)->updateCounts(-1));
    EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("104006"));
    EXPECT_EQ(clothKinds(), 1);
    EXPECT_TRUE(reportedConditions().empty());
}

TEST_F(PropTest, CountsSurviveARestart) {
    prop(107017)->updateCounts(2);
    engine::UserDefault::destroyInstance();
    reloadTables();
    EXPECT_EQ(prop(107017)->getCounts(), 2);
    EXPECT_EQ(clothKinds(), 1);
}

TEST_F(PropTest, LastPartOfASuitReportsAfterTheCountIsStored) {
    // Suit 9001 (kind 3): hair 101001 and top 104001.
    prop(101001)->updateCounts(1);
    EXPECT_EQ(reportedConditions(), (Ints{12, 9}));
    SuitList collected;
    suits()->getSuitsCollect(collected, 3);
    EXPECT_TRUE(collected.empty());

    reports().clear();
    // The mission check that the suit report triggers sees the copy stored
    // and the suit complete.
    int storedAtReport = -1;
    size_t completeAtReport = 0;
    reports().onReport = [&](const testsupport::MissionReports::Report& report) {
        if (report.condition != 9) return;
        storedAtReport = engine::UserDefault::getInstance()->getIntegerForKey("104001", -1);
        SuitList complete;
        suits()->getSuitsCollect(complete, 3);
        completeAtReport = complete.size();
    };
    prop(104001)->updateCounts(1);
    reports().onReport = nullptr;
    EXPECT_EQ(reportedConditions(), (Ints{12, 9}));
    EXPECT_EQ(storedAtReport, 1);
    EXPECT_EQ(completeAtReport, 1u);

    // Once complete, more copies report no suit progress.
    reports().clear();
    prop(104001)->updateCounts(1);
    EXPECT_TRUE(reportedConditions().empty());
}

TEST_F(PropTest, SuitKindsWithoutMissionReportNothing) {
    prop(105001)->updateCounts(1);  // suit 9002, kind 5
    EXPECT_EQ(reportedConditions(), (Ints{12}));
}

}  // namespace

namespace {

TEST_F(PropTest, AColumnTheTableLacksReadsAsItsDefaultWithOneLogLinePerTable) {
    const std::string path = tempDir() + "no_gold.csv";
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(
        "id,sort,diamond,paths\r\n104101,104,30,\r\n104102,104,40,a.png\r\n", path));
    tessoFramework::CSVParse* table = tessoFramework::CSVParse::create(path.c_str(), false);
    ASSERT_NE(table, nullptr);
    engine::LogCapture log;
    engine::RefPtr<Prop> rows[2] = {engine::RefPtr<Prop>(new Prop()), engine::RefPtr<Prop>(new Prop())};
    for (int r = 0; r < 2; ++r) {
        rows[r]->release();
        rows[r]->initFromParser(table, r + 1);
    }
    EXPECT_EQ(rows[0]->getId(), 104101);
    EXPECT_EQ(rows[1]->getDiamondNeed(), 40);
    EXPECT_EQ(rows[1]->getGoldNeed(), 0);
    EXPECT_EQ(rows[0]->getAssetPaths(), Strings{"104101.png"});
    EXPECT_EQ(rows[1]->getAssetPaths(), Strings{"a.png"});
    EXPECT_EQ(log.count("no column \"gold\""), 1u);
    EXPECT_EQ(log.count("no column \"diamond\""), 0u);
}

}  // namespace
