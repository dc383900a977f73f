// One act of a stage's story: its behaviours (one a row of the act file)
// played one after another, each starting in the frame after the one before
// it ended. The story player (StoryDirector) builds the acts, plays one at a
// time and passes the player's advance to the act on stage, which either cuts
// the running line short or lets the story player move to the next act.
#pragma once

#include <functional>

#include "Story/BehaviorStructure.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVector.h"

class StoryDirector;

// The operation passed to a running act; only the advance is ever sent, and
// acts and behaviours ignore every other value.
enum StoryOperationType { STORY_OPERATION_ADVANCE = 0 };

class StoryAct : public engine::Ref {
public:
    // Base of every behaviour: one story line and the row it shows.
    class Behavior : public engine::Ref {
    public:
        enum Location { LEFT = 1, RIGHT = 2 };

        ~Behavior() override;
        // Starts the behaviour on the story player.
        virtual void execute(StoryDirector* director) = 0;
        virtual bool isBehaviorEnd() = 0;
        virtual void onOperation(StoryOperationType /*operation*/) {}

        // Holds the row; a null row is refused with the engine's assertion.
        void setConfig(BehaviorStructure* config);
        BehaviorStructure* getConfig() const { return _config; }
        // The row's side of the screen; left without a row.
        int getLocation() const;

    private:
        BehaviorStructure* _config = nullptr;
    };

    // The scheduler key of the per-frame check for the end of a behaviour.
    static constexpr const char* kCheckEndKey = "checkEnd";

    explicit StoryAct(StoryDirector* director);
    ~StoryAct() override;

    // Takes a reference; null is ignored.
    void appendBehavior(Behavior* behavior);
    // Plays the behaviours still listed and calls `endFunction` once all are done.
    virtual void play(std::function<void()> endFunction);
    // The story player leaves this act: the stage is cleared unless this is its last act.
    virtual void onActLeaveStage();
    // An advance cuts the running line short, or asks for the next act once
    // the line has ended.
    virtual void onOperation(StoryOperationType operation);

    // The behaviour playing; null before play and after the last one.
    Behavior* getCurrentBehavior() const { return _current; }
    const engine::RefVector<Behavior>& getBehaviors() const { return _behaviors; }
    // No line of the act is left to play or to end: auto-play may move on.
    bool isOver() const;

private:
    StoryDirector* _director;  // not owned: it owns the act
    engine::RefVector<Behavior> _behaviors;
    Behavior* _current = nullptr;  // held by _behaviors
};
