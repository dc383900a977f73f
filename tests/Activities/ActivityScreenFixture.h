// Screen fixture for the activity screens: the shipped layouts and tables
// (activities 1 and 2 open on the fixture's clock, 2026-01-01 00:00 UTC;
// activity 3 ended in 2025), a table of five open activities and one closed
// for the tab tests, and helpers to seed counters and points, tap a named
// node or a screen corner, and read texts and the cells of an item list.
#pragma once

#include <string>

#include "Activities/ActivityManager.h"
#include "Items/ItemView.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Widget.h"
#include "support/ShippedScreenFixture.h"
#include "support/TablesFromRoot.h"

namespace testsupport {

class ActivityScreenTest : public ShippedScreenTest {
protected:
    static constexpr int64_t kActivity1End = 4102415999;

    void SetUp() override {
        ShippedScreenTest::SetUp();
        activities()->loadActivity();
        activities()->loadActivityReward();
    }
    void TearDown() override {
        ShippedScreenTest::TearDown();
        activities()->loadActivity();
    }

    // The activity rows of tests/fixtures/activity-screens: activities 1 to 5 open, 6 closed.
    void useFiveOpenActivities() {
        loadTablesFrom(fixturePath("activity-screens/"), [] { activities()->loadActivity(); });
    }

    static ActivityManager* activities() { return ActivityManager::getInstance(); }
    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
    static void seed(const std::string& key, int value) { settings()->seedForTesting({{key, engine::Value(value)}}); }
    static void setPoints(int points) { seed("key_activity_integer_1", points); }

    // Taps the centre of the named node under root and lets the frame deliver it.
    bool press(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? root->findByName(name) : nullptr;
        if (!node) return false;
        engine::InputInjector::tap(engine::InputInjector::centreOf(node));
        step();
        return true;
    }
    // Taps a corner of the screen, where a popup's "bg" shows beside its panel.
    void tapCorner() {
        engine::InputInjector::tap(engine::Vec2(20, 20));
        step();
    }
    // Cell k (from 1) of the list.
    static engine::Node* cellOf(ItemView* list, int k) {
        engine::Node* content = list ? list->getContent() : nullptr;
        return content ? content->getChildByTag(ItemView::kCellTagBase + k) : nullptr;
    }
};

}  // namespace testsupport
