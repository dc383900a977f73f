// The appraisal of the outfit worn now for a dressing stage: every worn item
// scores its weight in the stage's style feature, summed into four clothing
// parts (1 hair and makeup, 2 clothing, 3 accessories, 4 shoes and socks);
// the pet chosen for the dressing adds its bonus to every counted item and
// multiplies its bonus part; the total decides the grade. The story manager
// builds one per request; the result screen reads it.
#pragma once

#include <string>
#include <vector>

#include "Story/AppraiseCfg.h"
#include "Story/ChapterCompleteDetail.h"
#include "TessoFramework/ConfigBase.h"

class AppraiseData : public ConfigBase {
public:
    static constexpr int kPartCount = 4;

    // Copies the row's fields and appraises at once.
    explicit AppraiseData(const AppraiseCfg* cfg);

    // Computes the result from the worn-clothes record; nothing worn leaves
    // grade 0, empty lists and total 0.
    void excuteResult();

    bool pass() const { return _grade != GRADE_NONE; }
    int getResuleGrade() const { return _grade; }
    // The four part scores, pet bonus included; the argument selects nothing.
    const std::vector<int>& getClothingScores(int feature = 0) const { return _partScores; }
    // The share of each part score that the pet added; the argument selects nothing.
    const std::vector<int>& getPetScore(int feature = 0) const { return _petScores; }
    int getTotalScore() const { return _total; }
    int getRequireFeature() const { return _feature; }
    int getChapterId() const { return _stageId; }
    int getAppriseId() const { return _appraiseId; }
    int getScoreOneStar() const { return _oneStar; }
    int getScoreTwoStar() const { return _twoStar; }
    int getScoreThreeStar() const { return _threeStar; }
    const std::string& getBgPath() const { return _background; }
    int getShareWordsId() const { return _shareWords; }

    // The clothing part 1 to 4 of a kind; 0 for a kind that scores nothing.
    static int partOfKind(int kind);
    // A part's boosted sum multiplied by 1 + the pet's fraction, in single
    // precision and cut toward zero, as the scores are shown everywhere.
    static int boostPart(int sum, float percent);
    // The worn record's four part scores in the feature: each counted item's
    // weight plus the dressing pet's per-item bonus into its part, then the
    // pet's part multiplied. `plain` (may be null) gets the sums without the
    // pet; `who` starts the log lines. Empty when nothing is worn. Versus
    // scoring uses it too.
    static std::vector<int> scoreWornParts(int feature, std::vector<int>* plain, const std::string& who);

private:
    int _stageId = 0;
    int _appraiseId = 0;
    int _grade = GRADE_NONE;
    std::vector<int> _partScores;
    std::vector<int> _petScores;
    int _oneStar = 0;
    int _twoStar = 0;
    int _threeStar = 0;
    int _feature = 0;
    std::string _background;
    int _shareWords = 0;
    int _total = 0;
};
