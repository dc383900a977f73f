// The story player's line panels on the virtual clock: how a line types
// (ticks, the text shown, the end, the keyboard sounds), how an advance ends
// it, who stands on the stage for a speech, and how a choice takes its one
// pick and moves on a second later, with or without auto-play.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "DressUp/RoleNode.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Story/StoryBehaviors.h"
#include "Story/StoryPlayerFixture.h"
#include "platform/audio/SimpleAudioEngine.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/GLView.h"
#include "platform/core/Director.h"
#include "platform/core/Utf8.h"
#include "platform/effects/ParticleSystemQuad.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/LayerColor.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Text.h"

namespace {

using testsupport::StoryPlayerTest;
using engine::Node;

// Four characters of three bytes each in UTF-8, so typing by bytes would give 12 steps and broken
// text where typing by characters gives 4.
constexpr int kFourCharacters = 4200112;  // "优雅一点"
// The length of one step of the clock, used to turn counted frames into seconds and as the
// tolerance when times are compared.
constexpr float kFrame = 1.0f / 60;

// The numeric values appear in the traces of failing cases: 0 for narration, 1 for speech, 2 for a
// choice.
enum class Panel { Narration, Speech, Choice };

// Most tests put a single line on an idle story with show(), run it with typeOut() or play(), and
// read the panel back. Those about leaving a choice open stage 4, where real acts follow one
// another.
class StoryPanelsTest : public StoryPlayerTest {
protected:
    // A story player with no act of its own (stage 2's part after the appraisal).
    StoryDirector* idle() { return open(2, 2); }

    static engine::RefPtr<BehaviorStructure> row(BehaviorStructure::BehaviorType type, int character, int line,
                                                 BehaviorStructure::Location location = BehaviorStructure::LEFT) {
        auto* made = new BehaviorStructure(type, 1, character, "", "", "talk", line, location,
                                           BehaviorStructure::BEFORE_DRESSING);
        // The holder takes its reference before the one from new is given up. In the reverse order
        // the row would be destroyed before it could be returned.
        engine::RefPtr<BehaviorStructure> held(made);
        made->release();
        return held;
    }
    // Shows one line on that panel (no row: an empty line); the completion counts its calls.
    void show(StoryDirector* story, Panel panel, int character, int line, int& completions,
              BehaviorStructure::Location location = BehaviorStructure::LEFT) {
        auto done = [&completions](StoryDirector*) { ++completions; };
        switch (panel) {
            case Panel::Narration:
                story->showBackStory(
                    made<AvatatarBackStory>(BehaviorStructure::BACK_STORY, character, line, location), done);
                break;
            case Panel::Speech:
                story->showSpeak(made<AvatarSpeak>(BehaviorStructure::SPEAK, character, line, location), done);
                break;
            case Panel::Choice:
                story->showSpeakSelect(
                    made<AvatarSpeakSelect>(BehaviorStructure::SPEAK_SELECT, character, line, location), done);
                break;
        }
    }
    template <class T>
    T* made(BehaviorStructure::BehaviorType type, int character, int line, BehaviorStructure::Location location) {
        T* behavior = T::create();
        if (line != 0) behavior->setConfig(row(type, character, line, location).get());
        // Stepping the clock drains the autorelease pool, so the fixture keeps its own reference
        // for as long as the test runs.
        held.pushBack(behavior);
        return behavior;
    }
    // Speech and choice write into the same text node; only narration has one of its own.
    static engine::ui::Text* textOf(StoryDirector* story, Panel panel) {
        return panel == Panel::Narration ? story->getBackStoryText() : story->getSpeakText();
    }
    // Frame by frame until the line ends: the text after each tick, and the time it took.
    struct Typed {
        std::vector<std::string> shown;
        float seconds = 0;
    };
    // Steps frame by frame and notes the text whenever the tick count has changed. The limit of
    // 300 frames, 5 seconds, stops a line that never ends from hanging the test; the callers then
    // see it still typing or its time wrong.
    Typed typeOut(StoryDirector* story, Panel panel) {
        Typed typed;
        // Starts from the current count, so for a line already partly typed only the ticks still
        // to come are noted.
        size_t ticks = story->getTypedChars();
        for (int frame = 1; frame <= 300 && story->isLineTyping(); ++frame) {
            step();
            typed.seconds = frame * kFrame;
            if (story->getTypedChars() != ticks) {
                ticks = story->getTypedChars();
                typed.shown.push_back(textOf(story, panel)->getString());
            }
        }
        return typed;
    }
    // Searching backwards from position 0 can match only at the very start, so this picks the
    // effects whose path begins with the keyboard prefix.
    static int keyboardSounds() {
        int sounds = 0;
        for (const engine::AudioCall& call : engine::SimpleAudioEngine::getInstance()->calls())
            if (call.name == "playEffect" && !call.args.empty() && call.args[0].rfind("sounds/ui/keyboard_", 0) == 0) {
                // The equal length means exactly one character stands between the prefix and
                // ".mp3".
                EXPECT_EQ(call.args[0].size(), std::string("sounds/ui/keyboard_0.mp3").size()) << call.args[0];
                ++sounds;
            }
        return sounds;
    }
    // Other nodes, such as panels and options, are children of the stage too, so the figures are
    // picked out by their type.
    static std::vector<Node*> rolesOn(StoryDirector* story) {
        std::vector<engine::Node*> roles;
        for (engine::Node* child : story->getStage()->getChildren())
            if (dynamic_cast<RoleNode*>(child)) roles.push_back(child);
        return roles;
    }
    // Gives null when the option is not on the stage, which the tests also use to see that the
    // options are gone.
    static engine::ui::CheckBox* option(StoryDirector* story, int number) {
        const std::string name = "Checkbox_" + std::to_string(number);
        return dynamic_cast<engine::ui::CheckBox*>(story->getStage()->getChildByName(name));
    }
    // Ticks the box and then calls the handler directly, without a tap. The assertion leaves only
    // this helper, so the calling test goes on after a failure here.
    static void autoPlayOn(StoryDirector* story) {
        auto* autorun = dynamic_cast<engine::ui::CheckBox*>(story->getLayout()->findByName("btn_autorun"));
        ASSERT_NE(autorun, nullptr);
        autorun->setSelected(true);
        story->onCheckBoxClick(autorun, engine::ui::CheckBox::EventType::SELECTED);
    }

