// Actions made of actions: one after another (Sequence), together (Spawn),
// n times (Repeat) and without end (RepeatForever).
//
// They keep time exactly: a child ends at its own duration, and whatever a
// frame's dt has left over goes on to the next child, so instants after a
// timed child fire in the frame that ends it. Children start when they are
// reached, so a MoveBy in a sequence moves from where the previous child left
// the node. A child that removes the node (RemoveSelf with cleanup) stops the
// whole composite on the spot: nothing after it runs.
//
// Stepped by the frame loop they run on their own clock in double precision
// (long sequences keep their instants on time); driven by a parent or an
// easing wrapper they follow its progress.
//
// create() takes the children directly and skips null ones, so the
// nullptr-terminated call style works too:
//   node->runAction(Sequence::create(FadeIn::create(1.2f), DelayTime::create(0.75f),
//                                    CallFunc::create(done)));
#pragma once

#include <vector>

#include "platform/actions/ActionInterval.h"
#include "platform/core/RefVector.h"

namespace engine {

// A composite that keeps its own clock: stepped, it adds the frame's dt; driven
// by a parent or an easing wrapper, it takes the clock at the given progress.
// Either way it brings its children up to that time.
class ClockedComposite : public ActionInterval {
public:
    void step(float dt) override { advanceTo(clockAfterStep(dt)); }
    void update(float t) override { advanceTo(clockAt(t)); }

protected:
    virtual void advanceTo(double now) = 0;
};

// A composite of a list of children, created from the list or from the
// children written out as arguments.
template <class Derived>
class ListComposite : public ClockedComposite {
public:
    template <class... A>
    static Derived* create(FiniteTimeAction* first, A... rest) {
        return Derived::create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }

protected:
    RefVector<FiniteTimeAction> _actions;
};

class Sequence : public ListComposite<Sequence> {
public:
    using ListComposite::create;
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;

private:
    void advanceTo(double now) override;

    std::vector<double> _starts;  // start time of each child
    size_t _current = 0;          // first child not finished
    bool _currentStarted = false;
};

class Spawn : public ListComposite<Spawn> {
public:
    using ListComposite::create;
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;

private:
    void advanceTo(double now) override;

    std::vector<bool> _finished;
};

class Repeat : public ClockedComposite {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    void startWithTarget(Node* target) override;
    void stop() override;

private:
    void advanceTo(double now) override;

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times = 1;
    unsigned _done = 0;  // finished passes
};

// Never done; stop it with stopAction, by tag, or by the node's cleanup.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    ActionInterval* getInnerAction() const { return _inner.get(); }

private:
    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
