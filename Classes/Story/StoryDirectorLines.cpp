// The story player's line panels: narration in the scenario frame, a
// speaker's line in the dialogue frame, and the line before a choice. A line
// types one UTF-8 character a tick; the first tick shows nothing and the tick
// after the whole line ends it. An advance meanwhile (the stop event) shows it
// whole and ends it at once. Narration and speech that type out ask auto-play
// to go on; a choice always waits for its option.
#include <cstdio>
#include <cstdlib>

#include "DressUp/RoleConfig.h"
#include "DressUp/RoleNode.h"
#include "Story/StoryBehaviors.h"
#include "Story/StoryDirector.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/events/EventCustom.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/Text.h"

namespace {

// Shows a line of the story on its panel and types it out on a timer. Each of the three show
// methods readies its panel, hands text and completion to prepareLine and then starts the ticks;
// prepareLine must come first, because it resets the counters that typingTick reads. A line ends
// either in lineTypedOut, when the ticks run past its last character, or in lineStopped, when the
// stop event arrives. Both switch on _linePanel, clear the typing flag and call the stored
// completion. The panels are built once and reused, so each show method clears what the last line
// left.
constexpr float kLineTick = 0.07f;
constexpr float kChoiceLineTick = 0.06f;
constexpr const char* kScenarioPicture = "ui_public/dialogue/bg_scenario.png";
constexpr const char* kDialoguePicture = "ui_public/dialogue/bg_dialogue.png";
constexpr const char* kProtagonistPlate = "ui_public/dialogue/bg_dialogue1.png";
constexpr const char* kOtherPlate = "ui_public/dialogue/bg_dialogue2.png";
constexpr const char* kArrowPicture = "ui_public/dialogue/guide.png";
constexpr const char* kSpeakPanelName = "speak_panel";
constexpr float kFontSize = 30;
constexpr int kScenarioZOrder = 60;
constexpr int kDialogueZOrder = 50;
constexpr int kNameZOrder = 10;
constexpr const char* kKeyboardSound = "sounds/ui/keyboard_%d.mp3";
constexpr int kKeyboardSounds = 10;
const engine::Color4B kLineColour(121, 45, 43, 255);
const engine::Vec2 kLeftPlate(110, 245);
const engine::Vec2 kRightPlate(512, 245);
const engine::Vec2 kNameBelowPlate(0, -5);
const engine::Vec2 kArrowPosition(592, 50);
const engine::Vec2 kArrowBob(0, 20);
constexpr float kArrowBobTime = 0.5f;
constexpr int kProtagonist = 1;

// The picture, or an empty sprite (with a log line) when it does not load.
engine::Sprite* panelSprite(const char* picture) {
    // Callers use the result without a null check, which is why a missing picture still yields a
    // sprite.
    if (engine::Sprite* sprite = engine::Sprite::create(picture)) return sprite;
    engine::log("StoryDirector: no panel picture \"%s\"", picture);
    return engine::Sprite::create();
}

// A panel's line text: fixed size, anchored top-left near the panel's top.
engine::ui::Text* lineTextOf(engine::Sprite* panel) {
    auto* text = engine::ui::Text::create("", StoryDirector::kPanelFont, kFontSize);
    text->setTextColor(kLineColour);
    text->ignoreContentAdaptWithSize(false);
    // The 70 is the left margin of 35 taken twice. On a panel 640 wide the text is 570 wide, from
    // 35 to 605.
    text->setTextAreaSize(engine::Size(panel->getContentSize().width - 70, 200));
    // Anchored at its top, the text keeps its first row in place while typing adds rows below it.
    text->setAnchorPoint(engine::Vec2(0, 1));
    text->setPosition(tessoFramework::CFVec2(35, 200, false, false));
    panel->addChild(text);
    return text;
}

void placePanel(engine::Sprite* panel) {
    panel->setAnchorPoint(engine::Vec2(0.5f, 0));
    panel->setPosition(tessoFramework::CFVec2(0, 0, tessoFramework::FIT_CENTER_X));
}

// The panel on the stage layer at that z, once, and the other frame off it:
// a narration left over the dialogue frame would hide the next line.
void putOnStage(engine::Node* panel, engine::Node* other, engine::Layer* stage, int zOrder) {
    if (other && other->getParent()) other->removeFromParent();
    // A panel already on this stage stays as it is. One that the other frame pushed off has no
    // parent any more and is added again below; the director's own member keeps it alive in
    // between.
    if (!stage || panel->getParent() == stage) return;
    if (panel->getParent()) panel->removeFromParent();
    stage->addChild(panel, zOrder);
}

// The story's back button waits until the player has cleared stage 2.
void showBackButtonOnceStageTwoIsCleared(engine::Node* layout) {
    if (engine::Node* back = layout ? layout->findByName("btn_back") : nullptr)
        back->setVisible(StoryManager::getInstance()->getChapterCompleteDetail(2) != nullptr);
}

}  // namespace