    engine::RefVector<StoryAct::Behavior> held;
};

// Four characters take six ticks: the first shows nothing, the next four add one character each,
// and the sixth ends the line without changing the text. At 0.07 s a tick that is 0.42 s, and at
// the choice's 0.06 s it is 0.36 s. An empty line takes two ticks, 0.14 s.
TEST_F(StoryPanelsTest, ALineTypesOneCharacterATickAndEndsTheTickAfterTheWholeLine) {
    const std::vector<std::string> four = {"", "优", "优雅", "优雅一", "优雅一点"};
    const struct {
        Panel panel;
        int line;
        std::vector<std::string> shown;
        float seconds;
        // Only narration makes keyboard sounds, one for each tick that shows text and none for the
        // ending tick: 5 for four characters, 1 for the empty line.
        int sounds;
    } cases[] = {
        {Panel::Narration, kFourCharacters, four, 0.42f, 5},
        {Panel::Speech, kFourCharacters, four, 0.42f, 0},
        {Panel::Choice, kFourCharacters, four, 0.36f, 0},
        {Panel::Narration, 0, {""}, 0.14f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.panel) * 10 + (c.line != 0));
        StoryDirector* story = idle();
        // Cleared before the line is shown, so that sounds from opening the story or from the case
        // before are not counted.
        engine::SimpleAudioEngine::getInstance()->clearCalls();
        int completions = 0;
        show(story, c.panel, 2, c.line, completions);
        ASSERT_TRUE(story->isLineTyping());
        // The total counts characters and not bytes: 4 for the four-character line, not 12.
        EXPECT_EQ(story->getTotalChars(), engine::utf8::length(story->getLineText()));
        Typed typed = typeOut(story, c.panel);
        EXPECT_EQ(typed.shown, c.shown);
        // A cut inside a multi-byte character would leave an invalid string.
        for (const std::string& text : typed.shown) EXPECT_TRUE(engine::utf8::isValid(text)) << text;
        // A tick can take effect only on a frame, so the end may be off by up to one frame; the
        // small extra covers rounding.
        EXPECT_NEAR(typed.seconds, c.seconds, kFrame + 1e-4f);
        EXPECT_FALSE(story->isLineTyping());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(keyboardSounds(), c.sounds);
        // Half a second is time for about seven more ticks, so a timer still running would show up
        // as a second completion.
        play(0.5f);
        EXPECT_EQ(completions, 1) << "the timer stopped with the line";
        EXPECT_EQ(textOf(story, c.panel)->getString(), story->getLineText());
    }
}

