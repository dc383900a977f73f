// The completion record of a cleared stage: its grade and best total score.
// A stage has one exactly when it has been cleared; a story-only stage's
// record has grade 0 and score 0. The story manager keeps them.
#pragma once

#include "platform/core/Ref.h"

// The grade of an appraisal: 0 not passed, 1 to 3 stars.
enum ResultGrade { GRADE_NONE = 0, GRADE_ONE = 1, GRADE_TWO = 2, GRADE_THREE = 3 };

class ChapterCompleteDetail : public engine::Ref {
public:
    // A new record in the autorelease pool.
    static ChapterCompleteDetail* create(int stageId, int grade, int score) {
        auto* record = new ChapterCompleteDetail(stageId, grade, score);
        record->autorelease();
        return record;
    }
    ChapterCompleteDetail(int stageId, int grade, int score) : _stageId(stageId), _grade(grade), _score(score) {}

    int getChapterId() const { return _stageId; }
    int getGrade() const { return _grade; }
    int getScore() const { return _score; }

private:
    int _stageId;
    int _grade;
    int _score;
};