// The panel and its text are made at the first narration. A row without a config leaves the
// background alone, and the line still types.
void StoryDirector::showBackStory(AvatatarBackStory* behavior, LineCompletion completion) {
    if (BehaviorStructure* row = behavior->getConfig()) setActBackground(row->getBgResPath());
    showBackButtonOnceStageTwoIsCleared(_layout);
    if (!_backStoryPanel) {
        _backStoryPanel.reset(panelSprite(kScenarioPicture));
        placePanel(_backStoryPanel.get());
        _backStoryText = lineTextOf(_backStoryPanel.get());
    }
    // Cleared before the panel goes on the stage, or the previous narration would show until the
    // first tick.
    _backStoryText->setString("");
    putOnStage(_backStoryPanel.get(), _speakPanel.get(), _stage, kScenarioZOrder);
    prepareLine(LinePanel::Narration, behavior->getStoryContent(), std::move(completion));
    scheduleBackStory();
}

void StoryDirector::showSpeak(AvatarSpeak* behavior, LineCompletion completion) {
    showBackButtonOnceStageTwoIsCleared(_layout);
    if (BehaviorStructure* row = behavior->getConfig()) setActBackground(row->getBgResPath());
    // Has to run before the text, arrow and plate are touched, since it creates them on first use.
    makeSpeakPanel(true);
    _speakText->setString("");
    putOnStage(_speakPanel.get(), _backStoryPanel.get(), _stage, kDialogueZOrder);
    const int character = behavior->getConfig() ? behavior->getConfig()->getCharacterId() : 0;
    placeNamePlate(character, behavior->displayAtLeft());
    _continueArrow->stopAllActions();
    // The bob moves the arrow by offsets from where it is. Stopped halfway, at y 60 instead of 50,
    // it would start the next bob from there, so it is put back.
    _continueArrow->setPosition(kArrowPosition);
    prepareLine(LinePanel::Speech, behavior->getSpeakContent(), std::move(completion));
    scheduleSpeake();
    // Comes after placeNamePlate: that one sets the plate and label position, this one fills in
    // the name or hides it.
    showSpeaker(behavior);
}

