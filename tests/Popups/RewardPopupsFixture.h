// Fixture for the reward and obtained popups on the shipped layouts and
// tables: the item and suit tables read again with the fresh stored settings,
// no stage cleared, no guide step finished, and lookups of the popups on the
// running scene.
#pragma once

#include <string>
#include <vector>

#include "Hub/NoviceGuideManager.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Popups/PopPropGetLayer.h"
#include "Popups/PopSuitGetLayer.h"
#include "Story/StoryManager.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ImageView.h"
#include "support/ShippedScreenFixture.h"

namespace testsupport {

class RewardPopupScreenTest : public ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        reloadTables();
    }
    static void reloadTables() {
        PropManager::getInstance()->loadProps();
        SuitManager::getInstance()->loadSuitConfig();
        StoryManager::getInstance()->resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        engine::AutoreleasePool::instance().drain();
    }
    static void clearStageFour() {
        StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(4, 1, 100));
    }
    static Prop* prop(int id) { return PropManager::getInstance()->getPropConfig(id); }
    static int counts(int id) { return prop(id) ? prop(id)->getCounts() : -1; }

    // The popups of that kind on the running scene that are not closing, in
    // the order they were added.
    template <class Popup>
    std::vector<Popup*> open() const {
        std::vector<Popup*> found;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
            auto* popup = dynamic_cast<Popup*>(child);
            if (popup && !popup->isClosed()) found.push_back(popup);
        }
        return found;
    }
    template <class Popup>
    Popup* top() const {
        std::vector<Popup*> all = open<Popup>();
        return all.empty() ? nullptr : all.back();
    }

    static std::string picture(engine::Node* root, const std::string& name) {
        auto* image = dynamic_cast<engine::ui::ImageView*>(root ? root->findByName(name) : nullptr);
        return image ? image->getFileName() : "<none>";
    }
    // "suit <progress>" or "item <prop id>" for the topmost obtained popup
    // still open; "" when none is.
    std::string topObtained() const {
        if (PopSuitGetLayer* suit = top<PopSuitGetLayer>())
            return "suit " + text(suit->getRootNode()->findByName("suit_progress"), "Text_1");
        if (PopPropGetLayer* item = top<PopPropGetLayer>()) return "item " + std::to_string(item->getPropId());
        return "";
    }
    // Closes the obtained popups one after another as a player's taps would,
    // noting each (see topObtained).
    std::vector<std::string> tapThroughObtained() {
        std::vector<std::string> seen;
        for (int guard = 0; guard < 20; ++guard) {
            step();
            const std::string shown = topObtained();
            if (shown.empty()) break;
            seen.push_back(shown);
            if (PopSuitGetLayer* suit = top<PopSuitGetLayer>()) suit->close();
            else top<PopPropGetLayer>()->close();
        }
        return seen;
    }
};

// Well-known rows of the shipped clothes table.
inline constexpr int kSuitlessRarity1 = 101017;
inline constexpr int kSuitlessRarity2 = 101019;
inline constexpr int kSuitlessRarity3 = 101021;
inline constexpr int kSuitlessRarity4 = 5015;
// Two of the five parts of suit 5001.
inline constexpr int kSuitPartA = 101001;
inline constexpr int kSuitPartB = 104001;
inline constexpr int kSuitOfParts = 5001;

}  // namespace testsupport
