// The guide overlay on a small screen: two buttons inside a panel and, for
// some cases, a popup with a third. Touches are fed by the input injector;
// the screen's handler of "novice_guidance" records what it saw when the
// notice arrived.
#include "Hub/NoviceGuideLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Hub/GuideTableFixture.h"
#include "Hub/NoviceGuideManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/ClippingNode.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/InputInjector.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"
#include "support/SettingsOnDisk.h"
#include "support/ShippedScreenFixture.h"

namespace {

using engine::Vec2;

// World centres of the buttons (panel at (100, 100), buttons of 100 x 100).
const Vec2 kCentreA(200, 200);
// 100 for the panel, 250 for the button and 50 for half its size give 400 on each axis.
const Vec2 kCentreB(400, 400);
// The popup's holder at (270, 650) plus half of the button.
const Vec2 kCentreC(320, 700);

// Each test shows an overlay with show(), feeds touches with tapAt() or dragBy(), and then
// compares two records: what the buttons below received (taps) and what the notice reported
// (posted and its companions). A tap should land in one of them, not both.
class NoviceGuideLayerTest : public testsupport::ShippedScreenTest {
protected:
    void SetUp() override {
        ShippedScreenTest::SetUp();
        guidetest::loadFixtureGuideTable();
        screen = engine::Layer::create();
        scene->addChild(screen);
        panel = engine::Node::create();
        panel->setName("panel");
        panel->setPosition(100, 100);
        panel->setContentSize(engine::Size(400, 400));
        screen->addChild(panel);
        btnA = addButton(panel, "btn_a", Vec2(50, 50));
        btnB = addButton(panel, "btn_b", Vec2(250, 250));
        // The callback captures the fixture, so TearDown has to reset the notification center
        // before the fixture is destroyed.
        engine::NotificationCenter::getInstance()->addObserver(
            screen, [this](engine::Ref* object) { heard(object); }, NoviceGuideLayer::kNotification);
        step();
    }
    void TearDown() override {
        // The test's own hold on the overlay ends first, while the scene and the managers it may
        // still reach on its way out are there.
        held.reset();
        engine::NotificationCenter::resetForTesting();
        NoviceGuideManager::getInstance()->resetForTesting();
        ShippedScreenTest::TearDown();
    }

    engine::Node* addButton(engine::Node* parent, const std::string& name, const Vec2& position) {
        // TheMaskDarkensTheScreenExceptTheHole compares pixels with exactly this colour; change
        // both together.
        engine::LayerColor* button = engine::LayerColor::create(engine::Color4B(200, 120, 160, 255), 100, 100);
        button->setName(name);
        button->setPosition(position);
        parent->addChild(button);
        // Counts only touches that get through to the button. The name is captured by value,
        // because the parameter is gone by the time of a touch.
        GXHelper::getInstance()->addNodeEvent(
            button, [this, name](GXHelper::_EventParams p) { if (p.isTouchEnded()) ++taps[name]; }, true);
        return button;
    }
    // A popup over the screen holding "btn_c"; the path "popup/btn_c" leads to it.
    engine::Node* openPopup() {
        // Added to the scene and not to the screen, with a z-order of 10 that puts it above the
        // screen's 0. Closing it therefore leaves the screen and its overlay in place.
        popup = engine::Layer::create();
        popup->setName("popup");
        scene->addChild(popup, 10);
        engine::Node* holder = engine::Node::create();
        holder->setPosition(270, 650);
        popup->addChild(holder);
        addButton(holder, "btn_c", Vec2(0, 0));
        return popup;
    }

    // Everything is recorded before onPost runs, so the records show the state at the moment of
    // the notice, untouched by what the handler then closes or grants. The three vectors grow
    // together: the same index is the same notice.
    void heard(engine::Ref* object) {
        auto* guide = dynamic_cast<NoviceGuide*>(object);
        ASSERT_NE(guide, nullptr) << "the object is the finished step";
        posted.push_back(guide->getId());
        storedWhenPosted.push_back(NoviceGuideManager::getInstance()->getFinishGuide(guide->getId()));
        // Tests set overlay to null once it is gone, hence the check before the call.
        overlayOnScreenWhenPosted.push_back(overlay && overlay->getParent() != nullptr);
        if (onPost) onPost(guide->getId());
    }

