// The data of one story line, built from one row of a stage's act file: who
// speaks (or narrates), where they stand, what they say and against which
// background. The story behaviours read it; the row that builds it owns it.
#pragma once

#include <string>

#include "platform/core/Ref.h"

class BehaviorStructure : public engine::Ref {
public:
    // How the line is shown ("display_type"); other values show nothing.
    enum BehaviorType { SPEAK = 1, BACK_STORY = 2, SPEAK_SELECT = 3 };
    // The speaker's side of the screen ("location").
    enum Location { LEFT = 1, RIGHT = 2 };
    // Which half of a stage's story the line belongs to ("synopsis_type").
    enum SynopsisType { BEFORE_DRESSING = 1, AFTER_APPRAISAL = 2 };

    BehaviorStructure(BehaviorType type, int chapter, int character, std::string background,
                      std::string backgroundAnimation, std::string characterAnimation, int conversationId,
                      Location location, SynopsisType synopsisType);

    int getChapterId() const { return _chapter; }
    BehaviorType getType() const { return _type; }
    int getCharacterId() const { return _character; }
    int getSpeakConversitionId() const { return _conversationId; }
    Location getLocation() const { return _location; }
    const std::string& getBgResPath() const { return _background; }
    const std::string& getBgAnimationName() const { return _backgroundAnimation; }
    const std::string& getCharacterAnimationName() const { return _characterAnimation; }
    SynopsisType getSynopsisType() const { return _synopsisType; }

private:
    int _chapter;
    BehaviorType _type;
    int _character;
    int _conversationId;
    Location _location;
    std::string _background;
    std::string _backgroundAnimation;
    std::string _characterAnimation;
    SynopsisType _synopsisType;
};
