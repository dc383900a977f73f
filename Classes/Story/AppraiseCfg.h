// What a dressing stage demands: one row of "config/appraise_config.csv", the
// style feature the outfit is judged in and the scores of the three grades.
// The appraisal, the result screen and the dress-up screen read it.
#pragma once

#include <string>

#include "TessoFramework/ConfigBase.h"

// Folder of the appraisal backgrounds; a row's "background" names the picture.
inline constexpr char APPRAISE_BG_FOLDER[] = "bg/";

class AppraiseCfg : public ConfigBase {
public:
    AppraiseCfg() = default;
    ~AppraiseCfg() override = default;

    void initFromParser(tessoFramework::CSVParse* parser, int row) override;

    // The stage id, the key of the row.
    int getChapterId() const { return _stageId; }
    int getAppriseId() const { return _appraiseId; }
    int getRequireFeature() const { return _feature; }
    int getDifficulty() const { return _difficulty; }
    // A total above a grade's score reaches the grade.
    int getScoreOneStar() const { return _oneStar; }
    int getScoreTwoStar() const { return _twoStar; }
    int getScoreThreeStar() const { return _threeStar; }
    const std::string& getBgPath() const { return _background; }
    int getShareWordsId() const { return _shareWords; }

private:
    int _stageId = 0;
    int _appraiseId = 0;
    int _feature = 0;
    int _difficulty = 0;
    int _oneStar = 0;
    int _twoStar = 0;
    int _threeStar = 0;
    std::string _background;
    int _shareWords = 0;
};