    // Returns null when showGuide() made no overlay. A second call drops the test's hold on the
    // previous overlay but does not take it off the screen; the caller removes it first.
    NoviceGuideLayer* show(std::vector<int> ids, engine::Node* parent = nullptr) {
        overlay = NoviceGuideLayer::showGuide(parent ? parent : screen, std::move(ids));
        held.reset(overlay);  // still there to look at after it removed itself
        step();  // a step without a delay shows on the next frame
        return overlay;
    }
    // The step ends the frame, which destroys whatever the tap released. Tests that must look
    // before that call the injector directly.
    void tapAt(const Vec2& point) {
        engine::InputInjector::tap(point);
        step();
    }
    // A touch that moves by each of the steps in turn and ends where it got to.
    void dragBy(const Vec2& from, const std::vector<Vec2>& steps) {
        const int id = engine::InputInjector::touchBegan(from);
        Vec2 at = from;
        for (const Vec2& s : steps) {
            at += s;
            engine::InputInjector::touchMoved(id, at);
        }
        engine::InputInjector::touchEnded(id, at);
        step();
    }
    static bool finished(int id) { return NoviceGuideManager::getInstance()->getFinishGuide(id); }
    // The hand is the skeleton animation hung directly on its target, so a button without one has
    // no such child.
    static engine::Node* handOn(engine::Node* node) {
        for (engine::Node* child : node->getChildren())
            if (dynamic_cast<engine::skeleton::SkeletonAnimation*>(child)) return child;
        return nullptr;
    }
    // Null when the step darkens nothing or darkens without a clipping node. The overlay must have
    // a mask by the time of the call.
    engine::ClippingNode* clipping() const {
        return dynamic_cast<engine::ClippingNode*>(overlay->getMask()->getChildByName("clipping"));
    }
    static void expectAt(const Vec2& got, const Vec2& want, const std::string& what) {
        EXPECT_NEAR(got.x, want.x, 0.01f) << what;
        EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    }

