/*
 * Connects act rows to the story player's panels. Each execute() passes the behaviour and a
 * completion callback to the matching show call, and the behaviour counts as ended only when that
 * callback runs. An advance does not set the flag itself; it posts an event and leaves the ending
 * to the panel.
 */
#include "Story/StoryBehaviors.h"

#include "Story/StoryDirector.h"
#include "TessoFramework/Localization.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"

namespace {

template <class T>
T* createBehavior() {
    T* behavior = new T();
    // The caller gets no reference of its own and must retain the behaviour to keep it past the
    // autorelease.
    behavior->autorelease();
    return behavior;
}

}  // namespace

void StoryLineBehavior::onOperation(StoryOperationType operation) {
    if (operation != STORY_OPERATION_ADVANCE) return;
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kStopEvent);
}

std::function<void(StoryDirector*)> StoryLineBehavior::completion() {
    // A panel may report after its act was left: the behaviour lives until then.
    engine::RefPtr<StoryLineBehavior> self(this);
    return [self](StoryDirector*) { self->_ended = true; };
}

std::string StoryLineBehavior::lineText(int offset) const {
    BehaviorStructure* row = getConfig();
    if (!row) return "";
    // Consecutive ids hold a choice's texts: for id 1001 the line is 1001 and its options 1002 to
    // 1004.
    return tessoFramework::Localization::getInstance()->getString(row->getSpeakConversitionId() + offset);
}

AvatarSpeak* AvatarSpeak::create() { return createBehavior<AvatarSpeak>(); }
void AvatarSpeak::execute(StoryDirector* director) { director->showSpeak(this, completion()); }

AvatatarBackStory* AvatatarBackStory::create() { return createBehavior<AvatatarBackStory>(); }
void AvatatarBackStory::execute(StoryDirector* director) { director->showBackStory(this, completion()); }

AvatarSpeakSelect* AvatarSpeakSelect::create() { return createBehavior<AvatarSpeakSelect>(); }
void AvatarSpeakSelect::execute(StoryDirector* director) { director->showSpeakSelect(this, completion()); }

std::vector<std::string> AvatarSpeakSelect::getSelectContent() const {
    if (!getConfig()) return {};
    return {lineText(1), lineText(2), lineText(3)};
}
