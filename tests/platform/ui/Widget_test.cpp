/*
 * Drives buttons, check boxes, sliders, panels and texts the way a player would, by injecting
 * touches at world positions and recording what the listeners hear. Most touch tests load the same
 * nested layout, whose button is centred at (250, 250), so a tap there has to pass through three
 * panels. Other tests render a widget into a small image and compare single pixels, or read its
 * state directly. A widget needs to be on the running scene before an injected touch can reach it.
 */
#include "platform/ui/Widget.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "UiTestSupport.h"
#include "platform/graphics/LayerColor.h"
#include "platform/input/InputInjector.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/LayoutPass.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace engine;
using testsupport::pixelUp;
using Phase = ui::Widget::TouchEventType;

namespace {

// Three panels, each inside the last, the innermost holding "btn_yes".
const char* kNested = R"({"root": {"kind": "Node", "name": "root", "size": [640, 960], "children": [
  {"kind": "Panel", "name": "Panel_1", "sizePercent": [100, 100], "anchor": [0, 0], "children": [
    {"kind": "Panel", "name": "Panel_2", "size": [400, 400], "anchor": [0, 0], "position": [100, 100], "children": [
      {"kind": "Panel", "name": "Panel_3", "size": [200, 200], "anchor": [0, 0], "position": [50, 50], "children": [
        {"kind": "Button", "name": "btn_yes", "size": [80, 40], "position": [100, 100], "title": "好的"}
      ]}
    ]}
  ]}
]}})";

// Collects touch phases from one or more widgets in the order they arrive. The callback keeps a
// pointer to this recorder, so the recorder must stay in place and outlive every touch that can
// still reach the widget.
struct Recorder {
    std::vector<std::pair<std::string, Phase>> calls;
    ui::Widget::TouchCallback callback(const std::string& who) {
        return [this, who](Ref*, Phase phase) { calls.emplace_back(who, phase); };
    }
};

}  // namespace

class WidgetTest : public testsupport::UiTest {};

TEST_F(WidgetTest, ButtonThreePanelsDeepReactsToATap) {
    Node* root = show(kNested);
    ASSERT_NE(root, nullptr);
    // The pass gives Panel_1 its size, which the layout states only as a percentage of the root.
    ui::doLayout(root);
    auto* button = find<ui::Button>(root, "btn_yes");
    ASSERT_NE(button, nullptr);
    Recorder rec;
    button->addTouchEventListener(rec.callback("yes"));
    // World centre: 100 + 50 + 100 = 250 on both axes.
    EXPECT_EQ(InputInjector::centreOf(button), Vec2(250, 250));
    ASSERT_TRUE(InputInjector::tapNode("btn_yes"));
    const std::vector<std::pair<std::string, Phase>> want = {{"yes", Phase::BEGAN}, {"yes", Phase::ENDED}};
    EXPECT_EQ(rec.calls, want);
}

// A widget has one slot for its touch listener. Two calls, both from "second", are the BEGAN and
// ENDED of a single tap, so the first listener was replaced and not merely added to.
TEST_F(WidgetTest, ALaterListenerReplacesTheEarlierAndAnEmptyOneClears) {
    Node* root = show(kNested);
    ASSERT_NE(root, nullptr);
    auto* button = find<ui::Button>(root, "btn_yes");
    Recorder rec;
    button->addTouchEventListener(rec.callback("first"));
    button->addTouchEventListener(rec.callback("second"));
    InputInjector::tap({250, 250});
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_EQ(rec.calls[0].first, "second");
    EXPECT_EQ(rec.calls[1].first, "second");

    rec.calls.clear();
    button->addTouchEventListener(nullptr);
    EXPECT_FALSE(button->hasTouchEventListener());
    InputInjector::tap({250, 250});
    EXPECT_TRUE(rec.calls.empty());
}