TEST_F(StoryPanelsTest, TheAdvanceShowsTheWholeLineEndsItAndAsksNoAutoPlay) {
    for (Panel panel : {Panel::Narration, Panel::Speech, Panel::Choice}) {
        SCOPED_TRACE(static_cast<int>(panel));
        StoryDirector* story = idle();
        int completions = 0;
        show(story, panel, 2, kFourCharacters, completions);
        autoPlayOn(story);
        ASSERT_TRUE(story->hasTouchListener()) << "auto-play waits for the line";
        // Two or three ticks, well short of the 0.36 s the quickest panel needs, so the event
        // arrives in the middle of the line.
        play(0.2f);
        ASSERT_TRUE(story->isLineTyping());
        // The event is sent directly instead of by a tap, so the test covers what the panel does
        // with it and not how touches arrive.
        story->getEventDispatcher()->dispatchCustomEvent(StoryLineBehavior::kStopEvent);
        EXPECT_FALSE(story->isLineTyping());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(textOf(story, panel)->getString(), "优雅一点");
        // The auto-play wait runs as an action on the story node itself, so a count of zero shows
        // that none is pending.
        EXPECT_EQ(story->getNumberOfRunningActions(), 0u) << "no auto-play wait was started";
        story->getEventDispatcher()->dispatchCustomEvent(StoryLineBehavior::kStopEvent);
        play(0.5f);
        EXPECT_EQ(completions, 1) << "neither the timer nor a second event ends it again";
        if (panel == Panel::Speech) {
            EXPECT_TRUE(story->getContinueArrow()->isVisible());
            EXPECT_EQ(story->getContinueArrow()->getNumberOfRunningActions(), 1u) << "the arrow bobs";
        }
        if (panel == Panel::Choice) {
            ASSERT_NE(option(story, 3), nullptr) << "the options show at once";
            EXPECT_TRUE(story->areOptionsOpen());
        } else {
            EXPECT_TRUE(story->hasTouchListener());
        }
    }
}

TEST_F(StoryPanelsTest, ATypedOutLineAsksAutoPlayExceptBeforeAChoice) {
    for (Panel panel : {Panel::Narration, Panel::Speech, Panel::Choice}) {
        SCOPED_TRACE(static_cast<int>(panel));
        StoryDirector* story = idle();
        int completions = 0;
        show(story, panel, 2, kFourCharacters, completions);
        autoPlayOn(story);
        typeOut(story, panel);
        // Narration and speech start one waiting action, while a choice starts none because it has
        // to wait for a pick.
        EXPECT_EQ(story->getNumberOfRunningActions(), panel == Panel::Choice ? 0u : 1u);
        // Taps are off in all three cases, unlike after a line that was ended by the advance.
        EXPECT_FALSE(story->hasTouchListener());
        if (panel == Panel::Speech) { EXPECT_TRUE(story->getContinueArrow()->isVisible()); }
    }
}

