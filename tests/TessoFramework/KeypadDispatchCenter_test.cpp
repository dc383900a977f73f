// The back key walks the layers on stage from the newest to the oldest until
// one handles it, survives layers leaving or arriving during the walk, and
// reaches the application side at most once per press.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "TessoFramework/Layer/CFLayer.h"
#include "TessoFramework/Layer/StudioLayer.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace {

using Strings = std::vector<std::string>;

// Notes its name when asked and answers as told, after an optional step.
class AskedLayer : public CFLayer {
public:
    // The layer is autoreleased, so it must be added to a parent before the frame ends. The
    // journal is only borrowed and has to outlive the layer.
    static AskedLayer* create(const std::string& name, Strings* journal, bool answer,
                              std::function<void(AskedLayer*)> step = nullptr) {
        auto* layer = new AskedLayer();
        layer->init();
        layer->setName(name);
        layer->_journal = journal;
        layer->_answer = answer;
        layer->_step = std::move(step);
        layer->autorelease();
        return layer;
    }
    bool onBackKeyDown() override {
        _journal->push_back(getName());
        // The step may take this very layer off the stage, and _answer is read afterwards, so the
        // layer must still be held by someone during the call.
        if (_step) _step(this);
        return _answer;
    }

private:
    Strings* _journal = nullptr;
    bool _answer = false;
    std::function<void(AskedLayer*)> _step;
};

class KeypadDispatchCenterTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene = runScene();
    }
    // Entering the stage registers a layer with the dispatcher, so the order of the add() calls is
    // the order of age, oldest first.
    AskedLayer* add(const std::string& name, bool answer, std::function<void(AskedLayer*)> step = nullptr) {
        AskedLayer* layer = AskedLayer::create(name, &asked, answer, std::move(step));
        scene->addChild(layer);
        return layer;
    }
    engine::Scene* scene = nullptr;
    Strings asked;
};

TEST_F(KeypadDispatchCenterTest, NewestLayerIsAskedFirstAndAnAnswerOfTrueEndsTheWalk) {
    const struct {
        bool popupAnswer;
        Strings expected;
    } cases[] = {
        {true, {"popup"}},
        {false, {"popup", "screen"}},
    };
    for (const auto& c : cases) {
        asked.clear();
        AskedLayer* screen = add("screen", false);
        AskedLayer* popup = add("popup", c.popupAnswer);
        engine::InputInjector::backKey();
        EXPECT_EQ(asked, c.expected);
        // Both layers leave before the next row, otherwise they would be asked again there.
        popup->removeFromParent();
        screen->removeFromParent();
    }
}

TEST_F(KeypadDispatchCenterTest, OnlyTheReleaseOfTheBackKeyStartsAWalk) {
    add("screen", false);
    engine::LogCapture log;
    // Neither the press of the back key nor the release of another key asks a layer; both are only
    // logged.
    engine::InputInjector::keyPressed(engine::KeyCode::KEY_BACK);
    engine::InputInjector::keyReleased(engine::KeyCode::KEY_MENU);
    EXPECT_TRUE(asked.empty());
    EXPECT_TRUE(log.contains("KeypadDispatchCenter 6 onKeyPressed"));
    EXPECT_TRUE(log.contains("KeypadDispatchCenter 15 onKeyReleased"));
    engine::InputInjector::keyReleased(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(asked, Strings{"screen"});
}

TEST_F(KeypadDispatchCenterTest, LayerClosingItselfDuringTheWalkLetsTheNextOlderOneBeAsked) {
    add("screen", false);
    add("middle", false);
    add("popup", false, [](AskedLayer* self) { self->removeFromParent(); });
    engine::InputInjector::backKey();
    EXPECT_EQ(asked, (Strings{"popup", "middle", "screen"}));
    // The popup left the dispatcher for good, not just for this walk, as the second press
    // confirms.
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->getDelegateCount(), 2u);
    asked.clear();
    engine::InputInjector::backKey();
    EXPECT_EQ(asked, (Strings{"middle", "screen"}));
}

