// The behaviours built from act file rows, one kind a display type: a
// speaker's line (AvatarSpeak, 1), narration (AvatatarBackStory, 2) and a
// line followed by a choice of three options (AvatarSpeakSelect, 3). Each
// asks the story player to show its line and ends when the panel reports the
// line done; an advance meanwhile makes the open panel show the whole line.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Story/StoryAct.h"

// What the three kinds share: the ended flag, the advance and the texts.
class StoryLineBehavior : public StoryAct::Behavior {
public:
    // Posted (without data) on an advance while the line shows; the open
    // panel answers by ending the line at once.
    static constexpr const char* kStopEvent = "noti_key_stop_speakwords_ani";

    bool isBehaviorEnd() override { return _ended; }
    // The advance posts kStopEvent; other values do nothing.
    void onOperation(StoryOperationType operation) override;

protected:
    StoryLineBehavior() = default;
    // The panel's completion: ends this behaviour, which it keeps alive.
    std::function<void(StoryDirector*)> completion();
    // The localised text of the row's conversation id plus `offset`; empty without a row.
    std::string lineText(int offset) const;

private:
    bool _ended = false;
};

class AvatarSpeak : public StoryLineBehavior {
public:
    static AvatarSpeak* create();
    void execute(StoryDirector* director) override;
    std::string getSpeakContent() const { return lineText(0); }
    bool displayAtLeft() const { return getLocation() == LEFT; }
    bool displayAtRight() const { return getLocation() == RIGHT; }
};

class AvatatarBackStory : public StoryLineBehavior {
public:
    static AvatatarBackStory* create();
    void execute(StoryDirector* director) override;
    std::string getStoryContent() const { return lineText(0); }
};

class AvatarSpeakSelect : public StoryLineBehavior {
public:
    static AvatarSpeakSelect* create();
    void execute(StoryDirector* director) override;
    std::string getSpeakContent() const { return lineText(0); }
    // The texts of the conversation id + 1, + 2 and + 3; empty without a row.
    std::vector<std::string> getSelectContent() const;
    bool displayAtLeft() const { return getLocation() == LEFT; }
    bool displayAtRight() const { return getLocation() == RIGHT; }
};
