// Runs actions on their nodes, once per frame, before the scheduler's timers.
// Nodes reach it through runAction/stopAction; actions are retained while they
// run. Adding or removing actions from inside an action's step is safe: an
// action added during the update first steps on the next frame.
//
// Running actions are indexed by target and by action, so a node's pause,
// resume and removal cost that node's own actions, not every running one.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/RefVector.h"

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager();
    ~ActionManager();

    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getNumberOfRunningActions() const { return _byAction.size(); }

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        bool paused;
        bool dead;
    };
    // Marks a live entry dead, drops it from the indexes and stops its action.
    void kill(Entry* entry);
    // The live entries of the target, or null when it has none (a node that
    // never ran an action costs no lookup).
    const std::vector<Entry*>* entriesOf(const Node* target) const;
    void compactIfWorthIt();
    void compact();

    // Every entry in the order the actions were added (the order they step);
    // dead ones stay until the next compaction.
    std::vector<std::unique_ptr<Entry>> _entries;
    // Live entries of each target, in the order they were added.
    std::unordered_map<const Node*, std::vector<Entry*>> _byTarget;
    std::unordered_map<const Action*, Entry*> _byAction;
    size_t _dead = 0;
    int _removing = 0;  // removals in progress up the stack
    bool _updating = false;
};

}  // namespace engine
