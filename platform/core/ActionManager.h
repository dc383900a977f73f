// Runs actions on their nodes, once per frame, before the scheduler's timers.
// Nodes reach it through runAction/stopAction; actions are retained while they
// run. Adding or removing actions from inside an action's step is safe: an
// action added during the update first steps on the next frame.
#pragma once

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
    size_t getNumberOfRunningActions() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        bool paused;
        bool dead;
        bool fresh;
    };
    void compact();

    std::vector<Entry> _entries;
    bool _updating = false;
};

}  // namespace engine
