// Layout loading with its sizing rules, timelines and one-shot clips, the
// delayed call, margins and margin-keeping moves, and the captures that put
// every node back as it was.
#include <gtest/gtest.h>

#include "ScreenTestSupport.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/Actions.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Layout.h"

namespace {

using engine::Size;
using engine::Vec2;

// Drives the helper singleton's layout, clip, delay, margin and capture calls against a scene that
// is set up afresh for each test. Clips, delayed calls and timed moves do their work on later
// steps, so those tests move time on with step() or runFor() and check before and after. Capture
// tests need no steps: probe nodes note their own placement each time they are drawn, which lets a
// test compare it before, during and after a capture.
class GXHelperLayoutTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = runScene();
        helper = GXHelper::getInstance();
    }
    // Every widget starts at (50, 50), so a move by (20, 5) must end at (70, 55). It joins the
    // running scene so that its actions advance.
    engine::ui::Widget* widgetWithMargin(const engine::ui::Margin& margin) {
        engine::ui::Widget* widget = engine::ui::Widget::create();
        auto* parameter = engine::ui::LayoutParameter::create();
        parameter->setMargin(margin);
        widget->setLayoutParameter(parameter);
        widget->setPosition(Vec2(50, 50));
        scene->addChild(widget);
        return widget;
    }
    engine::Scene* scene = nullptr;
    GXHelper* helper = nullptr;
};

// An empty name gives the visible size and a known name gives that node's size, while an unknown
// name gives 640 x 960 and not the visible size. A missing layout gives null, which callers must
// check for.
TEST_F(GXHelperLayoutTest, RootTakesTheVisibleSizeOrTheNamedNodesSize) {
    engine::Node* whole = helper->loadCSB("csb/screen.csb", "");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->getContentSize(), director()->getVisibleSize());
    EXPECT_EQ(helper->loadCSB("csb/screen.csb", "sized")->getContentSize(), Size(300, 200));
    EXPECT_EQ(helper->loadCSB("csb/screen.csb", "no_such_node")->getContentSize(), Size(640, 960));
    EXPECT_EQ(helper->loadCSB("csb/absent.csb", ""), nullptr);
}

TEST_F(GXHelperLayoutTest, CellTakesItsFirstChildsSizeAndIsLaidOutAgain) {
    engine::Node* cell = helper->loadNodeCSB("csb/cell.csb");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getContentSize(), Size(120, 80));
    // The expected origin is (65, 45), measured from the right and top edges. It is reached only
    // if the layout runs again after the cell has taken its 120 x 80 size.
    EXPECT_EQ(cell->findByName("btn_cell")->getBoundingBox().origin, Vec2(120 - 5 - 50, 80 - 5 - 30));
}

TEST_F(GXHelperLayoutTest, TimelineRunsOnTheNodeAndIsNullWithoutOne) {
    engine::Node* root = helper->loadCSB("csb/popup.csb", "");
    // The call also starts the timeline on the node, so the root has one running action without
    // any runAction() here.
    engine::ActionTimeline* timeline = helper->getActionTimeLine("csb/popup.csb", root);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
    engine::Node* cell = helper->loadNodeCSB("csb/cell.csb");
    EXPECT_EQ(helper->getActionTimeLine("csb/cell.csb", cell), nullptr);
    EXPECT_EQ(cell->getNumberOfRunningActions(), 0u);
}

TEST_F(GXHelperLayoutTest, OneShotClipCallsBackOnceAtItsLastFrameEvenWhenLooping) {
    // Both rounds expect the same counts: none after 5 steps, one after 7, and still one after 37,
    // so a looping clip must stay silent on its later passes.
    for (const bool loop : {false, true}) {
        int calls = 0;
        engine::Node* seenRoot = nullptr;
        engine::Node* root = helper->loadRunCSBAction("csb/popup.csb", "in", loop,
                                                      [&](engine::Node* r, engine::ActionTimeline* t) {
                                                          ++calls;
                                                          seenRoot = r;
                                                          EXPECT_NE(t, nullptr);
                                                      });
        scene->addChild(root);
        EXPECT_EQ(root->getNumberOfRunningActions(), 1u);
        step(5);
        EXPECT_EQ(calls, 0);
        step(2);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seenRoot, root);
        step(30);
        EXPECT_EQ(calls, 1) << "loop " << loop;
        // The callback refers to calls and seenRoot, which end with this round, so the root leaves
        // the scene before they do.
        root->removeFromParent();
    }
}

TEST_F(GXHelperLayoutTest, OneShotClipWithoutTimelineStillCallsBackOnTheNextStep) {
    int calls = 0;
    engine::Node* root = helper->loadRunCSBAction("csb/cell.csb", "in", false,
                                                  [&](engine::Node*, engine::ActionTimeline* t) {
                                                      ++calls;
                                                      EXPECT_EQ(t, nullptr);
                                                  });
    ASSERT_NE(root, nullptr);
    // The callback must wait for the next step even with no clip to play, and it has to cope with
    // a null timeline.
    EXPECT_EQ(calls, 0);
    step();
    EXPECT_EQ(calls, 1);
}