TEST_F(KeypadDispatchCenterTest, LayerRemovedByAnotherDuringTheWalkIsNotAsked) {
    AskedLayer* screen = add("screen", false);
    AskedLayer* middle = add("middle", false);
    // The middle layer is registered when the walk begins, so the walk must notice that it has
    // gone before its turn comes.
    add("popup", false, [middle](AskedLayer*) { middle->removeFromParent(); });
    engine::InputInjector::backKey();
    EXPECT_EQ(asked, (Strings{"popup", "screen"}));
    (void)screen;
}

TEST_F(KeypadDispatchCenterTest, LayerRegisteredDuringTheWalkIsAskedOnlyFromTheNextPress) {
    add("screen", false, [this](AskedLayer*) {
        // The name is noted before the step runs, so the size is 1 on the first press; the check
        // keeps a second "late" from being added.
        if (asked.size() == 1) add("late", true);
    });
    engine::InputInjector::backKey();
    EXPECT_EQ(asked, Strings{"screen"});
    engine::InputInjector::backKey();
    // The list runs on over both presses. The first added "screen"; on the second, "late" is the
    // newest, is asked first and ends the walk with true, so "screen" is not asked again.
    EXPECT_EQ(asked, (Strings{"screen", "late"}));
}

TEST_F(KeypadDispatchCenterTest, WithNoLayerOnStageTheKeyDoesNothing) {
    engine::InputInjector::backKey();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(javaBackCount, 0);
}

TEST_F(KeypadDispatchCenterTest, RegisteredLayerIsHeldUntilItLeavesTheStage) {
    AskedLayer* layer = add("screen", false);
    step();  // the creation's pool reference is gone; the scene and the dispatcher hold it
    EXPECT_EQ(layer->getReferenceCount(), 2u);
    // Our own reference keeps the layer alive, so that its count can still be read after the
    // removal.
    layer->retain();
    layer->removeFromParent();
    step();
    EXPECT_EQ(layer->getReferenceCount(), 1u);  // only ours: the scene's and the dispatcher's are gone
    EXPECT_EQ(KeypadDispatchCenter::getInstance()->getDelegateCount(), 0u);
    // Gives back the reference taken above, the last one left.
    layer->release();
}

// Two screens keeping the default answer, and mixtures with a handling layer:
// the application side hears the key once, and not at all when a layer
// handled it, wherever that layer stands in the walk.
TEST_F(KeypadDispatchCenterTest, ApplicationSideHearsAPressAtMostOnceAndOnlyWhenNoLayerHandledIt) {
    // In the row with a handling screen under a default popup, the popup is asked first and gives
    // the default answer, then the screen handles the key. Nothing may be sent in that case, so
    // the default answer can only note its request, and the sending waits for the end of the walk.
    const struct {
        const char* name;
        std::vector<int> layers;  // bottom first: 0 default screen, 1 handles, 2 declines
        int sent;
    } cases[] = {
        {"two default screens", {0, 0}, 1},
        {"default under a declining popup", {0, 2}, 1},
        {"default under a handling popup", {0, 1}, 0},
        {"handling screen under a default popup", {1, 0}, 0},
        {"only declining layers", {2, 2}, 0},
    };
    for (const auto& c : cases) {
        javaBackCount = 0;
        std::vector<engine::Node*> added;
        for (int kind : c.layers) {
            engine::Node* layer = kind == 0 ? static_cast<engine::Node*>(StudioLayer::createWithCSB("csb/popup.csb"))
                                            : add("layer", kind == 1);
            // add() has already put the other kinds on the scene; a second addChild would add the
            // same node twice.
            if (kind == 0) scene->addChild(layer);
            added.push_back(layer);
        }
        engine::InputInjector::backKey();
        EXPECT_EQ(javaBackCount, c.sent) << c.name;
        // The second press must count just like the first: a request left over from one walk, or a
        // block against sending twice, would spoil the total.
        engine::InputInjector::backKey();
        EXPECT_EQ(javaBackCount, 2 * c.sent) << c.name << ", second press";
        for (engine::Node* layer : added) layer->removeFromParent();
    }
}

TEST_F(KeypadDispatchCenterTest, DefaultAnswerOutsideAWalkSendsAtOnce) {
    StudioLayer* screen = StudioLayer::createWithCSB("csb/popup.csb");
    // Called directly, with no walk whose end could do the sending, so the application side is
    // told within the call. The answer is still false.
    EXPECT_FALSE(screen->onBackKeyDown());
    EXPECT_EQ(javaBackCount, 1);
}

}  // namespace