// One story shows narration, speech, speech and narration in turn, so the test also covers each
// kind of panel giving way to the other.
TEST_F(StoryPanelsTest, NarrationFrameSpeechFrameAndPlates) {
    StoryDirector* story = idle();
    int completions = 0;
    show(story, Panel::Narration, 0, kFourCharacters, completions);
    ASSERT_NE(story->getBackStoryPanel(), nullptr);
    EXPECT_EQ(story->getBackStoryPanel()->getParent(), story->getStage());
    // Narration lies at 60 and the speech panel at 50, so a narration panel left on the stage
    // would be drawn over the speech.
    EXPECT_EQ(story->getBackStoryPanel()->getLocalZOrder(), 60);
    EXPECT_EQ(story->getBackStoryText()->getTextColor(), engine::Color4B(121, 45, 43, 255));
    EXPECT_FALSE(story->getLayout()->findByName("btn_back")->isVisible()) << "stage 2 is not cleared";

    show(story, Panel::Speech, 2, kFourCharacters, completions, BehaviorStructure::RIGHT);
    engine::Sprite* panel = story->getSpeakPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getName(), "speak_panel");
    EXPECT_EQ(panel->getLocalZOrder(), 50);
    // The panel is taken off the stage but stays alive: the getter still returns it, and the last
    // narration puts it back.
    EXPECT_EQ(story->getBackStoryPanel()->getParent(), nullptr) << "the narration would hide the line";
    // The right-hand plate stands at x 512 and the left-hand one at 110, with the name 5 below the
    // plate's position on both sides.
    EXPECT_EQ(story->getNamePlate()->getPosition(), engine::Vec2(512, 245));
    EXPECT_TRUE(story->getNamePlate()->isFlippedX());
    EXPECT_EQ(story->getNameLabel()->getPosition(), engine::Vec2(512, 240));
    EXPECT_EQ(story->getNameLabel()->getString(), "林晓");
    EXPECT_FALSE(story->getContinueArrow()->isVisible());
    EXPECT_EQ(story->getContinueArrow()->getPosition(), engine::Vec2(592, 50));

    show(story, Panel::Speech, 1, kFourCharacters, completions);
    EXPECT_EQ(story->getNamePlate()->getPosition(), engine::Vec2(110, 245));
    EXPECT_EQ(story->getNameLabel()->getPosition(), engine::Vec2(110, 240));
    EXPECT_EQ(story->getNameLabel()->getString(), "夏沫");

    // The clear is recorded between two lines on a story that is already open, so showing the next
    // narration has to decide the button's visibility again.
    StoryManager::getInstance()->updateChapterCompleteDetail(ChapterCompleteDetail::create(2, GRADE_NONE, 0));
    show(story, Panel::Narration, 0, kFourCharacters, completions);
    EXPECT_TRUE(story->getLayout()->findByName("btn_back")->isVisible()) << "stage 2 is cleared";
    EXPECT_EQ(story->getSpeakPanel()->getParent(), nullptr);
    EXPECT_EQ(story->getBackStoryPanel()->getParent(), story->getStage());
}

