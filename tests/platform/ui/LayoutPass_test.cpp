/*
 * Checks that ui::doLayout turns percentages, alignments and margins into sizes and positions.
 * Each test loads an inline tree, changes the root size or a margin, runs the pass and only then
 * reads the results, since the change is applied by the pass.
 */
#include "platform/ui/LayoutPass.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Widget.h"

using namespace engine;

class LayoutPassTest : public testsupport::UiTest {};

TEST_F(LayoutPassTest, PercentSizesAndMarginsFollowARootResize) {
    Node* root = LayoutLoader::createNodeFromText(R"({"root": {"kind": "Node", "size": [640, 960], "children": [
      {"kind": "Panel", "name": "Panel_1", "sizePercent": [100, 50], "positionPercent": [50, 50], "children": [
        {"kind": "Button", "name": "btn_close", "size": [40, 40], "anchor": [0.5, 0.5],
         "layout": {"align": "top_right", "margin": [0, 10, 20, 0]}},
        {"kind": "Panel", "name": "half", "sizePercent": [50, 50], "anchor": [0, 0],
         "layout": {"align": "bottom_left", "margin": [5, 0, 0, 7]}}
      ]},
      {"kind": "Button", "name": "btn_mid", "size": [100, 20], "layout": {"align": "center"}}
    ]}})",
                                                  "pass");
    ASSERT_NE(root, nullptr);
    // The table rows fill these members by position, so their order here must match the rows.
    struct Want {
        Size screen;
        Size panel;
        Vec2 panelAt, closeAt, halfAt, midAt;
        Size half;
    };
    // Margins run left, top, right, bottom. In the first row the panel is 640 x 480, so btn_close
    // with its centre anchor lands at x = 640 - 20 - 20 = 600 and y = 480 - 10 - 20 = 450.
    const Want wants[] = {
        {Size(640, 960), Size(640, 480), Vec2(320, 480), Vec2(600, 450), Vec2(5, 7), Vec2(320, 480), Size(320, 240)},
        {Size(720, 1280), Size(720, 640), Vec2(360, 640), Vec2(680, 610), Vec2(5, 7), Vec2(360, 640), Size(360, 320)},
    };
    // Both rows use the same tree, so the second also shows that percentages survive an earlier
    // pass.
    for (const Want& w : wants) {
        SCOPED_TRACE(w.screen.width);
        root->setContentSize(w.screen);
        ui::doLayout(root);
        Node* panel = root->findByName("Panel_1");
        EXPECT_EQ(panel->getContentSize(), w.panel);
        EXPECT_EQ(panel->getPosition(), w.panelAt);
        EXPECT_EQ(root->findByName("btn_close")->getPosition(), w.closeAt);
        EXPECT_EQ(root->findByName("half")->getPosition(), w.halfAt);
        EXPECT_EQ(root->findByName("half")->getContentSize(), w.half);
        EXPECT_EQ(root->findByName("btn_mid")->getPosition(), w.midAt);
    }
}

// With a height of 100, the lower-left anchor sits at y = 100 - 4 - 10 = 86, and after the change
// at 100 - 24 - 10 = 66.
TEST_F(LayoutPassTest, ChangedMarginsTakeEffectOnTheNextPass) {
    Node* root = LayoutLoader::createNodeFromText(R"({"root": {"kind": "Node", "size": [100, 100], "children": [
      {"kind": "Button", "name": "b", "size": [10, 10], "anchor": [0, 0],
       "layout": {"align": "top_left", "margin": [3, 4, 0, 0]}}]}})",
                                                  "margins");
    ASSERT_NE(root, nullptr);
    auto* button = dynamic_cast<ui::Widget*>(root->findByName("b"));
    ui::doLayout(root);
    EXPECT_EQ(button->getPosition(), Vec2(3, 86));
    button->getLayoutParameter()->setMargin(ui::Margin(13, 24, 0, 0));
    ui::doLayout(root);
    EXPECT_EQ(button->getPosition(), Vec2(13, 66));
}