void StoryDirector::showSpeakSelect(AvatarSpeakSelect* behavior, LineCompletion completion) {
    // Kept for showSelect, which reads the option texts from it when the line has ended.
    _currentSelect = behavior;
    if (BehaviorStructure* row = behavior->getConfig()) setActBackground(row->getBgResPath());
    makeSpeakPanel(false);
    _speakText->setString("");
    _nameLabel->setTextColor(engine::Color4B::WHITE);
    _nameLabel->setPosition(kLeftPlate);
    putOnStage(_speakPanel.get(), _backStoryPanel.get(), _stage, kDialogueZOrder);
    const int character = behavior->getConfig() ? behavior->getConfig()->getCharacterId() : 0;
    // The cache is asked only for ids from 1 up; 0 means that nobody speaks the question, and it
    // is shown as narration.
    RoleNode* speaker = character >= 1 ? getCachedPlayer(character, _stageConfig->getChapterIndex()) : nullptr;
    if (character < 1) {
        // The frame stays a scenario frame for the rest of the story.
        if (!_speakPanel->setTexture(kScenarioPicture))
            engine::log("StoryDirector: no panel picture \"%s\"", kScenarioPicture);
        _nameLabel->setVisible(false);
    } else if (!speaker || !speaker->getRoleCfg()) {
        engine::log("StoryDirector: character %d of the choice has no row; its line shows without a name", character);
        _nameLabel->setVisible(false);
    } else {
        placeNamePlate(character, behavior->displayAtLeft());
        _nameLabel->setString(speaker->getRoleCfg()->getName());
        _nameLabel->setVisible(true);
    }
    prepareLine(LinePanel::Choice, behavior->getSpeakContent(), std::move(completion));
    scheduleSpeakSelect();
}

// Later calls return at once, so named matters only to the call that builds the panel, be it for
// speech or for a choice.
void StoryDirector::makeSpeakPanel(bool named) {
    if (_speakPanel) return;
    _speakPanel.reset(panelSprite(kDialoguePicture));
    if (named) _speakPanel->setName(kSpeakPanelName);
    placePanel(_speakPanel.get());
    _speakText = lineTextOf(_speakPanel.get());
    _nameLabel = engine::ui::Text::create("", StoryDirector::kPanelFont, kFontSize);
    _nameLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The plate is added further down without a z of its own; this z keeps the name drawn over it.
    _speakPanel->addChild(_nameLabel, kNameZOrder);
    _continueArrow = panelSprite(kArrowPicture);
    _continueArrow->setVisible(false);
    _speakPanel->addChild(_continueArrow);
    _namePlate = panelSprite(kProtagonistPlate);
    _speakPanel->addChild(_namePlate);
}

// The protagonist has a plate picture of her own and all other characters share one. The label
// sits 5 below the plate's position: 110, 240 on the left and 512, 240 on the right.
void StoryDirector::placeNamePlate(int character, bool left) {
    const char* plate = character == kProtagonist ? kProtagonistPlate : kOtherPlate;
    if (!_namePlate->setTexture(plate)) engine::log("StoryDirector: no panel picture \"%s\"", plate);
    _nameLabel->setTextColor(engine::Color4B::WHITE);
    // Once mirrored for a speaker on the right, the plate stays mirrored.
    if (!left) _namePlate->setFlippedX(true);
    const engine::Vec2 at = left ? kLeftPlate : kRightPlate;
    _namePlate->setPosition(at);
    _nameLabel->setPosition(at + kNameBelowPlate);
}

void StoryDirector::scheduleBackStory() {
    _backStoryTyping = true;
    startTyping(kLineTick);
}

void StoryDirector::scheduleSpeake() {
    _speakTyping = true;
    startTyping(kLineTick);
}

void StoryDirector::scheduleSpeakSelect() {
    // A choice types into the speech panel, so it shares that panel's flag; only its tick is
    // shorter.
    _speakTyping = true;
    startTyping(kChoiceLineTick);
}

void StoryDirector::prepareLine(LinePanel panel, const std::string& text, LineCompletion completion) {
    _linePanel = panel;
    _lineText = text;
    // Counted in characters, not bytes: "né" takes 3 bytes but counts 2. The prefix in typingTick
    // uses the same unit and so never cuts a character in half.
    _totalChars = engine::utf8::length(text);
    _typedChars = 0;
    _lineCompletion = std::move(completion);
    engine::EventDispatcher* events = getEventDispatcher();
    // Removal goes by event name and takes the previous line's listener with it, so one stop event
    // calls lineStopped once and not once per line shown.
    events->removeCustomEventListeners(StoryLineBehavior::kStopEvent);
    _stopListener.reset(
        events->addCustomEventListener(StoryLineBehavior::kStopEvent, [this](engine::EventCustom*) { lineStopped(); }));
}