// The state of the whole parent chain counts, not just that of the button, so each case changes
// one node at a different height and expects the same tap to be refused.
TEST_F(WidgetTest, HitNeedsTheWidgetAndEveryAncestorVisibleAndEnabled) {
    struct Case {
        const char* what;
        const char* node;  // the node changed
        bool hide;         // hide it, or else disable it
    };
    const Case cases[] = {
        {"hidden button", "btn_yes", true},      {"hidden parent", "Panel_3", true},
        {"hidden grandparent", "Panel_2", true}, {"hidden top panel", "Panel_1", true},
        {"disabled button", "btn_yes", false},   {"disabled ancestor panel", "Panel_2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* root = show(kNested);
        ASSERT_NE(root, nullptr);
        auto* button = find<ui::Button>(root, "btn_yes");
        Recorder rec;
        button->addTouchEventListener(rec.callback("yes"));
        Node* changed = root->findByName(c.node);
        // Visibility belongs to every node, but enabling belongs to widgets. The cast result is
        // used at once, so a disabling case must name a widget.
        if (c.hide) changed->setVisible(false);
        else dynamic_cast<ui::Widget*>(changed)->setEnabled(false);
        InputInjector::tap({250, 250});
        EXPECT_TRUE(rec.calls.empty());
        // Asking the button directly shows that it refuses the touch itself, apart from how
        // touches are dispatched.
        EXPECT_FALSE(button->onTouchBegan({250, 250}));
        // The tree of this round has to go, or its button would still be on the scene under the
        // next round's tap.
        root->removeFromParent();
    }
}

// setBright changes the look only, so both phases of the tap still arrive. setTouchEnabled is the
// switch that stops them.
TEST_F(WidgetTest, GreyButtonStillTakesTouchesAndTouchDisabledOneDoesNot) {
    Node* root = show(kNested);
    auto* button = find<ui::Button>(root, "btn_yes");
    Recorder rec;
    button->addTouchEventListener(rec.callback("yes"));
    button->setBright(false);
    InputInjector::tap({250, 250});
    EXPECT_EQ(rec.calls.size(), 2u);
    rec.calls.clear();
    button->setTouchEnabled(false);
    InputInjector::tap({250, 250});
    EXPECT_TRUE(rec.calls.empty());
}

// The button is 80 x 40 around (250, 250), so (600, 600) is far outside. It keeps receiving the
// touch it accepted, and where the finger lifts decides between ENDED and CANCELED.
TEST_F(WidgetTest, LiftingOutsideCancelsAndMovesAreReported) {
    Node* root = show(kNested);
    auto* button = find<ui::Button>(root, "btn_yes");
    Recorder rec;
    button->addTouchEventListener(rec.callback("yes"));
    const int id = InputInjector::touchBegan({250, 250});
    InputInjector::touchMoved(id, {600, 600});
    InputInjector::touchEnded(id, {600, 600});
    const std::vector<std::pair<std::string, Phase>> want = {
        {"yes", Phase::BEGAN}, {"yes", Phase::MOVED}, {"yes", Phase::CANCELED}};
    EXPECT_EQ(rec.calls, want);
}

// Button and panel both lie under the tap, and the button is asked first. While it swallows
// touches, only its own two phases are recorded; afterwards both widgets report BEGAN and ENDED,
// which makes four.
TEST_F(WidgetTest, SwallowingButtonHidesTheTouchFromAPanelBelow) {
    Node* root = show(kNested);
    auto* button = find<ui::Button>(root, "btn_yes");
    // Panel_1 takes its size from the root here, so that it covers the point tapped below.
    ui::doLayout(root);
    auto* panel = find<ui::Layout>(root, "Panel_1");
    panel->setTouchEnabled(true);
    Recorder rec;
    button->addTouchEventListener(rec.callback("button"));
    panel->addTouchEventListener(rec.callback("panel"));
    InputInjector::tap({250, 250});
    EXPECT_EQ(rec.calls.size(), 2u);
    for (const auto& call : rec.calls) EXPECT_EQ(call.first, "button");

    rec.calls.clear();
    button->setSwallowTouches(false);
    InputInjector::tap({250, 250});
    EXPECT_EQ(rec.calls.size(), 4u);
}

// The widget leaves the tree in the middle of its own callback, so the code that called the
// listener must cope with a widget that has just lost its parent.
TEST_F(WidgetTest, AListenerMayRemoveItsWidget) {
    Node* root = show(kNested);
    auto* button = find<ui::Button>(root, "btn_yes");
    int ended = 0;
    button->addTouchEventListener([&](Ref* sender, Phase phase) {
        // BEGAN arrives first, and removing the button then would end the test before the phase it
        // is about.
        if (phase != Phase::ENDED) return;
        ++ended;
        static_cast<Node*>(sender)->removeFromParent();
    });
    InputInjector::tap({250, 250});
    // A frame runs after the removal, so the scene is also updated without the button.
    step();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(root->findByName("btn_yes"), nullptr);
}

// The touch listener hears ENDED before the selection listener hears the change, so two taps give
// four entries in a fixed order.
TEST_F(WidgetTest, CheckBoxTogglesAfterTheEndedPhase) {
    ui::CheckBox* box = ui::CheckBox::create("graphics/quad2x2.png", "graphics/rgb3x1.png");
    ASSERT_NE(box, nullptr);
    box->setContentSize(Size(40, 40));
    box->setPosition(100, 100);
    scene->addChild(box);
    std::vector<std::string> order;
    box->addTouchEventListener([&](Ref*, Phase phase) {
        if (phase == Phase::ENDED) order.push_back("ended");
    });
    box->addEventListener([&](Ref*, ui::CheckBox::EventType type) {
        order.push_back(type == ui::CheckBox::EventType::SELECTED ? "selected" : "unselected");
    });
    InputInjector::tap({100, 100});
    EXPECT_TRUE(box->isSelected());
    InputInjector::tap({100, 100});
    EXPECT_FALSE(box->isSelected());
    const std::vector<std::string> want = {"ended", "selected", "ended", "unselected"};
    EXPECT_EQ(order, want);
    // Setting it from code reports nothing.
    box->setSelected(true);
    EXPECT_EQ(order.size(), 4u);
}

// The bar spans 200 points from x = 100. A press at 150 is 50 / 200 = 0.25 of it, and 0.25 * 50 =
// 12.5 becomes 13; at 250 it is 0.75 * 50 = 37.5, which becomes 38. Beyond x = 300 the value stays
// at 50, so the move from 400 to 500 changes nothing and is not reported.
TEST_F(WidgetTest, DraggingASliderSetsItsPercentWithinTheMaximumAndReportsEachChange) {
    ui::Slider* slider = ui::Slider::create("graphics/quad2x2.png", "graphics/rgb3x1.png");
    ASSERT_NE(slider, nullptr);
    slider->setContentSize(Size(200, 20));
    slider->setPosition(200, 100);  // spans x 100..300
    slider->setMaxPercent(50);
    scene->addChild(slider);
    std::vector<int> reported;
    slider->addEventListener([&](Ref* sender, ui::Slider::EventType type) {
        EXPECT_EQ(sender, slider);
        EXPECT_EQ(type, ui::Slider::EventType::ON_PERCENTAGE_CHANGED);
        reported.push_back(slider->getPercent());
    });
    // A press at a quarter of the bar sets a quarter of the maximum.
    const int id = InputInjector::touchBegan({150, 100});
    EXPECT_EQ(slider->getPercent(), 13);
    InputInjector::touchMoved(id, {150, 100});  // no change, no report
    InputInjector::touchMoved(id, {250, 100});
    // Past the end of the bar the finger still drags: the percent stops at the maximum.
    InputInjector::touchMoved(id, {400, 100});
    InputInjector::touchMoved(id, {500, 100});
    InputInjector::touchEnded(id, {500, 100});
    EXPECT_EQ(slider->getPercent(), 50);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(reported, (std::vector<int>{13, 38, 50}));
    // Set from code it stays within the range and reports nothing.
    slider->setPercent(80);
    EXPECT_EQ(slider->getPercent(), 50);
    slider->setPercent(-5);
    EXPECT_EQ(slider->getPercent(), 0);
    EXPECT_EQ(reported.size(), 3u);
}

// The size first comes from the normal picture, 2 x 2, and is then set to 40 x 40. Holding the
// button swaps the picture and zooms it to 1.1; lifting the finger must undo both.
TEST_F(WidgetTest, ButtonShowsItsPressedPictureAndZoomsWhileHeld) {
    ui::Button* button = ui::Button::create("graphics/quad2x2.png", "graphics/rgb3x1.png");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(2, 2));
    button->setContentSize(Size(40, 40));
    button->setPressedActionEnabled(true);
    button->setPosition(100, 100);
    scene->addChild(button);
    EXPECT_EQ(button->getShownPicture().getFile(), "graphics/quad2x2.png");
    const int id = InputInjector::touchBegan({100, 100});
    EXPECT_EQ(button->getShownPicture().getFile(), "graphics/rgb3x1.png");
    EXPECT_FLOAT_EQ(button->getShownZoom(), 1.1f);
    InputInjector::touchEnded(id, {100, 100});
    EXPECT_EQ(button->getShownPicture().getFile(), "graphics/quad2x2.png");
    EXPECT_FLOAT_EQ(button->getShownZoom(), 1.0f);
    button->setEnabled(false);
    // The button is already disabled when this picture is loaded, so the shown picture has to
    // follow a later load as well.
    button->loadTextureDisabled("graphics/stencil4x4.png");
    EXPECT_EQ(button->getShownPicture().getFile(), "graphics/stencil4x4.png");
}