TEST_F(GXHelperLayoutTest, DelayedCallRunsOnceAfterItsDelayAndNeverDuringTheCall) {
    int calls = 0;
    const std::string id = helper->delayInvoked(0, [&calls] { ++calls; }, nullptr);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(calls, 0);
    // Counted while the holder of the pending call is still in the scene, hence one fewer child
    // after it has run.
    const size_t children = scene->getChildrenCount();
    step();
    EXPECT_EQ(calls, 1);
    step(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(scene->getChildrenCount(), children - 1);  // the holder is gone

    engine::Node* owner = engine::Node::create();
    scene->addChild(owner);
    helper->delayInvoked(0.5f, [&calls] { ++calls; }, owner);
    director()->runFor(0.45);
    EXPECT_EQ(calls, 1);
    director()->runFor(0.1);
    EXPECT_EQ(calls, 2);
}

TEST_F(GXHelperLayoutTest, MarginSidesChangeExceptWhereTheArgumentSaysUnchanged) {
    const float U = GXHelper::kMarginUnchanged;
    // Sides run left, top, right, bottom. The last case turns {1, 2, 3, 4} into 1 + 1, 2, 3 - 3, 4
    // + 2. Zero is a real margin, as the second case's bottom shows; only kMarginUnchanged leaves
    // a side alone.
    const struct {
        bool by;
        float l, t, r, b;
        engine::ui::Margin expected;
    } cases[] = {
        {false, U, 10, U, U, {1, 10, 3, 4}},
        {false, 7, 8, 9, 0, {7, 8, 9, 0}},
        {true, U, U, U, U, {1, 2, 3, 4}},
        {true, 1, U, -3, 2, {2, 2, 0, 6}},
    };
    for (const auto& c : cases) {
        engine::ui::Widget* widget = widgetWithMargin({1, 2, 3, 4});
        if (c.by) helper->widgetMarginBy(widget, c.l, c.t, c.r, c.b);
        else helper->widgetMarginTo(widget, c.l, c.t, c.r, c.b);
        EXPECT_EQ(widget->getLayoutParameter()->getMargin(), c.expected);
    }
    // No layout parameter is set here, so the call must supply one whose unchanged sides are 0.
    engine::ui::Widget* bare = engine::ui::Widget::create();
    helper->widgetMarginTo(bare, U, 10, U, U);
    EXPECT_EQ(bare->getLayoutParameter()->getMargin(), engine::ui::Margin(0, 10, 0, 0));
}

TEST_F(GXHelperLayoutTest, MoveShiftsPositionAndMarginsTogether) {
    engine::ui::Widget* timed = widgetWithMargin({10, 10, 10, 10});
    timed->runAction(helper->widgetMoveBy(timed, 0.5f, Vec2(20, 5)));
    EXPECT_EQ(timed->getLayoutParameter()->getMargin(), engine::ui::Margin(10, 10, 10, 10));
    director()->runFor(0.55);
    EXPECT_EQ(timed->getPosition(), Vec2(70, 55));
    // Moving right by 20 and up by 5 adds to the left and bottom margins and takes the same from
    // the right and top, which may go below zero: 10 - 20 = -10.
    EXPECT_EQ(timed->getLayoutParameter()->getMargin(), engine::ui::Margin(30, 5, -10, 15));

    engine::ui::Widget* now = widgetWithMargin({10, 10, 10, 10});
    // With no duration the move is applied inside the call. The returned action can still be run
    // but must not shift again, or the widget would end at (90, 60).
    engine::FiniteTimeAction* rest = helper->widgetMoveBy(now, 0, Vec2(20, 5));
    EXPECT_EQ(now->getPosition(), Vec2(70, 55));
    EXPECT_EQ(now->getLayoutParameter()->getMargin(), engine::ui::Margin(30, 5, -10, 15));
    now->runAction(rest);
    step(2);
    EXPECT_EQ(now->getPosition(), Vec2(70, 55));  // the returned move covers nothing
}

// --- captures

struct Placement {
    float scaleX, scaleY;
    bool ignoreAnchor;
    Vec2 position, anchor;
    bool operator==(const Placement& o) const {
        return scaleX == o.scaleX && scaleY == o.scaleY && ignoreAnchor == o.ignoreAnchor &&
               position == o.position && anchor == o.anchor;
    }
};

Placement placementOf(const engine::Node* n) {
    return {n->getScaleX(), n->getScaleY(), n->isIgnoreAnchorPointForPosition(), n->getPosition(), n->getAnchorPoint()};
}

// Records where it stood each time it was drawn.
class PlacementProbe : public engine::Node {
public:
    static PlacementProbe* create() {
        auto* probe = new PlacementProbe();
        probe->init();
        probe->setContentSize(Size(40, 20));
        // Scale, ignore flag, position and anchor all differ from what captureScreen() sets while
        // drawing, so one that is not put back makes the Placements unequal.
        probe->setScale(0.5f, 2);
        probe->setIgnoreAnchorPointForPosition(true);
        probe->setPosition(Vec2(7, 9));
        probe->setAnchorPoint(Vec2(0.25f, 0.75f));
        probe->autorelease();
        return probe;
    }
    // Nothing is painted; the length of drawnAt also tells how often a capture drew the node.
    void draw(engine::Renderer*, const engine::AffineTransform&) override { drawnAt.push_back(placementOf(this)); }
    std::vector<Placement> drawnAt;
};

TEST_F(GXHelperLayoutTest, CaptureOfAListPlacesEachNodeAtTheMiddleAndPutsAllFourPropertiesBack) {
    PlacementProbe* a = PlacementProbe::create();
    PlacementProbe* b = PlacementProbe::create();
    const Placement before = placementOf(a);
    engine::RenderTexture* target = helper->captureScreen({a, b}, Size(200, 100), true, Vec2(3, -4));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getContentSize(), Size(200, 100));
    EXPECT_TRUE(target->getTexture()->isAntiAlias());
    // The middle of 200 x 100 is (100, 50), and the offset (3, -4) makes it (103, 46). With the
    // flag true the node is drawn at scale 1, not at its own 0.5 by 2.
    const Placement during{1, 1, false, Vec2(103, 46), Vec2(0.5f, 0.5f)};
    EXPECT_EQ(a->drawnAt, std::vector<Placement>{during});
    EXPECT_EQ(b->drawnAt, std::vector<Placement>{during});
    EXPECT_EQ(placementOf(a), before);
    EXPECT_EQ(placementOf(b), before);

    // Without keepScale the nodes are scaled to cover: 2160 / 1080 against 1920 / 1920.
    PlacementProbe* c = PlacementProbe::create();
    // The larger of the two ratios is used, 2 against 1, so the probe is drawn at scale 2.
    helper->captureScreen({c}, Size(2160, 1920), false, Vec2(0, 0));
    EXPECT_EQ(c->drawnAt.at(0).scaleX, 2);
    EXPECT_EQ(helper->captureScreen({}, Size(10, 10), true, Vec2(0, 0))->getContentSize(), Size(10, 10));
}