TEST_F(StoryPanelsTest, WhoStandsOnTheStageForASpeech) {
    // Figures grow with the frame's height over its width.
    engine::GLView* view = engine::GLView::create("tall");
    // The frame size is set before any story is opened. It gives a factor of 1136 / 640 = 1.775,
    // so a scale that ignores the frame's shape would fail.
    view->setFrameSize(640, 1136);
    director()->setOpenGLView(view);
    const float s = 1136.0f / 640;
    const float W = tessoFramework::SCREEN_SIZE.width;
    const struct {
        int character;
        BehaviorStructure::Location location;
        // The fields are the left and right character, the left and right location, and whether
        // the left and the right one spoke. An id of -1 marks an empty side.
        PlayerPosSlot before;
        bool named;
        int roles;
        // With the factor 1.775 a silent figure gets 1.065, an enlarged one 1.1715 and the
        // protagonist 1.278.
        float scale;
        // A figure stands 50 from its edge. Moving 100 inward gives 150 on the left and W - 150 on
        // the right; the protagonist's 150 gives 200.
        engine::Vec2 at;
    } cases[] = {
        {0, BehaviorStructure::LEFT, {}, false, 0, 0, {}},
        {99, BehaviorStructure::LEFT, {}, false, 0, 0, {}},
        // New on its side: larger and 100 inward.
        {2, BehaviorStructure::RIGHT, {}, true, 1, s * 1.1f * 0.6f, {W - 150, -100}},
        // Spoke there in the act before: larger and inward again.
        {2, BehaviorStructure::LEFT, {2, -1, 1, 3, true, false}, true, 1, s * 1.1f * 0.6f, {150, -100}},
        // Stood there silent: as it stood.
        {2, BehaviorStructure::LEFT, {2, -1, 1, 3, false, false}, true, 1, s * 0.6f, {50, -100}},
        // The protagonist, a new model 150 inward.
        {1, BehaviorStructure::LEFT, {}, true, 1, s * 1.2f * 0.6f, {200, -100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.character * 10 + c.location);
        StoryDirector* story = idle();
        // The front slot holds the act before, which the speech compares itself with. It has to be
        // filled in before the line is shown, and the result is then read from the back slot.
        story->getPlayerSlots().front() = c.before;
        int completions = 0;
        show(story, Panel::Speech, c.character, kFourCharacters, completions, c.location);
        EXPECT_EQ(story->getNameLabel()->isVisible(), c.named);
        const std::vector<Node*> roles = rolesOn(story);
        ASSERT_EQ(roles.size(), static_cast<size_t>(c.roles));
        // Characters 0 and 99 have no figure, so there is nothing further to measure.
        if (roles.empty()) continue;
        auto* role = static_cast<RoleNode*>(roles.front());
        EXPECT_NEAR(role->getScale(), c.scale, 1e-4f);
        EXPECT_EQ(role->getPosition(), c.at);
        const PlayerPosSlot& now = story->getPlayerSlots().back();
        if (c.character == 1) {
            EXPECT_NE(dynamic_cast<Protagonist*>(role), nullptr);
            EXPECT_EQ(now.leftPlayerId, -1) << "the protagonist is not recorded";
            continue;
        }
        // Only the slot half on the speaker's side is checked: it must hold the character, its
        // location and the mark that it spoke.
        const bool left = c.location == BehaviorStructure::LEFT;
        EXPECT_EQ(left ? now.leftPlayerId : now.rightPlayerId, 2);
        EXPECT_EQ(left ? now.leftLocation : now.rightLocation, c.location);
        EXPECT_TRUE(left ? now.leftSpeaking : now.rightSpeaking);
    }
}

TEST_F(StoryPanelsTest, TheProtagonistWithoutAStoredOutfitWearsTheStartingClothes) {
    StoryDirector* story = idle();
    int completions = 0;
    show(story, Panel::Speech, 1, kFourCharacters, completions);
    RoleClothingManager* worn = RoleClothingManager::getInstance();
    EXPECT_EQ(worn->getClothingPropId(SORT_TOP), 104007);
    // The slot number is the prop id without its last three digits: 105007 belongs to slot 105 and
    // 107013 to slot 107.
    EXPECT_EQ(worn->getClothingPropId(static_cast<SORT>(105)), 105007);
    EXPECT_EQ(worn->getClothingPropId(static_cast<SORT>(107)), 107013);
    // The same speaker and text again, without leaving the act: the first model stays on the stage
    // and a second one joins it.
    show(story, Panel::Speech, 1, kFourCharacters, completions);
    EXPECT_EQ(rolesOn(story).size(), 2u) << "a new model for every line of hers";
}

// Character and location must both match the half of the slot on the asked side. Then the flag
// decides: with check set the figure must have been silent, without it the figure must have
// spoken.
TEST_F(StoryPanelsTest, FocusLooksAtTheSameSideOfTheActBefore) {
    const struct {
        PlayerPosSlot before;
        int character;
        int location;
        bool check;
        bool focus;
    } cases[] = {
        {{2, -1, 1, 3, false, false}, 2, 1, true, true},
        {{2, -1, 1, 3, false, false}, 2, 1, false, false},
        {{2, -1, 1, 3, true, false}, 2, 1, true, false},
        {{2, -1, 1, 3, true, false}, 2, 1, false, true},
        {{3, -1, 1, 3, false, false}, 2, 1, true, false},   // another character
        {{2, -1, 2, 3, false, false}, 2, 1, true, false},   // another location
        {{2, -1, 1, 3, true, false}, 2, 2, false, false},   // the right half is empty
        {{-1, 2, 3, 2, false, true}, 2, 2, false, true},
        {{-1, 2, 3, 2, false, false}, 2, 2, true, true},
    };
    StoryDirector* story = idle();
    for (const auto& c : cases) {
        // The query reads the front slot and shows no line, so one story serves every case once
        // the slot is overwritten.
        story->getPlayerSlots().front() = c.before;
        EXPECT_EQ(story->hasSpeakFocusAnimation(c.character, c.location, c.check), c.focus)
            << c.before.leftPlayerId << "/" << c.before.rightPlayerId << " at " << c.location << " check " << c.check;
    }
}

TEST_F(StoryPanelsTest, AChoiceTakesOnlyItsFirstPickAndMovesOnASecondLater) {
    // Stage 4 opens on the choice 4200111 and has acts after it, which an idle story lacks, so
    // moving on can be seen here.
    StoryDirector* story = open(4, 1);
    ASSERT_EQ(lineOnStage(story), 4200111);
    typeOut(story, Panel::Choice);
    EXPECT_EQ(story->getSpeakText()->getString(), "今天该穿什么呢？");
    EXPECT_FALSE(story->hasTouchListener());
    const std::vector<std::string> texts = {"优雅一点", "甜美一点", "随性一点"};
    for (int i = 1; i <= 3; ++i) {
        ASSERT_NE(option(story, i), nullptr);
        // The options run from top to bottom: the first at y 680, the second at 580, the third at
        // 480.
        EXPECT_EQ(option(story, i)->getPosition(), engine::Vec2(320, 480 + 100 * (3 - i)));
        auto* text = option(story, i)->getChildByName<engine::ui::Text>("text");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), texts[i - 1]);
    }
    int dimmers = 0;
    for (Node* child : story->getStage()->getChildren())
        if (dynamic_cast<engine::LayerColor*>(child) && child->getLocalZOrder() == 49) ++dimmers;
    // Exactly one dimming layer at 49, just below the speech panel at 50, so it darkens what is
    // behind without covering the line.
    EXPECT_EQ(dimmers, 1);
    ASSERT_TRUE(tapStage());
    EXPECT_EQ(lineOnStage(story), 0) << "a tap on the stage does not pass the choice";
    EXPECT_EQ(story->getCurrentAct(), story->getActs().at(0));

    engine::ui::CheckBox* chosen = option(story, 2);
    ASSERT_TRUE(engine::InputInjector::tapNode("Checkbox_2"));
    EXPECT_EQ(chosen->getChildByName<engine::ui::Text>("text")->getTextColor(), engine::Color4B(252, 108, 154, 255));
    // None of the next three attempts may count: the picked option again, another option, and a
    // call straight to the handler. The last goes around touch handling, so the handler itself has
    // to refuse it.
    engine::InputInjector::tapNode("Checkbox_2");
    engine::InputInjector::tapNode("Checkbox_1");
    story->onCheckBoxClick(option(story, 3), engine::ui::CheckBox::EventType::SELECTED);
    // A quarter of a second after the pick the chosen option has lost its text, turned transparent
    // and gained a particle burst.
    play(0.25f);
    EXPECT_EQ(chosen->getChildByName("text"), nullptr);
    bool burst = false;
    for (Node* child : chosen->getChildren()) burst |= dynamic_cast<engine::ParticleSystemQuad*>(child) != nullptr;
    EXPECT_TRUE(burst);
    EXPECT_EQ(chosen->getOpacity(), 0);
    // 0.8 s have passed since the pick, still short of the full second.
    play(0.55f);
    EXPECT_FLOAT_EQ(option(story, 1)->getScale(), 0);
    EXPECT_EQ(option(story, 3)->getOpacity(), 100);
    EXPECT_EQ(lineOnStage(story), 0) << "still waiting";
    // This brings the total to 1.05 s, just past the second after which the story moves on.
    play(0.25f);
    EXPECT_TRUE(story->hasTouchListener());
    EXPECT_EQ(lineOnStage(story), 4200121) << "one advance: the next act's line";
    // An advance during typing ends the line, so a second one from the ignored picks would have
    // left this line already complete.
    EXPECT_TRUE(story->isLineTyping()) << "no second advance ended it";
    // The part starts with three acts, and leaving the choice takes one away.
    EXPECT_EQ(story->getActs().size(), 2u);
}

