// The hub's day's offers with the stand-in Java side and a video ready: free
// energy below 50, free gold below 1000 when the energy offer is refused or
// not due, none at 50 and 1000; no offer when no video is ready; and on the
// launch's first entry, with an activity running, the activity start popup
// first and the offers only once it closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activities/ActivityManager.h"
#include "Activities/ShowActivityStartPop.h"
#include "Hub/HubSettings.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/FreeCurrencyLayer.h"
#include "Items/FreeCurrencyOffer.h"
#include "Items/PropManager.h"
#include "Story/StoryManager.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"
#include "support/StageAndGuideSteps.h"
#include "support/VideoScreenFixture.h"

namespace {

// Enters a new hub scene and reads from its children which popups the entry opened. The balances,
// the offer counts and the first-entry flag are stored in UserDefault, so a test writes them
// before it calls enterHub(). offersOn() turns the free-currency popups into a list of titles, so
// one comparison checks which offers opened, how many and in what order. SetUp first brings the
// stages and guides to a fixed point, as their managers are shared between tests.
class HubOffersTest : public jvmtest::VideoScreenTest, public testsupport::StageAndGuideSteps {
protected:
    void SetUp() override {
        jvmtest::VideoScreenTest::SetUp();
        PropManager::getInstance()->loadProps();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        clear(1);
        clear(2);
        finishGuide({28, 30, 31, 32, 39, 42, 43, 44, 66});
        // Not the launch's first entry: no activity start popup ahead of the offers.
        engine::UserDefault::getInstance()->setBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, false);
    }
    void TearDown() override {
        NoviceGuideManager::getInstance()->resetForTesting();
        StoryManager::getInstance()->resetForTesting();
        jvmtest::VideoScreenTest::TearDown();
    }
    MainInterfaceScene* enterHub() {
        // Each call builds a new hub, whose entry runs in the frame stepped here. The result is
        // null if the running scene's main layer is not a MainInterfaceScene.
        director()->replaceScene(MainInterfaceScene::createScene());
        step();
        return dynamic_cast<MainInterfaceScene*>(director()->getRunningScene()->getMainLayer());
    }
    // The titles of the free-currency popups the entry of a new hub opened, in order.
    std::vector<std::string> offersOnEntry() { return offersOn(enterHub()); }
    static std::vector<std::string> offersOn(MainInterfaceScene* hub) {
        std::vector<std::string> titles;
        // This text matches no expected list, so a case that expects no offers fails on a missing
        // hub instead of passing by accident.
        if (!hub) return {"<no hub>"};
        for (engine::Node* child : hub->getChildren()) {
            auto* offer = dynamic_cast<FreeCurrencyLayer*>(child);
            auto* title = offer ? dynamic_cast<engine::ui::Text*>(offer->getRootNode()->findByName("Text_name")) : nullptr;
            // A popup without a readable title is still listed. Leaving it out would make an
            // unwanted offer look like none.
            if (offer) titles.push_back(title ? title->getString() : "<untitled>");
        }
        return titles;
    }
};

struct OfferCase {
    const char* name;
    int energy, gold;
    // True stores an energy count of 2, the value at which that offer is used up.
    bool energyRefused;
    // The expected titles in order; an empty list means that the entry must open no offer.
    std::vector<std::string> offers;
};

TEST_F(HubOffersTest, EnergyFirstThenGoldByTheBalances) {
    // 49 and 999 are the highest balances that still count as low, 50 and 1000 the lowest that do
    // not. In the first row both are low, yet only the energy title is expected: gold gets its
    // turn when energy is refused or not due.
    const OfferCase cases[] = {
        {"low energy", 49, 999, false, {"免费体力"}},
        {"low energy refused, low gold", 49, 999, true, {"免费金币"}},
        {"low energy refused, gold enough", 49, 1000, true, {}},
        {"energy enough, low gold", 50, 999, false, {"免费金币"}},
        {"both enough", 50, 1000, false, {}},
    };
    videoReady(true);
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        // All four values are written on each pass, because the store keeps those of the pass
        // before.
        settings->setIntegerForKey(KEY_ENERGY, c.energy);
        settings->setIntegerForKey(KEY_GOLD, c.gold);
        settings->setIntegerForKey(KEY_FREE_POWER_TIME, c.energyRefused ? 2 : 0);
        settings->setIntegerForKey(KEY_FREE_GOLD_TIME, 0);
        EXPECT_EQ(offersOnEntry(), c.offers);
    }
}

TEST_F(HubOffersTest, NoVideoReadyNoOffer) {
    videoReady(false);
    // Both balances are far below their limits, so only the missing video can account for the
    // empty list.
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_ENERGY, 10);
    engine::UserDefault::getInstance()->setIntegerForKey(KEY_GOLD, 10);
    EXPECT_EQ(offersOnEntry(), std::vector<std::string>{});
}

ShowActivityStartPop* startPopOn(MainInterfaceScene* hub) {
    for (engine::Node* child : hub->getChildren())
        if (auto* popup = dynamic_cast<ShowActivityStartPop*>(child)) return popup;
    return nullptr;
}

TEST_F(HubOffersTest, TheLaunchsFirstEntryShowsTheActivityPopupBeforeTheOffers) {
    videoReady(true);
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    settings->setIntegerForKey(KEY_ENERGY, 10);
    settings->setIntegerForKey(KEY_GOLD, 10);
    // Overrides the false written by SetUp. It has to be stored before enterHub(), since the entry
    // reads it.
    settings->setBoolForKey(KEY_FIRST_ENTER_MAIN_INTERFACE, true);
    ASSERT_TRUE(ActivityManager::getInstance()->isActivityTime(1)) << "the shipped activity 1 runs now";

    MainInterfaceScene* hub = enterHub();
    ASSERT_NE(hub, nullptr);
    ShowActivityStartPop* popup = startPopOn(hub);
    ASSERT_NE(popup, nullptr) << "the activity start popup on the first entry";
    EXPECT_EQ(offersOn(hub), std::vector<std::string>{}) << "no offer while the activity popup shows";
    popup->close();
    step();
    EXPECT_EQ(offersOn(hub), std::vector<std::string>{"免费体力"}) << "the day's offers once it closes";

    // The test does not touch the flag between the two entries, so the first one must have used it
    // up.
    hub = enterHub();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(startPopOn(hub), nullptr) << "once a launch";
    EXPECT_FALSE(hub->isSpeaking()) << "the greeting once a launch too";
}

}  // namespace