void StoryDirector::startTyping(float interval) {
    // The key is the handle for the timer: unschedule stops typing with it, and the auto-play box
    // uses it to ask whether a line is still under way.
    schedule([this](float) { typingTick(); }, interval, kTypingKey);
}

engine::ui::Text* StoryDirector::typingText() const {
    return _linePanel == LinePanel::Narration ? _backStoryText : _speakText;
}

// For "Hey" the total is 3: four ticks show 0, 1, 2 and 3 characters, and the fifth finds 4 > 3
// and ends the line, about 0.35 s at 0.07 s a tick. An empty line takes two ticks.
void StoryDirector::typingTick() {
    if (_typedChars > _totalChars) {
        lineTypedOut();
        return;
    }
    typingText()->setString(engine::utf8::prefix(_lineText, _typedChars));
    ++_typedChars;
    if (_linePanel == LinePanel::Narration) {
        char sound[64];
        // lrand48 is never negative, so the remainder picks a sound from 0 to 9.
        std::snprintf(sound, sizeof sound, kKeyboardSound, static_cast<int>(lrand48() % kKeyboardSounds));
        RXAudioUtil::getInstance()->playEffect(sound, false);
    } else if (_linePanel == LinePanel::Speech) {
        // Hides the arrow that the previous spoken line left showing; it comes back when this line
        // ends.
        _continueArrow->setVisible(false);
    }
}

// The timer is stopped before anything else, because a further tick would end the same line again.
// For narration and speech the flag is cleared before auto-play and the completion run, so neither
// finds the line still typing.
void StoryDirector::lineTypedOut() {
    unschedule(kTypingKey);
    // Copied: the completion may end the act that holds the behaviour.
    LineCompletion completion = _lineCompletion;
    switch (_linePanel) {
        case LinePanel::Narration:
            _backStoryTyping = false;
            autoPlayStory(_autoPlay);
            if (completion) completion(this);
            break;
        case LinePanel::Speech:
            _speakTyping = false;
            autoPlayStory(_autoPlay);
            if (completion) completion(this);
            showContinueArrow();
            break;
        case LinePanel::Choice:
            // Must come before the completion: that call may end the act holding the behaviour,
            // and showSelect still reads the option texts from it.
            showSelect();
            _speakTyping = false;
            if (completion) completion(this);
            break;
    }
}

// Differs from lineTypedOut in that it fills in the whole text itself and does not call
// autoPlayStory, since the advance came from outside the timer.
void StoryDirector::lineStopped() {
    // The event may come from a story that no longer types: nothing to stop.
    if (!isLineTyping()) return;
    unschedule(kTypingKey);
    // A copy for the same reason as in lineTypedOut: the call may replace or release what the
    // member refers to.
    LineCompletion completion = _lineCompletion;
    switch (_linePanel) {
        case LinePanel::Narration:
            _backStoryTyping = false;
            if (completion) completion(this);
            _backStoryText->setString(_lineText);
            break;
        case LinePanel::Speech:
            _speakTyping = false;
            if (completion) completion(this);
            showContinueArrow();
            _speakText->setString(_lineText);
            break;
        case LinePanel::Choice:
            _speakText->setString(_lineText);
            // Before the completion here too, as the options are read from the behaviour.
            showSelect();
            _speakTyping = false;
            if (completion) completion(this);
            break;
    }
}

void StoryDirector::showContinueArrow() {
    _continueArrow->setVisible(true);
    // Drops a bob that is still running, so two of them never add up.
    _continueArrow->stopAllActions();
    // Up 20 in half a second and down 20 in the next: the offsets cancel, and the arrow does not
    // drift however long it repeats.
    _continueArrow->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveBy::create(kArrowBobTime, kArrowBob),
                                 engine::MoveBy::create(kArrowBobTime, engine::Vec2(-kArrowBob.x, -kArrowBob.y)))));
}
