#include "platform/core/ActionManager.h"

#include <algorithm>

#include "platform/core/Action.h"
#include "platform/core/Log.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction needs an action and a target");
        return;
    }
    for (const Entry& e : _entries) {
        if (!e.dead && e.action.get() == action) {
            log("ActionManager: action already running");
            return;
        }
    }
    _entries.push_back(Entry{target, RefPtr<Action>(action), paused, false, _updating});
    action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : _entries) {
        if (!e.dead && e.action.get() == action) {
            e.dead = true;
            e.action->stop();
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : _entries) {
        if (!e.dead && e.target == target) {
            e.dead = true;
            e.action->stop();
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : _entries) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            e.dead = true;
            e.action->stop();
            break;
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (Entry& e : _entries) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            e.dead = true;
            e.action->stop();
        }
    }
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    for (Entry& e : _entries) {
        if (!e.dead) {
            e.dead = true;
            e.action->stop();
        }
    }
    if (!_updating) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : _entries)
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return !e.dead && e.target == target; }));
}

size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : _entries)
        if (e.target == target) e.paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : _entries)
        if (e.target == target) e.paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    for (Entry& e : _entries) e.fresh = false;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].dead || _entries[i].paused || _entries[i].fresh) continue;
        RefPtr<Action> action = _entries[i].action;  // keeps it alive through its own removal
        action->step(dt);
        // The step may have appended entries (reallocation): index again.
        Entry& e = _entries[i];
        if (!e.dead && action->isDone()) {
            e.dead = true;
            action->stop();
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact() {
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.dead; }),
                   _entries.end());
}

}  // namespace engine
