// The appraisal result of a dressing stage ("csb/grade.csb"), opened by the
// dress-up screen over the running scene at z 100 once an outfit is confirmed.
//
// One play, one commit: creation appraises the worn outfit, records the
// result (a better pass, the missions, the activity, the latest outfit, or a
// failed first try), rolls the drops and grants the experience, drops, food
// and gold, all in one UserDefault::Batch. Everything after only shows what
// is stored: the dressed model and four part pictures cut from "model.png",
// the part marks counted one after another (2.5 s apart), the total at 10 s,
// the stars and banner when the clip "in" ends, then the experience bar, the
// level-up popup when one is due, the reward popup ("congratulationLayer",
// already granted), and the share, like and comment buttons. The first touch
// on "bg_5" goes on: the story after the appraisal for a pass that has one,
// else the chapter map (or a pop when the dressing was pushed).
//
// Split by aspect: MissionResultView.cpp (creation, entering, the model and
// the part pictures), MissionResultMarks.cpp (the mark chain, the bar, the
// total and the stars), MissionResultRewards.cpp (recording and granting,
// experience, rewards, sharing, counts, comments and the way on).
#pragma once

#include <string>
#include <vector>

#include "Story/DropItem.h"
#include "Story/SublevelDropsCfg.h"
#include "TessoFramework/Layer/StudioLayer.h"

class AppraiseData;
class Protagonist;
namespace engine {
class EventListenerTouchOneByOne;
class ProgressTimer;
class Scene;
namespace ui { class LoadingBar; class Text; class TextAtlas; }
}  // namespace engine

class MissionResultView : public StudioLayer {
public:
    static constexpr int kZOrder = 100;
    static constexpr const char* kLayout = "csb/grade.csb";
    static constexpr const char* kName = "MissionResultView";
    static constexpr const char* kRewardPopupName = "congratulationLayer";
    static constexpr const char* kShareRewardKey = "shareImageRewardToday";
    static constexpr const char* kDefeatKeyFormat = "FirstPassDefeatNum_%d";
    static constexpr const char* kBarKey = "total_score_ani";
    static constexpr const char* kExpKey = "palyer_exp_ani";
    static constexpr const char* kGuideNotification = "novice_guidance";
    static constexpr int kGuideStep = 11;
    static constexpr int kShareDiamonds = 5;
    static constexpr int kRewardVideoDiamonds = 10;
    static constexpr float kPartGap = 2.5f;

    // A new screen added to the node at kZOrder; null (logged) without a node
    // or when the screen cannot be made (nothing recorded then).
    static MissionResultView* show(engine::Node* node, int stageId, bool pushed);
    // A ClickEffectScene holding a new screen (empty when it cannot be made).
    static engine::Scene* scene(int stageId, bool pushed);
    // Null when the layout or the stage's appraisal is missing.
    static MissionResultView* create(int stageId, bool pushed);
    ~MissionResultView() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // The key passes on to older layers.
    bool onBackKeyDown() override { return false; }
    void onButtonClick(engine::Ref* sender, TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, CheckBoxEventType type) override;
    std::string getDescription() const override { return kName; }

    // --- the chain (MissionResultView.cpp, MissionResultMarks.cpp)
    void addModel();
    void cutModelPicture();
    void cutModelFourPartPicture();
    void startMarkAnimation();
    void calculateScore(int part);
    void scheduleProgressTimer(float dt);
    void showTotalScoreProgress(int part);
    void showCherrySpinePar(bool left, engine::Vec2 position);
    void showTotalScore();
    void afterFinishFourPartsScoreAction();
    void showTotalScoreStar();
    void addSpinePar(int grade);
    void noviveGuideNofication(engine::Ref* object);

    // --- rewards and the way on (MissionResultRewards.cpp)
    void showExp();
    void showReward();
    void showShareBtn();
    void registTouchEvent();
    void removeTouchEvent();
    void shareImage();
    void onSocialNeworkResult(int code);
    void showSocialNeworkResultUI();
    void showComments();

    int getStageId() const { return _stageId; }
    bool isPushed() const { return _pushed; }
    AppraiseData* getAppraise() const { return _appraise; }
    const std::vector<int>& getPartScores() const { return _partScores; }
    int getCurrentPart() const { return _currentPart; }
    int getMarkStep() const { return _markStep; }
    const DropList& getDrops() const { return _drops; }
    int getGold() const { return _gold; }
    int getFood() const { return _food; }
    int getExpGain() const { return _expGain; }
    int getLikeCount() const { return _likeCount; }
    bool isCommentsShown() const { return _commentsShown; }
    bool hasContinueListener() const { return _continueListener != nullptr; }
    Protagonist* getModel() const { return _model; }

private:
    using StudioLayer::init;
    MissionResultView() = default;
    bool init(int stageId, bool pushed);
    // Records the appraisal and grants the play's rewards in one commit.
    void recordPlay();
    // The bar's maximum: the three-star score and a tenth, cut.
    int barMaximum() const;
    void tickBar(int target, int step);
    void tickExp(float target, float step);
    void goOn();
    // The light at a bar's fill edge, seen while the bar is not full; adding
    // it replaces an earlier one.
    static void addBarLight(engine::ui::LoadingBar* bar);
    static void placeBarLight(engine::ui::LoadingBar* bar, float percent);
    engine::Node* find(const std::string& name) const;
    void setText(engine::Node* parent, const std::string& name, const std::string& text) const;

    int _stageId = 0;
    engine::EventListenerTouchOneByOne* _continueListener = nullptr;  // held by the dispatcher
    Protagonist* _model = nullptr;                                    // a child of "model"
    AppraiseData* _appraise = nullptr;                                // held by StoryManager
    engine::ProgressTimer* _gradeRing = nullptr;                      // a child of "grade_bar"
    int _markStep = 0;
    std::vector<int> _partScores;
    engine::ui::TextAtlas* _markLabel = nullptr;
    engine::ui::Text* _titleLabel = nullptr;
    int _currentPart = 1;
    DropList _drops;
    bool _commentsShown = false;
    bool _pushed = false;

    // What the play stored at creation, shown afterwards.
    int _gold = 0;
    int _food = 0;
    int _expGain = 0;
    int _levelBefore = 1;
    int _expBefore = 0;
    int _expNeed = 0;
    bool _levelUp = false;
    std::vector<int> _newPropIds;
    int _likeCount = 0;
    bool _markStarted = false;
};