    engine::Layer* screen = nullptr;
    engine::Node* panel = nullptr;
    engine::Node* btnA = nullptr;
    engine::Node* btnB = nullptr;
    engine::Node* popup = nullptr;
    // Does not own the overlay; held below keeps it alive after it has left the scene.
    NoviceGuideLayer* overlay = nullptr;
    engine::RefPtr<NoviceGuideLayer> held;
    std::map<std::string, int> taps;
    std::vector<int> posted;
    std::vector<bool> storedWhenPosted;
    std::vector<bool> overlayOnScreenWhenPosted;
    // What the screen does in answer to a notice; it gets the id of the finished step. Empty in
    // tests that only listen.
    std::function<void(int)> onPost;
    engine::LogCapture log;
};

TEST_F(NoviceGuideLayerTest, AWayThreeStepTakesOnlyATapInsideTheAreaAtTheHand) {
    ASSERT_NE(show({101, 105}), nullptr);
    EXPECT_EQ(overlay->getLocalZOrder(), NoviceGuideLayer::kZOrder);
    ASSERT_NE(handOn(btnA), nullptr);

    // btn_b lies well outside the area around btn_a, so the step must go on waiting, and the
    // button must not get the tap either.
    tapAt(kCentreB);
    EXPECT_TRUE(posted.empty()) << "outside the area";
    EXPECT_FALSE(finished(101));
    EXPECT_EQ(taps["btn_b"], 0) << "swallowed by the overlay";

    tapAt(kCentreA);
    EXPECT_EQ(posted, std::vector<int>{101});
    EXPECT_EQ(storedWhenPosted, std::vector<bool>{true}) << "the flag is stored before the notice";
    EXPECT_EQ(overlayOnScreenWhenPosted, std::vector<bool>{true});
    EXPECT_EQ(taps["btn_a"], 0) << "the screen acts on the notice, not on the tap";
    EXPECT_EQ(handOn(btnA), nullptr) << "the next step took the hand away";
    ASSERT_NE(overlay->getCurrentGuide(), nullptr);
    EXPECT_EQ(overlay->getCurrentGuide()->getId(), 105);
}

TEST_F(NoviceGuideLayerTest, AfterTheLastStepTheOverlayIsGoneAndTheScreenTakesTouchesAgain) {
    show({105});
    tapAt(kCentreA);
    EXPECT_EQ(posted, std::vector<int>{105});
    EXPECT_EQ(overlayOnScreenWhenPosted, std::vector<bool>{true}) << "posted before the overlay goes";
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_EQ(taps["btn_a"], 0);

    // Only the pointer is cleared; held still keeps the object. The tap must now reach the button
    // because the overlay has left the scene, not because it was destroyed.
    overlay = nullptr;
    tapAt(kCentreA);
    EXPECT_EQ(taps["btn_a"], 1);
}

// What the screen's handler grants for a step reaches the file in the same
// commit as the finished step: a kill can lose both, never one of them.
TEST_F(NoviceGuideLayerTest, AStepAndWhatItsHandlerGrantsReachTheFileInOneCommit) {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    onPost = [settings](int) {
        // The handler opens a batch of its own and even asks for a flush. The single commit
        // counted below shows that neither writes early while the completion of the step is still
        // under way.
        engine::UserDefault::Batch grant;
        settings->setIntegerForKey("granted_by_the_step", 10);
        settings->flush();
    };
    show({105});
    // Taken after the overlay is up, so that only the tap's commits are counted.
    const int before = settings->commitCount();
    tapAt(kCentreA);
    ASSERT_EQ(posted, std::vector<int>{105});
    EXPECT_EQ(settings->commitCount(), before + 1);
    // Read from the file, because the value in memory would be there without any commit.
    EXPECT_EQ(testsupport::settingsOnDisk().count("granted_by_the_step"), 1u);
    EXPECT_TRUE(finished(105));
}

// The overlay does not skip steps by their finished flags; whether a step is due is for the caller
// to decide before showing it.
TEST_F(NoviceGuideLayerTest, AFinishedStepIsShownAgain) {
    NoviceGuideManager::getInstance()->setFinishGuide(101, true);
    show({101, 102});
    ASSERT_NE(overlay->getCurrentGuide(), nullptr);
    EXPECT_EQ(overlay->getCurrentGuide()->getId(), 101);
    EXPECT_NE(handOn(btnA), nullptr);
}

TEST_F(NoviceGuideLayerTest, DuringTheDelayTouchesReachNothingBelow) {
    show({106});  // waits 1 s
    // No hand yet, but the overlay already takes the touches: without that the player could leave
    // the screen before the step appears.
    EXPECT_EQ(handOn(btnA), nullptr);
    tapAt(kCentreA);
    tapAt(kCentreB);
    EXPECT_EQ(taps["btn_a"] + taps["btn_b"], 0);
    EXPECT_TRUE(posted.empty());

    // Sixty frames cover the one-second wait.
    step(60);
    ASSERT_NE(handOn(btnA), nullptr);
    tapAt(kCentreA);
    EXPECT_EQ(posted, std::vector<int>{106});
}

TEST_F(NoviceGuideLayerTest, AMoveOfMoreThanFivePointsInOneStepCompletesNothing) {
    struct Case {
        int id;
        std::vector<Vec2> moves;
        bool completes;
    };
    // The limit holds for each axis and each move: (5, 5) is about 7.1 points long yet completes,
    // while 6 along one axis does not. The sign does not matter, as (0, -6) and (-6, 0) show. All
    // the drags end well within the step's area, so a refusal comes from the movement.
    const Case cases[] = {
        {101, {{6, 0}}, false},          {101, {{0, -6}}, false}, {101, {{5, 5}}, true},
        {101, {{4, 0}, {4, 0}}, true},  // eight points in all, never more than five at once
        {102, {{0, 6}}, false},          {102, {{3, 3}}, true},   {105, {{-6, 0}}, false},
    };
    for (const Case& c : cases) {
        posted.clear();
        show({c.id});
        dragBy(kCentreA, c.moves);
        EXPECT_EQ(!posted.empty(), c.completes) << "step " << c.id << ", " << c.moves.size() << " moves";
        // An overlay whose step was not completed is still up and would take the next case's
        // touches; a completed one has already removed itself.
        if (overlay->getParent()) overlay->removeFromParent();
        step();
    }
}

TEST_F(NoviceGuideLayerTest, EachWayShowsItsMaskHoleDialogueAndHand) {
    struct Case {
        int id;
        int maskOpacity;
        bool hole;
        bool dialogue;
        engine::Node* handTarget;
    };
    // An opacity of 0 does not always mean a bright screen. Steps 101 and 103 have a hole, and
    // their darkness is drawn by a layer inside the clipping node, so the mask itself must be
    // clear or it would darken the hole too. Step 102 darkens with the mask itself; 104 and 105 do
    // not darken at all.
    const Case cases[] = {
        {102, 200, false, true, nullptr}, {103, 0, true, true, nullptr}, {101, 0, true, true, btnA},
        {104, 0, false, false, btnB},     {105, 0, false, false, nullptr},
    };
    for (const Case& c : cases) {
        const std::string what = "step " + std::to_string(c.id);
        show({c.id});
        ASSERT_NE(overlay->getMask(), nullptr) << what;
        // As the first child the mask is drawn below whatever else the overlay holds, such as the
        // dialogue.
        EXPECT_EQ(overlay->getChildren().front(), overlay->getMask()) << what;
        EXPECT_EQ(overlay->getMask()->getOpacity(), c.maskOpacity) << what;
        EXPECT_EQ(clipping() != nullptr, c.hole) << what;
        EXPECT_EQ(overlay->findByName("txt_guide") != nullptr, c.dialogue) << what;
        EXPECT_EQ(overlay->getHand() != nullptr, c.handTarget != nullptr) << what;
        if (c.handTarget) {
            // The hand is a child of the target and not of the overlay, so removing the overlay
            // does not by itself remove the hand.
            EXPECT_EQ(overlay->getHand()->getParent(), c.handTarget) << what;
        }
        overlay->removeFromParent();
        step();
    }
}

TEST_F(NoviceGuideLayerTest, TheMaskDarkensTheScreenExceptTheHole) {
    // Pixels of the running scene, counted from the bottom-left.
    auto pixel = [this](const Vec2& at) {
        engine::RenderTexture* target = engine::RenderTexture::create(640, 960);
        target->beginWithClear(0, 0, 0, 0);
        target->visitNode(scene);
        target->end();
        // The new image comes with a reference of its own, and the RefPtr takes a second.
        // Releasing the first leaves the RefPtr as the owner, so each sample frees its image.
        engine::RefPtr<engine::Image> image(target->newImage());
        image->release();
        // Image rows count from the top, so y is turned over: a point at height 230 in a 960-high
        // picture is row 960 - 1 - 230 = 729.
        return image->getPixel(static_cast<int>(at.x), image->getHeight() - 1 - static_cast<int>(at.y));
    };
    // The button's own colour, undimmed.
    auto lit = [](const engine::Color4B& c) { return c.r == 200 && c.g == 120 && c.b == 160 && c.a == 255; };
    struct Case {
        int id;
        bool aDark;  // btn_a, away from every hole
        bool bDark;  // btn_b, under the hole of step 103
    };
    // Step 103 is the telling one: btn_a goes dark while btn_b, under the hole, keeps its exact
    // colour. A mask that darkened through the hole would fail only there.
    const Case cases[] = {{102, true, true}, {103, true, false}, {104, false, false}, {105, false, false}};
    for (const Case& c : cases) {
        show({c.id});
        // Thirty points off the centre is still inside the 100 x 100 button but clear of its
        // middle, where a hand may cover the colour.
        EXPECT_EQ(!lit(pixel(kCentreA + Vec2(30, 30))), c.aDark) << "step " << c.id;
        EXPECT_EQ(!lit(pixel(kCentreB + Vec2(-30, 30))), c.bDark) << "step " << c.id;
        overlay->removeFromParent();
        step();
    }
}

TEST_F(NoviceGuideLayerTest, TheDialogueStandsAtItsPlacementWithTheStepText) {
    show({102});  // "T", offset (10, -20), on the mask
    auto* text = dynamic_cast<engine::ui::Text*>(overlay->findByName("txt_guide"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getString(), "欢迎");
    // For this step the dialogue is on the mask, so it is looked up among the mask's children.
    engine::Node* dialogue = overlay->getMask()->getChildren().front();
    // Half the width and 0.7 of the height, then the step's offset: (320 + 10, 672 - 20) = (330,
    // 652).
    expectAt(dialogue->getPosition(), Vec2(0.5f * 640 + 10, 0.7f * 960 - 20), "top");
    overlay->removeFromParent();
    step();

    show({103});  // "B", on the overlay above the mask
    engine::Node* bottom = overlay->getChildren().back();
    EXPECT_NE(bottom, overlay->getMask());
    // "B" takes 0.3 of the height and step 103 has no dialogue offset: (320, 288).
    expectAt(bottom->getPosition(), Vec2(0.5f * 640, 0.3f * 960), "bottom");
}

TEST_F(NoviceGuideLayerTest, TheHoleIsTheScaledStencilAtTheTargetsCentrePlusTheOffset) {
    show({103});  // rectangle, scale (0.5, 2), offset (5, -5), on btn_b
    ASSERT_NE(clipping(), nullptr);
    // Inverted clipping draws its content where the stencil is not, so the dark layer covers the
    // screen and leaves the hole open.
    EXPECT_TRUE(clipping()->isInverted());
    EXPECT_FLOAT_EQ(clipping()->getAlphaThreshold(), 0);
    auto* stencil = dynamic_cast<engine::Sprite*>(clipping()->getStencil());
    ASSERT_NE(stencil, nullptr);
    EXPECT_EQ(stencil->getFileName(), NoviceGuideLayer::kRectangleStencil);
    EXPECT_FLOAT_EQ(stencil->getScaleX(), 0.5f);
    EXPECT_FLOAT_EQ(stencil->getScaleY(), 2.0f);
    // The offset is added in world points and is not scaled with the stencil: (400 + 5, 400 - 5) =
    // (405, 395).
    expectAt(stencil->getPosition(), kCentreB + Vec2(5, -5), "hole");
    auto* dark = dynamic_cast<engine::LayerColor*>(clipping()->getChildren().front());
    ASSERT_NE(dark, nullptr);
    EXPECT_EQ(dark->getOpacity(), 200);
}

TEST_F(NoviceGuideLayerTest, TheHandAndItsAreaSitOnTheTargetAboveEverything) {
    show({104});  // way 4 on btn_b, hand offset (10, 0), scale 0.5, area 80 x 80
    engine::Node* hand = overlay->getHand();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(overlay->getTargetNode(), btnB);
    // In the button's own space: its centre at (50, 50) plus the step's offset of (10, 0).
    expectAt(hand->getPosition(), Vec2(50 + 10, 50), "hand");
    // Global z-orders lift the hand, and the area above it, out of the order of the tree. The hand
    // hangs deep inside the screen and would otherwise be drawn within the button's own layer.
    EXPECT_FLOAT_EQ(hand->getGlobalZOrder(), 100);
    EXPECT_FLOAT_EQ(hand->getScale(), 0.5f);
    ASSERT_EQ(hand->getChildren().size(), 1u);
    engine::Node* area = hand->getChildren().front();
    EXPECT_EQ(area->getLocalZOrder(), 10);
    EXPECT_FLOAT_EQ(area->getGlobalZOrder(), 200);
    // (40, 40) is the middle of the 80 x 80 area. The sum is (410, 400): the offset moves the hand
    // by its full 10 points, because the 0.5 scale applies to the hand and what it holds, not to
    // its position.
    expectAt(area->convertToWorldSpace(Vec2(40, 40)), kCentreB + Vec2(10, 0) * 0.5f + Vec2(5, 0),
             "the area's centre is the hand's");
    EXPECT_EQ(overlay->getMask()->getOpacity(), 0);

    // The scaled area spans 40 x 40 points around the hand.
    tapAt(area->convertToWorldSpace(Vec2(40, 40)) + Vec2(25, 0));
    EXPECT_TRUE(posted.empty());
    // At a scale of 0.5 the area reaches 20 points to each side of its middle, so the tap 25 to
    // the right missed and this one, 15 to the right, hits.
    tapAt(area->convertToWorldSpace(Vec2(40, 40)) + Vec2(15, 0));
    EXPECT_EQ(posted, std::vector<int>{104});
}

TEST_F(NoviceGuideLayerTest, APathThatLeadsNowherePointsAtTheRunningScene) {
    show({109});
    // The fallback keeps the guide usable: the hand still has a parent, and the step can still be
    // finished.
    EXPECT_EQ(overlay->getTargetNode(), scene);
    EXPECT_TRUE(log.contains("name------> panel  node = "));
    EXPECT_TRUE(log.contains("the path of step 109 leads nowhere"));
    ASSERT_NE(overlay->getHand(), nullptr);
    EXPECT_EQ(overlay->getHand()->getParent(), scene);
    // On the scene the hand stands at the middle, so a tap there completes the step.
    const engine::Size size = scene->getContentSize();
    tapAt(Vec2(size.width / 2, size.height / 2));
    EXPECT_EQ(posted, std::vector<int>{109});
}

TEST_F(NoviceGuideLayerTest, UnknownWaysWaitForATapAnywhereAndUnknownShapesDrawNoHole) {
    show({107, 108});
    EXPECT_TRUE(log.contains("step 107 has the guide way 9; it waits for a tap anywhere"));
    tapAt(kCentreB);
    EXPECT_EQ(posted, std::vector<int>{107});
    step();
    ASSERT_NE(clipping(), nullptr) << "the screen is still darkened";
    // The clipping node is there without a stencil, which keeps an unknown shape from losing the
    // darkness along with the hole.
    EXPECT_EQ(clipping()->getStencil(), nullptr);
    EXPECT_TRUE(log.contains("step 108 has the highlight shape \"X\"; no hole is drawn"));
}

TEST_F(NoviceGuideLayerTest, NoOverlayForUnknownIdsOrWithoutParent) {
    const size_t children = screen->getChildrenCount();
    EXPECT_EQ(NoviceGuideLayer::showGuide(screen, {998, 999}), nullptr);
    // The vector type is written out to choose the overload for lists; a bare {} could also be
    // read as the int 0.
    EXPECT_EQ(NoviceGuideLayer::showNoviceGuide(screen, std::vector<int>{}), nullptr);
    EXPECT_EQ(NoviceGuideLayer::showNoviceGuide(nullptr, 101), nullptr);
    // A refused call must leave nothing behind on the parent.
    EXPECT_EQ(screen->getChildrenCount(), children);
    EXPECT_TRUE(log.contains("the guide table has no step 999"));

    NoviceGuideLayer* one = NoviceGuideLayer::showNoviceGuide(screen, 101);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getParent(), screen);
}

TEST_F(NoviceGuideLayerTest, AHandlerThatClosesThePopupUnderTheOverlayEndsTheGuide) {
    openPopup();
    // The overlay is a child of this popup, so the handler takes it off the screen in the middle
    // of its own completion. It must notice that before it goes on to step 105.
    onPost = [this](int) { popup->removeFromParent(); };
    show({110, 105}, popup);
    // Held only to look at it after the popup closed; the frame's end then destroys the rest.
    engine::RefPtr<engine::Node> btnC(popup->findByName("btn_c"));
    ASSERT_NE(handOn(btnC.get()), nullptr);

    // The injector is called directly, without the step of tapAt(), so the checks below see the
    // state before the frame's end destroys anything.
    engine::InputInjector::tap(kCentreC);
    EXPECT_EQ(posted, std::vector<int>{110});
    EXPECT_FALSE(overlay->isRunning());
    EXPECT_EQ(overlay->getCurrentGuide()->getId(), 110) << "no next step over a closed popup";
    EXPECT_EQ(handOn(btnC.get()), nullptr);
    // Gives up the test's last hold on the button, so that the steps that follow really destroy
    // it.
    btnC.reset();
    step(2);

    tapAt(kCentreA);
    EXPECT_EQ(taps["btn_a"], 1);
}

TEST_F(NoviceGuideLayerTest, AHandlerThatClosesTheTargetsPopupLeavesTheNextStepWorking) {
    openPopup();
    // Limited to step 110, since the notice of 105 arrives when the popup is already destroyed and
    // the pointer must not be used.
    onPost = [this](int id) { if (id == 110) popup->removeFromParent(); };
    // Unlike the test before, the overlay is on the screen and only its target is in the popup, so
    // the guide must carry on.
    show({110, 105});
    tapAt(kCentreC);  // the frame's end destroys the popup and the button the hand was on
    EXPECT_EQ(posted, std::vector<int>{110});
    ASSERT_TRUE(overlay->isRunning());
    EXPECT_EQ(overlay->getCurrentGuide()->getId(), 105);
    step(2);

    tapAt(kCentreA);
    EXPECT_EQ(posted, (std::vector<int>{110, 105}));
    // Step 105 was finished by this tap, so the overlay took it and the button got none.
    EXPECT_EQ(taps["btn_a"], 0);
}

TEST_F(NoviceGuideLayerTest, AnOverlayThatLeavesTakesItsHandOffATargetOutsideIt) {
    openPopup();
    show({101}, popup);  // the hand goes on the screen's btn_a
    ASSERT_NE(handOn(btnA), nullptr);
    popup->removeFromParent();
    overlay = nullptr;
    // The test still holds the overlay, so the hand must go because the overlay left the scene;
    // waiting for its destructor would leave the hand on btn_a.
    step();
    EXPECT_EQ(handOn(btnA), nullptr);
    tapAt(kCentreA);
    EXPECT_EQ(taps["btn_a"], 1);
}

TEST_F(NoviceGuideLayerTest, ATargetDestroyedBeforeTheOverlayLeavesItSafeToRemove) {
    openPopup();
    show({110});  // the hand goes on the popup's btn_c
    ASSERT_NE(overlay->getHand(), nullptr);
    popup->removeFromParent();  // closed by the screen, not by the guide
    step(2);                    // the popup is destroyed; the overlay still holds the button and the hand
    ASSERT_NE(overlay->getHand(), nullptr);
    // The overlay now takes the hand off a button whose popup no longer exists. That works only
    // while it keeps its own references to both; plain pointers would dangle here.
    overlay->removeFromParent();
    overlay = nullptr;
    step(2);
    tapAt(kCentreA);
    EXPECT_EQ(taps["btn_a"], 1);
}

}  // namespace

namespace {

// A conversation points at the running scene, which holds the overlay in
// turn: the overlay leaving must let the scene go, or the whole screen leaks.
TEST_F(NoviceGuideLayerTest, AConversationLetsGoOfTheSceneWhenTheOverlayLeaves) {
    // Taken before the overlay exists, so that a reference it fails to give back shows as a higher
    // count at the end.
    const unsigned before = scene->getReferenceCount();
    show({102});
    ASSERT_EQ(overlay->getTargetNode(), scene);
    screen->removeFromParent();  // the screen leaves with its overlay, which the test still holds
    // Ends the frame, so that references waiting to be released do not enter the final count.
    step();
    EXPECT_EQ(overlay->getTargetNode(), nullptr);
    EXPECT_EQ(scene->getReferenceCount(), before);
}

}  // namespace
