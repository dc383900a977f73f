/*
 * Plays a list of behaviours as a queue. play() starts the front one and schedules a check that
 * polls it; when it reports its end, the check erases it and calls play() for the rest. The act
 * holds references to its behaviours and each behaviour to its row, while the story player is only
 * a back pointer.
 */
#include "Story/StoryAct.h"

#include "Story/StoryDirector.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"

StoryAct::Behavior::~Behavior() {
    if (_config) _config->release();
}

void StoryAct::Behavior::setConfig(BehaviorStructure* config) {
    if (!config) {
        ENGINE_ASSERT(false, "Behavior config illegal");
        return;
    }
    // Retained before the old row is released, so setting the same row again cannot free it.
    config->retain();
    if (_config) _config->release();
    _config = config;
}

int StoryAct::Behavior::getLocation() const { return _config ? static_cast<int>(_config->getLocation()) : LEFT; }

StoryAct::StoryAct(StoryDirector* director) : _director(director) {}

StoryAct::~StoryAct() {
    if (engine::Director* director = engine::Director::getInstanceIfExists())
        director->getScheduler()->unscheduleAllForTarget(this);
}

void StoryAct::appendBehavior(Behavior* behavior) {
    if (behavior) _behaviors.pushBack(behavior);
}

void StoryAct::play(std::function<void()> endFunction) {
    if (_behaviors.empty()) {
        _current = nullptr;
        if (endFunction) endFunction();
        return;
    }
    _current = _behaviors.front();
    _current->execute(_director);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    scheduler->schedule(
        [this, scheduler, endFunction](float) {
            if (!_current || !_current->isBehaviorEnd()) return;
            // Kept here: unscheduling may drop the callback that holds it.
            std::function<void()> end = endFunction;
            // Must precede play(), which schedules the next check under the same key.
            scheduler->unschedule(kCheckEndKey, this);
            _current = nullptr;
            _behaviors.erase(0);
            play(end);
        },
        this, 0.0f, false, kCheckEndKey);
}

void StoryAct::onActLeaveStage() {
    if (_director && !_director->isTheLastAct(this)) _director->clearStage();
}

void StoryAct::onOperation(StoryOperationType operation) {
    if (operation != STORY_OPERATION_ADVANCE) return;
    if (!_current || _current->isBehaviorEnd()) {
        if (_director) _director->run();
        return;
    }
    _current->onOperation(operation);
}

bool StoryAct::isOver() const {
    if (_behaviors.empty()) return true;
    // An ended last line stays listed until the next check erases it, so it already counts as
    // over.
    return _behaviors.size() == 1 && _current == _behaviors.front() && _current->isBehaviorEnd();
}