TEST_F(GXHelperLayoutTest, CaptureAtOwnScaleCutsTheMiddleOfTheScreen) {
    PlacementProbe* probe = PlacementProbe::create();
    const Placement before = placementOf(probe);
    // A square from a 1080 x 1920 screen: scale 200 / 1080, canvas 1080 x 1080.
    engine::RenderTexture* target = helper->captureScreenWithSize({probe}, Size(200, 200));
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getContentSize(), Size(1080, 1080));
    ASSERT_EQ(probe->drawnAt.size(), 1u);
    // y is -420: the canvas is 840 shorter than the screen, and lowering the node by half of that
    // cuts 420 off both the bottom and the top.
    EXPECT_EQ(probe->drawnAt[0].position, Vec2(0, (1080 - 1920) * 0.5f));
    EXPECT_EQ(probe->drawnAt[0].scaleX, 0.5f);  // its own scale
    EXPECT_EQ(placementOf(probe), before);
}

TEST_F(GXHelperLayoutTest, CaptureOfOneNodeUsesItsContentSizeUnlessBothSidesAreGiven) {
    const struct {
        Size size;
        Size expected;
    } cases[] = {
        {Size(0, 0), Size(40, 20)},
        {Size(0, 100), Size(40, 20)},
        {Size(60, 100), Size(60, 100)},
    };
    for (const auto& c : cases) {
        PlacementProbe* probe = PlacementProbe::create();
        // A size with one zero side counts as not given, so (0, 100) falls back to 40 x 20 and the
        // node is drawn at (20 + 30, 10).
        engine::RenderTexture* target = helper->captureNodeImage(probe, Vec2(30, 0), 1, c.size);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->getContentSize(), c.expected);
        EXPECT_EQ(probe->drawnAt.at(0).position, Vec2(c.expected.width / 2 + 30, c.expected.height / 2));
        // Position and anchor come back but the scale does not, so the properties are checked
        // singly and not through placementOf().
        EXPECT_EQ(probe->getPosition(), Vec2(7, 9));
        EXPECT_EQ(probe->getAnchorPoint(), Vec2(0.25f, 0.75f));
        EXPECT_EQ(probe->getScaleX(), 1);  // the capture's scale stays
    }
    EXPECT_EQ(helper->captureNodeImage(nullptr, Vec2(0, 0), 1, Size(0, 0)), nullptr);
}

TEST_F(GXHelperLayoutTest, ScaledPictureIsANewSpriteOfTheScaledSize) {
    engine::Sprite* picture = engine::Sprite::create("pictures/red8.png");
    picture->setPosition(Vec2(5, 6));
    engine::Sprite* scaled = helper->getScaleSprite(picture, 2);
    ASSERT_NE(scaled, nullptr);
    EXPECT_NE(scaled, picture);
    // The enlargement goes into the new sprite's content size. The picture passed in gets its
    // position and anchor back, yet keeps the scale of 2.
    EXPECT_EQ(scaled->getContentSize(), Size(16, 16));
    EXPECT_EQ(picture->getPosition(), Vec2(5, 6));
    EXPECT_EQ(picture->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(picture->getScale(), 2);
    EXPECT_EQ(helper->getScaleSprite(nullptr, 2), nullptr);
}

}  // namespace
