// Game fixture with the small item, suit, recipe and activity tables of
// tests/fixtures/items as the resources: every manager is reloaded from them
// (and from the fresh stored settings), the mission table is empty, and the
// mission reports of each test are recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Missions/MissionManager.h"
#include "platform/core/Ref.h"
#include "platform/files/FileUtils.h"
#include "support/GameFixture.h"
#include "support/MissionReports.h"

namespace testsupport {

class ItemTablesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        _savedRoot = engine::FileUtils::getInstance()->getResourceRoot();
        engine::FileUtils::getInstance()->setResourceRoot(fixturePath("items/"));
        reloadTables();
        _reports = std::make_unique<MissionReports>();
    }
    void TearDown() override {
        _reports.reset();
        engine::FileUtils::getInstance()->setResourceRoot(_savedRoot);
        engine::AutoreleasePool::instance().drain();
        GameTest::TearDown();
    }
    static void reloadTables() {
        ActivityManager::getInstance()->loadActivity();
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        SuitManager::getInstance()->loadMakeSuitConfig();
        MissionManager::getInstance()->loadMission();
        engine::AutoreleasePool::instance().drain();
    }
    static PropManager* props() { return PropManager::getInstance(); }
    static SuitManager* suits() { return SuitManager::getInstance(); }
    static MissionManager* missions() { return MissionManager::getInstance(); }
    static Prop* prop(int id) { return props()->getPropConfig(id); }
    static DecorationProp* decoration(int id) { return props()->getDecorationProp(id); }

    MissionReports& reports() { return *_reports; }
    // Conditions reported since the last clear, in order.
    std::vector<int> reportedConditions() const { return _reports->conditions(); }
    template <class List>
    static std::vector<int> ids(const List& list) {
        std::vector<int> out;
        for (auto* item : list) out.push_back(item->getId());
        return out;
    }

private:
    std::string _savedRoot;
    std::unique_ptr<MissionReports> _reports;
};

}  // namespace testsupport
