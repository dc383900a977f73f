// Fixture for the wish-card draws: the small clothes, suit, text and
// wish-card tables of tests/fixtures/wish copied into a resource root of the
// test's own, so a test can replace the wish-card table (writeWishTable) and
// reload. Mission reports are recorded.
//
// The fixture's pools: gold face 1001 and 1002 (twice) of rarity 1, 1003
// (twice) of 2, 1004 of 3, 1005 (twice, the later row of card 9) of 4, 1006
// of rarity 5 in no list, 9999 unknown; diamond face the suits 801 "花园"
// (2001 r2, 2002 r3, 2003 r4), 802 "星河" (2003, 2004 r2, 2006 r5) and 803
// "花园" again (2005 r3), 999 unknown.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionManager.h"
#include "TessoFramework/Localization.h"
#include "WishCards/WishCardManager.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"
#include "support/MissionReports.h"

namespace wishtest {

class WishTablesTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        _root = tempDir() + "res/";
        std::filesystem::create_directories(_root + "config");
        for (const auto& entry : std::filesystem::directory_iterator(fixturePath("wish/config")))
            std::filesystem::copy_file(entry.path(), _root + "config/" + entry.path().filename().string());
        engine::FileUtils::getInstance()->setResourceRoot(_root);
        reloadTables();
        _reports = std::make_unique<testsupport::MissionReports>();
    }
    void TearDown() override {
        _reports.reset();
        engine::FileUtils::getInstance()->setResourceRoot(_savedRoot);
        reloadTables();
        GameTest::TearDown();
    }

    // Replaces the wish-card table (header added, rows ended with CR) and reloads it.
    void writeWishTable(const std::vector<std::string>& rows) {
        std::ofstream out(_root + "config/wish_card_config.csv", std::ios::binary);
        out << "id,prop_id,suit_id,kind\r";
        for (const std::string& row : rows) out << row << "\r";
        out.close();
        WishCardManager::getInstance()->loadWishCardConfig();
    }
    static void reloadTables() {
        tessoFramework::Localization::getInstance()->resetForTesting();
        ActivityManager::getInstance()->loadActivity();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        MissionManager::getInstance()->loadMission();
        WishCardManager::getInstance()->loadWishCardConfig();
        engine::AutoreleasePool::instance().drain();
    }
    static Prop* prop(int id) { return PropManager::getInstance()->getPropConfig(id); }
    template <class List>
    static std::vector<int> ids(const List& list) {
        std::vector<int> out;
        for (auto* item : list) out.push_back(item->getId());
        return out;
    }
    testsupport::MissionReports& reports() { return *_reports; }

private:
    std::string _savedRoot;
    std::string _root;
    std::unique_ptr<testsupport::MissionReports> _reports;
};

}  // namespace wishtest