TEST_F(WidgetTest, PicturesDrawThroughTheRenderer) {
    // An image view stretched over 4 x 4, and a loading bar at half.
    ui::ImageView* image = ui::ImageView::create("graphics/quad2x2.png");
    ASSERT_NE(image, nullptr);
    // Adapting to the picture is turned off before the size is set, so that the view keeps 4 x 4
    // instead of the picture's own size.
    image->ignoreContentAdaptWithSize(false);
    image->setContentSize(Size(4, 4));
    image->setAnchorPoint(Vec2::ZERO);
    auto full = render(image, 4, 4);
    EXPECT_EQ(pixelUp(full.get(), 0, 3), Color4B(255, 0, 0, 255));

    ui::LoadingBar* bar = ui::LoadingBar::create("graphics/quad2x2.png", 50);
    bar->setContentSize(Size(4, 4));
    bar->setAnchorPoint(Vec2::ZERO);
    auto half = render(bar, 4, 4);
    EXPECT_EQ(pixelUp(half.get(), 0, 3), Color4B(255, 0, 0, 255));
    // Half of a 4 wide bar fills columns 0 and 1, so column 3 stays transparent.
    EXPECT_EQ(pixelUp(half.get(), 3, 3).a, 0);
    bar->setPercent(250);
    EXPECT_EQ(bar->getPercent(), 100);

    // A missing picture is detectable and draws the box.
    ui::ImageView* missing = ui::ImageView::create("graphics/none.png");
    EXPECT_TRUE(missing->isPictureMissing());
}

