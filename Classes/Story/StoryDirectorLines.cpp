// The story player's line panels, as a stand-in until the typed panels land:
// a line shows whole in one text on the stage ("txt_line") and ends on the
// first tick of the typing timer, or at once on an advance. A line before a
// choice ends the same way, without options, and gives the taps back as a
// chosen option would, so taps alone play a story. Narration and speech that
// end by the timer ask auto-play to go on, as typed lines do.
#include "Story/StoryBehaviors.h"
#include "Story/StoryDirector.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/events/EventCustom.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kLineTick = 0.07f;
constexpr float kChoiceLineTick = 0.06f;
constexpr const char* kLineLabel = "txt_line";
constexpr int kLineZOrder = 50;
constexpr float kLineFontSize = 30;
// The text's baseline sits this far above the bottom of the screen.
constexpr float kLineHeight = 160;

}  // namespace

void StoryDirector::showBackStory(AvatatarBackStory* behavior, LineCompletion completion) {
    _backStoryTyping = true;
    startLine(behavior, behavior->getStoryContent(), std::move(completion), kLineTick, true);
}

void StoryDirector::showSpeak(AvatarSpeak* behavior, LineCompletion completion) {
    _speakTyping = true;
    startLine(behavior, behavior->getSpeakContent(), std::move(completion), kLineTick, true);
}

void StoryDirector::showSpeakSelect(AvatarSpeakSelect* behavior, LineCompletion completion) {
    _currentSelect = behavior;
    _speakTyping = true;
    startLine(behavior, behavior->getSpeakContent(), std::move(completion), kChoiceLineTick, false);
}

void StoryDirector::onOptionChosen(engine::ui::CheckBox* option) {
    engine::log("StoryDirector: option \"%s\" chosen while no choice shows its options", option->getName().c_str());
}

void StoryDirector::startLine(StoryAct::Behavior* behavior, const std::string& text, LineCompletion completion,
                              float interval, bool autoPlay) {
    if (BehaviorStructure* row = behavior->getConfig())
        if (!row->getBgResPath().empty()) setActBackground(row->getBgResPath());
    _lineText = text;
    _lineCompletion = std::move(completion);
    _lineAsksAutoPlay = autoPlay;
    if (!_lineLabel && _stage) {
        _lineLabel = engine::ui::Text::create("", "", kLineFontSize);
        _lineLabel->setName(kLineLabel);
        _lineLabel->setPosition(engine::Vec2(tessoFramework::SCREEN_SIZE.width / 2, kLineHeight));
        _stage->addChild(_lineLabel, kLineZOrder);
    }
    if (_lineLabel) _lineLabel->setString(text);
    engine::EventDispatcher* events = getEventDispatcher();
    events->removeCustomEventListeners(StoryLineBehavior::kStopEvent);
    _stopListener.reset(events->addCustomEventListener(StoryLineBehavior::kStopEvent,
                                                       [this](engine::EventCustom*) { finishLine(false); }));
    schedule([this](float) { finishLine(true); }, interval, kTypingKey);
}

void StoryDirector::finishLine(bool byTyping) {
    if (!isLineTyping()) return;
    unschedule(kTypingKey);
    _backStoryTyping = false;
    _speakTyping = false;
    if (!_lineAsksAutoPlay) registTouchEvent();
    else if (byTyping) autoPlayStory(_autoPlay);
    LineCompletion completion = _lineCompletion;
    if (completion) completion(this);
}
