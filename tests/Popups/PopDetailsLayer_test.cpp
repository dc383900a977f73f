// The details card on its shipped layout and the fixture's items: which two
// features it shows for a demanded feature, for items and for suits, and a
// close that runs the callback and removes the card at once.
#include "Popups/PopDetailsLayer.h"

#include <gtest/gtest.h>

#include <string>

#include "Popups/PopupTablesFixture.h"
#include "platform/core/RefVector.h"
#include "platform/ui/ImageView.h"

namespace {

// Fixture for the card, whose lookups start from the popup's own root. The cases rely on the
// shared tables for the figures of items and suits.
class PopDetailsLayerTest : public popuptest::PopupTablesTest {
protected:
    std::string pictureOf(PopDetailsLayer* popup, const char* name) const {
        auto* image = dynamic_cast<engine::ui::ImageView*>(popup->getRootNode()->findByName(name));
        // A missing or differently typed image yields text that matches no expected path, so the
        // comparison fails without a crash.
        return image ? image->getFileName() : "<none>";
    }
};

TEST_F(PopDetailsLayerTest, TheDemandedFeatureFirstOtherwiseTheTwoStrongest) {
    // Item 104101 has 1001 at 30, 1007 at 20 and 1004 at 5. Demanding 1004 puts it first with 5,
    // and the strongest of the others, 1001, second. Demanding 1001, already the strongest, does
    // not repeat it: 1007 follows. Suit 9101 ties 1001 and 1002 at 15, so the lower code wins the
    // place.
    const struct {
        const char* name;
        int itemId;
        int demanded;
        // Feature codes with their values. Code 0 stands for no feature and still has a picture,
        // 0.png, beside the value 0.
        int first, firstValue, second, secondValue;
    } cases[] = {
        {"item, no demand", 104101, 0, 1001, 30, 1007, 20},
        {"item, its strongest demanded", 104101, 1001, 1001, 30, 1007, 20},
        {"item, a weak feature demanded", 104101, 1004, 1004, 5, 1001, 30},
        {"suit, a tie keeps the lower code", 9101, 0, 1001, 15, 1002, 15},
        {"suit, a demanded feature", 9101, 1004, 1004, 7, 1001, 15},
        {"suit scoring nothing", 9102, 0, 0, 0, 0, 0},
        {"no such item", 999999, 1001, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PopDetailsLayer* popup = PopDetailsLayer::showInNode(c.itemId, c.demanded, nullptr);
        // A card is made even for an id the tables lack; it then shows zeros, and the demanded
        // code is dropped too.
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(pictureOf(popup, "feature1"), "ui_public/store/feature/" + std::to_string(c.first) + ".png");
        EXPECT_EQ(textOf(popup->getRootNode(), "AtlasLabel_1"), std::to_string(c.firstValue));
        EXPECT_EQ(pictureOf(popup, "feature2"), "ui_public/store/feature/" + std::to_string(c.second) + ".png");
        EXPECT_EQ(textOf(popup->getRootNode(), "AtlasLabel_2"), std::to_string(c.secondValue));
        popup->close();
    }
}

TEST_F(PopDetailsLayerTest, ShowsTheItemsIconBadgeAndName) {
    PopDetailsLayer* popup = PopDetailsLayer::showInNode(104101, 0, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getLocalZOrder(), PopDetailsLayer::kZOrder);
    EXPECT_EQ(pictureOf(popup, "icon"), "icon/104101.png");
    EXPECT_EQ(pictureOf(popup, "lv"), "ui_public/store/lv/lv3.png");
    EXPECT_EQ(textOf(popup->getRootNode(), "txt_name"), "花边衬衫");
}

TEST_F(PopDetailsLayerTest, CloseRunsTheCallbackThenRemovesAtOnceAndOnlyOnce) {
    int calls = 0;
    bool onSceneWhenCalled = false;
    PopDetailsLayer* popup = nullptr;
    // Assigned apart from its declaration because the callback captures the variable by reference.
    // It is read at close, when the pointer has long been set.
    popup = PopDetailsLayer::showInNode(104101, 0, [&] {
        ++calls;
        onSceneWhenCalled = popup->getParent() == scene;
    });
    // Keeps the card alive after it leaves the scene, so the calls on it after close() are valid.
    engine::RefPtr<PopDetailsLayer> held(popup);
    step();
    popup->close();
    EXPECT_EQ(calls, 1);
    // Records that the callback ran while the card was still in place, so removal comes second.
    EXPECT_TRUE(onSceneWhenCalled);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->close();
    EXPECT_EQ(calls, 1);
}

}  // namespace