// The button covers x from 50 to 150 and the panel ends at 100. The point at 75 lies in both,
// while 125 is on the button but in its clipped half, so the touch is refused.
TEST_F(WidgetTest, ClippingPanelHidesAndRefusesTouchesOutsideIt) {
    ui::Layout* panel = ui::Layout::create();
    panel->setAnchorPoint(Vec2::ZERO);
    panel->setContentSize(Size(100, 100));
    panel->setClippingEnabled(true);
    ui::Button* button = ui::Button::create();
    button->setContentSize(Size(100, 100));
    button->setPosition(100, 50);  // half of it sticks out to the right
    panel->addChild(button);
    scene->addChild(panel);
    EXPECT_TRUE(button->onTouchBegan({75, 50}));
    // Ends the press that was just accepted, so that the second question starts from an untouched
    // button.
    button->onTouchCancelled({75, 50});
    EXPECT_FALSE(button->onTouchBegan({125, 50}));
}

// The child covers columns 2 to 5 of a panel that is 4 wide. Column 0 shows the panel, column 3
// the child over it, and column 5 the part that sticks out, the only one that depends on clipping.
TEST_F(WidgetTest, APanelDrawsItsBackgroundColourAndClipsWhatSticksOut) {
    for (bool clipping : {true, false}) {
        SCOPED_TRACE(clipping);
        ui::Layout* panel = ui::Layout::create();
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setContentSize(Size(4, 4));
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B(0, 0, 255));
        panel->setClippingEnabled(clipping);
        LayerColor* child = LayerColor::create(Color4B(0, 255, 0, 255), 4, 4);
        child->setPosition(2, 0);  // its right half lies outside the panel
        panel->addChild(child);
        auto image = render(panel, 8, 4);
        EXPECT_EQ(pixelUp(image.get(), 0, 1), Color4B(0, 0, 255, 255));
        EXPECT_EQ(pixelUp(image.get(), 3, 1), Color4B(0, 255, 0, 255));
        EXPECT_EQ(pixelUp(image.get(), 5, 1), clipping ? Color4B(0, 0, 0, 0) : Color4B(0, 255, 0, 255));
    }
}

// Length counts characters, not bytes: two Latin letters and two Chinese ones make 4 although they
// take 8 bytes. At font size 20 a Latin letter is 10 wide and a Chinese one 20, which gives 60.
TEST_F(WidgetTest, TextsSizeToTheirUtf8Text) {
    ui::Text* text = ui::Text::create("ab中文", "", 20);
    EXPECT_EQ(text->getStringLength(), 4u);
    EXPECT_FLOAT_EQ(text->getContentSize().width, 10 + 10 + 20 + 20);
    // Neither byte can occur in valid UTF-8. Each counts as one character, so broken text still
    // has a length.
    text->setString(std::string("\xff\xfe", 2));
    EXPECT_EQ(text->getStringLength(), 2u);
}
