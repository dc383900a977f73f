#include "platform/core/ActionManager.h"

#include <algorithm>

#include "platform/core/Action.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;
ActionManager::~ActionManager() = default;

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction needs an action and a target");
        return;
    }
    if (_byAction.count(action)) {
        log("ActionManager: action already running");
        return;
    }
    _entries.push_back(std::make_unique<Entry>(Entry{target, RefPtr<Action>(action), paused, false}));
    Entry* entry = _entries.back().get();
    _byTarget[target].push_back(entry);
    target->_hasActions = true;
    _byAction.emplace(action, entry);
    action->startWithTarget(target);
}

void ActionManager::kill(Entry* entry) {
    entry->dead = true;
    ++_dead;
    _byAction.erase(entry->action.get());
    auto it = _byTarget.find(entry->target);
    if (it != _byTarget.end()) {
        std::vector<Entry*>& own = it->second;
        own.erase(std::find(own.begin(), own.end(), entry));
        if (own.empty()) {
            _byTarget.erase(it);
            entry->target->_hasActions = false;
        }
    }
    // Outside an update nothing holds the action but this entry: let it go now,
    // as a removal always has. During an update it goes with the compaction.
    RefPtr<Action> action = entry->action;
    if (!_updating) entry->action = nullptr;
    // stop() may remove other actions: no compaction until this one is done.
    ++_removing;
    action->stop();
    --_removing;
}

void ActionManager::removeAction(Action* action) {
    auto it = _byAction.find(action);
    if (it != _byAction.end()) kill(it->second);
    compactIfWorthIt();
}

const std::vector<ActionManager::Entry*>* ActionManager::entriesOf(const Node* target) const {
    if (!target || !target->_hasActions) return nullptr;
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : &it->second;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const std::vector<Entry*>* live = entriesOf(target);
    if (!live) return;
    // stop() may remove or add actions of this target: take the list first.
    const std::vector<Entry*> own = *live;
    ++_removing;
    for (Entry* e : own)
        if (!e->dead) kill(e);
    --_removing;
    compactIfWorthIt();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    const std::vector<Entry*>* live = entriesOf(target);
    if (!live) return;
    for (Entry* e : *live) {
        if (e->action->getTag() == tag) {
            kill(e);
            break;
        }
    }
    compactIfWorthIt();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    const std::vector<Entry*>* live = entriesOf(target);
    if (!live) return;
    const std::vector<Entry*> own = *live;
    ++_removing;
    for (Entry* e : own)
        if (!e->dead && e->action->getTag() == tag) kill(e);
    --_removing;
    compactIfWorthIt();
}

void ActionManager::removeAllActions() {
    ++_removing;
    for (size_t i = 0; i < _entries.size(); ++i)
        if (!_entries[i]->dead) kill(_entries[i].get());
    --_removing;
    compactIfWorthIt();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const std::vector<Entry*>* live = entriesOf(target);
    if (!live) return nullptr;
    for (const Entry* e : *live)
        if (e->action->getTag() == tag) return e->action.get();
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const std::vector<Entry*>* live = entriesOf(target);
    return live ? live->size() : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (const std::vector<Entry*>* live = entriesOf(target))
        for (Entry* e : *live) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (const std::vector<Entry*>* live = entriesOf(target))
        for (Entry* e : *live) e->paused = false;
}

void ActionManager::update(float dt) {
    _updating = true;
    // Entries appended by the steps below wait for the next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        Entry* e = _entries[i].get();  // entries do not move; the vector may grow
        if (e->dead || e->paused) continue;
        RefPtr<Action> action = e->action;  // keeps it alive through its own removal
        action->step(dt);
        if (!e->dead && action->isDone()) kill(e);
    }
    _updating = false;
    compact();
}

void ActionManager::compactIfWorthIt() {
    // Removing one action at a time must not cost a pass over all of them:
    // compact once the dead make up half the list (and at every update).
    // Not while a removal further up the stack still walks the entries.
    if (!_updating && _removing == 0 && _dead * 2 > _entries.size()) compact();
}

void ActionManager::compact() {
    if (_dead == 0) return;
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->dead; }),
                   _entries.end());
    _dead = 0;
}

}  // namespace engine
