// Fixture for the welfare screens on the shipped layouts and tables: the
// reward popups' fixture with the ad-reward table read again, a seeded
// random source, and lookups of the popups a screen opened on itself.
#pragma once

#include <cstdlib>
#include <string>

#include "Popups/RewardPopupsFixture.h"
#include "Welfare/SeededDraw.h"
#include "Welfare/AdsRewardDataManager.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Widget.h"

namespace testsupport {

class WelfareScreenTest : public RewardPopupScreenTest {
protected:
    void SetUp() override {
        RewardPopupScreenTest::SetUp();
        AdsRewardDataManager::getInstance()->loadTable();
        srand48(7);
    }

    // The last popup of that kind on the parent that is not closing, or null.
    template <class Popup>
    static Popup* popupIn(engine::Node* parent) {
        Popup* found = nullptr;
        for (engine::Node* child : parent->getChildren()) {
            auto* popup = dynamic_cast<Popup*>(child);
            if (popup && !popup->isClosed()) found = popup;
        }
        return found;
    }

    static engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }
};

}  // namespace testsupport