TEST_F(StoryPanelsTest, ATapWhileTheChoiceTypesShowsItWholeWithTheOptionsAtOnce) {
    StoryDirector* story = open(4, 1);
    // Enough for one tick of 0.06 s, so the line has begun but is far from done.
    play(0.1f);
    ASSERT_TRUE(story->isLineTyping());
    ASSERT_TRUE(tapStage());
    EXPECT_EQ(story->getSpeakText()->getString(), "今天该穿什么呢？");
    EXPECT_TRUE(story->areOptionsOpen());
    // Taps are off once the options are open, so another tap on the stage cannot skip the choice.
    EXPECT_FALSE(story->hasTouchListener());
    ASSERT_TRUE(engine::InputInjector::tapNode("Checkbox_1"));
    play(1.05f);
    EXPECT_EQ(lineOnStage(story), 4200121);
    EXPECT_EQ(option(story, 1), nullptr) << "leaving the act cleared the options";
}

TEST_F(StoryPanelsTest, UnderAutoPlayAChoiceStillWaitsForItsOption) {
    StoryDirector* story = open(4, 1);
    autoPlayOn(story);
    typeOut(story, Panel::Choice);
    // Well beyond the wait after an ordinary line, for which 1.1 s is enough at the end of this
    // test.
    play(3.0f);
    EXPECT_TRUE(story->areOptionsOpen());
    // Switching auto-play on is a second way in which a wait could start, so it must not pass the
    // open options either.
    autoPlayOn(story);  // once more while the options show
    play(2.0f);
    EXPECT_TRUE(story->areOptionsOpen());
    // All three acts are still there, so neither wait has moved the story on.
    EXPECT_EQ(story->getActs().size(), 3u);

    // The guide's step 76 picks the second option.
    NoviceGuideManager::getInstance()->setFinishGuide(1, false);
    // The step is posted without any guide layer on screen. The story handles it inside the call,
    // since the options are already closed on the next line with no frame run in between.
    engine::NotificationCenter::getInstance()->postNotification(NoviceGuideLayer::kNotification,
                                                                 NoviceGuideManager::getInstance()->getGuideData(76));
    EXPECT_FALSE(story->areOptionsOpen());
    EXPECT_EQ(option(story, 2)->getChildByName<engine::ui::Text>("text")->getTextColor(),
              engine::Color4B(252, 108, 154, 255));
    play(1.05f);
    EXPECT_EQ(lineOnStage(story), 4200121);
    typeOut(story, Panel::Speech);
    // Long enough for the auto-play wait after the speech to run out and bring the next act.
    play(1.1f);
    EXPECT_EQ(lineOnStage(story), 4200101) << "auto-play goes on after the choice";
}

TEST_F(StoryPanelsTest, GuideStep76PointsAtTheOptionItPicks) {
    StoryDirector* story = open(4, 1);
    typeOut(story, Panel::Choice);
    // The overlay needs an option to point at, so it is shown only once the options are on the
    // stage.
    ASSERT_TRUE(story->areOptionsOpen());
    NoviceGuideLayer* overlay = NoviceGuideLayer::showNoviceGuide(director()->getRunningScene(), 76);
    ASSERT_NE(overlay, nullptr);
    play(0.1f);
    // This is the same second option that the posted step 76 picks in the test above, so the guide
    // points at what it will choose.
    EXPECT_EQ(overlay->getTargetNode(), option(story, 2));
}

}  // namespace
