// Fixture for the welfare screens on the shipped layouts and tables: the
// reward popups' fixture with the ad-reward table read again, a seeded
// random source, and a way to make the next weighted draw land on a number.
#pragma once

#include <cstdlib>
#include <string>

#include "Popups/RewardPopupsFixture.h"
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

    // Seeds lrand48 so that its next draw x = lrand48() % total + 1 is the
    // given number, as the weighted draw computes it.
    static void seedForDraw(long total, long x) {
        for (long seed = 1; seed < 1000000; ++seed) {
            srand48(seed);
            if (lrand48() % total + 1 == x) {
                srand48(seed);
                return;
            }
        }
        ADD_FAILURE() << "no seed draws " << x << " of " << total;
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
    static bool shown(engine::Node* root, const std::string& name) {
        engine::Node* node = root ? root->findByName(name) : nullptr;
        return node && node->isVisible();
    }
    static float percent(engine::Node* root, const std::string& name) {
        auto* bar = dynamic_cast<engine::ui::LoadingBar*>(root ? root->findByName(name) : nullptr);
        return bar ? bar->getPercent() : -1.0f;
    }
};

}  // namespace testsupport
