// MissionResultView: the four part marks counted one after another with the
// grade ring, the blossom and the cumulative bar with its three star marks;
// the total at 10 s; the stars and banner when the clip "in" ends.
#include <cmath>

#include "Pets/PetManager.h"
#include "Story/AppraiseData.h"
#include "Story/MissionResultView.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Log.h"
#include "platform/effects/ProgressTimer.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAtlas.h"

namespace {
// Plays the scoring of a mission result as a chain of counted numbers. startMarkAnimation collects
// the part scores, prepares the labels, bar and ring, and runs a sequence that starts each part in
// turn and ends with the total. Two timers do the counting in between: one moves the ring and the
// current part's mark, the other moves the running sum on the bar. Both use the displayed text as
// their counter, so a label must be reset before a new count begins. The end of the "in" clip,
// which runs apart from that sequence, brings the stars and banners.
const char* const kPartTitles[] = {"头发妆容", "服装评分", "饰品评分", "鞋袜评分"};
constexpr const char* kRingPicture = "ui_public/grade/grade_bar.png";
constexpr const char* kStarOff = "ui_public/grade/progress_bar_star2.png";
constexpr const char* kStarOn = "ui_public/grade/progress_bar_star1.png";
constexpr const char* kLightPicture = "res-normal/piblic/loading_bar_light.png";
constexpr const char* kLightName = "loading_bar_light";
constexpr const char* kBlossomSkeleton = "spine_par/mark_effect/eff_sakura.json";
constexpr const char* kBlossomAtlas = "spine_par/mark_effect/eff_sakura.atlas";
constexpr const char* kBlossomName = "cherry_spine";
constexpr const char* kGradeSkeleton = "spine_par/grade_effect/eff_grade2.json";
constexpr const char* kGradeAtlas = "spine_par/grade_effect/eff_grade.atlas";
constexpr const char* kPartSound = "sounds/ui/light.mp3";
constexpr const char* kRingKey = "mark_ring";
constexpr float kRingInterval = 0.04f;
constexpr float kBarInterval = 0.01f;
constexpr float kStarMarkY = -10.0f;
// Whole steps that count a mark in about 50 ticks and a bar part in at most 250.
constexpr int kMarkTicks = 50;
// A part scoring up to 250 moves the bar by 1 a tick; larger scores take bigger steps to stay
// within this number of ticks.
constexpr int kBarTicks = 250;

// Division rounded up, so a positive score never yields a step of 0 that would stall the count.
// 120 by 50 gives (120 + 49) / 50 = 3, and zero or a negative value gives 0.
int ceilDiv(int value, int by) { return value <= 0 ? 0 : (value + by - 1) / by; }

// Reads the counter back from a label of either text type. A null node or another type fails both
// casts and reads as 0.
int readNumber(engine::Node* node) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) return std::atoi(atlas->getString().c_str());
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) return std::atoi(text->getString().c_str());
    return 0;
}

void writeNumber(engine::Node* node, int value) {
    if (auto* atlas = dynamic_cast<engine::ui::TextAtlas*>(node)) atlas->setString(std::to_string(value));
    else if (auto* text = dynamic_cast<engine::ui::Text*>(node)) text->setString(std::to_string(value));
}

}  // namespace

// Any light left from an earlier call is removed first, so placeBarLight finds a single child
// under this name.
void MissionResultView::addBarLight(engine::ui::LoadingBar* bar) {
    if (!bar) return;
    bar->removeChildByName(kLightName, true);
    if (engine::Sprite* light = engine::Sprite::create(kLightPicture)) {
        light->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        light->setName(kLightName);
        light->setPosition(engine::Vec2(0, bar->getContentSize().height * 0.5f));
        bar->addChild(light);
    }
}

// Puts the light at the end of the filled part: 50 percent of a bar 300 wide is x = 150. At 100
// percent or more it is hidden, so a sum above the bar's maximum does not push it visibly past the
// end.
void MissionResultView::placeBarLight(engine::ui::LoadingBar* bar, float percent) {
    engine::Node* light = bar ? bar->getChildByName(kLightName) : nullptr;
    if (!light) return;
    const engine::Size size = bar->getContentSize();
    light->setPosition(engine::Vec2(size.width * percent / 100.0f, size.height * 0.5f));
    light->setVisible(percent < 100.0f);
}

// The bar ends 10 percent above the three-star score so that the third mark sits inside it: a
// score of 1000 gives 1100, with the mark at about 91 percent. Without a configuration the result
// is 0, which callers must check before dividing.
int MissionResultView::barMaximum() const {
    AppraiseCfg* cfg = StoryManager::getInstance()->getAppraiseCfg(_stageId);
    return cfg ? static_cast<int>(cfg->getScoreThreeStar() * 1.1) : 0;
}

void MissionResultView::startMarkAnimation() {
    // The guide's post and the transition both start it; one chain a screen.
    if (_markStarted || !_appraise) return;
    // Set only once the appraisal exists, so a call that comes too early does not use up the
    // single start.
    _markStarted = true;
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        _timeline->play("in", false);
        _timeline->setLastFrameCallFunc([this, timeline] {
            timeline->clearLastFrameCallFunc();
            afterFinishFourPartsScoreAction();
        });
    }
    AppraiseCfg* cfg = StoryManager::getInstance()->getAppraiseCfg(_stageId);
    const int feature = cfg ? cfg->getRequireFeature() : 0;
    for (int score : _appraise->getClothingScores(feature)) _partScores.push_back(score);
    // Pads missing parts with 0 and drops extra ones, so the checked at() calls for parts 1 to
    // kPartCount cannot throw.
    _partScores.resize(AppraiseData::kPartCount, 0);

    engine::Node* main = find("grade_panel") ? find("grade_panel")->findByName("main") : nullptr;
    _markLabel = main ? dynamic_cast<engine::ui::TextAtlas*>(main->findByName("number")) : nullptr;
    _titleLabel = main ? dynamic_cast<engine::ui::Text*>(main->findByName("txt_title")) : nullptr;
    engine::Node* petPanel = find("Panel_pet");
    if (auto* pet = dynamic_cast<engine::Sprite*>(petPanel ? petPanel->findByName("pet") : nullptr)) {
        PetManager* pets = PetManager::getInstance();
        pet->setTexture("ui_public/grade/pet_" + PetManager::getPetEnName(pets->getDressCalculatePet()) + ".png");
    }
    // The pet's score is summed for its own label only. The bar and the total are built from
    // _partScores and do not add this sum.
    int petSum = 0;
    for (int score : _appraise->getPetScore(feature)) petSum += score;
    setText(petPanel, "txt_pet", std::to_string(petSum));

    engine::Node* barPanel = find("Panel_progress_bar");
    // tickBar continues from this text, so it has to start at 0 and not at whatever the layout
    // holds.
    setText(barPanel, "number", "0");
    auto* loading = dynamic_cast<engine::ui::LoadingBar*>(barPanel ? barPanel->findByName("LoadingBar_1") : nullptr);
    if (loading) loading->setPercent(0);
    const int maximum = barMaximum();
    engine::Node* marks = barPanel ? barPanel->findByName("progress_bar2") : nullptr;
    const int thresholds[] = {cfg ? cfg->getScoreOneStar() : 0, cfg ? cfg->getScoreTwoStar() : 0,
                              cfg ? cfg->getScoreThreeStar() : 0};
    for (int i = 1; i <= 3 && marks; ++i) {
        engine::ui::CheckBox* box = engine::ui::CheckBox::create(kStarOff, kStarOn, "", "", "");
        if (!box) continue;
        box->setTouchEnabled(false);
        box->setName("checkbox_" + std::to_string(i));
        // Uses the same scale as the bar's percentage, so the fill reaches a mark when the sum
        // reaches its threshold. With a width of 440, a threshold of 600 and a maximum of 1100 the
        // mark stands at 240. Without a maximum the marks stay at 0.
        const float x = maximum > 0 ? marks->getContentSize().width * thresholds[i - 1] / maximum : 0;
        box->setPosition(engine::Vec2(x, kStarMarkY));
        marks->addChild(box);
    }
    addBarLight(loading);

    engine::Node* ringHolder = main ? main->findByName("grade_bar") : nullptr;
    if (ringHolder) {
        ringHolder->setOpacity(0);
        if (engine::Sprite* ringPicture = engine::Sprite::create(kRingPicture)) {
            _gradeRing = engine::ProgressTimer::create(ringPicture);
            _gradeRing->setType(engine::ProgressTimer::Type::RADIAL);
            _gradeRing->setReverseDirection(true);
            const engine::Size size = ringHolder->getContentSize();
            _gradeRing->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
            ringHolder->addChild(_gradeRing);
        }
    }
    // One timer serves all the parts. calculateScore just resets the label, ring and step it works
    // on, and showTotalScore stops it.
    schedule([this](float dt) { scheduleProgressTimer(dt); }, kRingInterval, kRingKey);

    std::vector<engine::FiniteTimeAction*> steps;
    for (int part = 1; part <= AppraiseData::kPartCount; ++part) {
        // The part number is captured by value because the callback runs long after this loop has
        // ended.
        steps.push_back(engine::CallFunc::create([this, part] {
            calculateScore(part);
            RXAudioUtil::getInstance()->playEffect(kPartSound, false);
        }));
        // The wait also follows the last part, which leaves its count time to finish before the
        // total appears.
        steps.push_back(engine::DelayTime::create(kPartGap));
    }
    steps.push_back(engine::CallFunc::create([this] { showTotalScore(); }));
    runAction(engine::Sequence::create(steps));
}

// Starts the count of one part, numbered from 1. The step is set from the part's own score: 230
// gives 5, so the mark needs 46 ticks, close to the 50 the ring needs for a full turn. Label and
// ring go back to 0 because the timer continues from what they show.
void MissionResultView::calculateScore(int part) {
    _currentPart = part;
    const int score = _partScores.at(part - 1);
    _markStep = ceilDiv(score, kMarkTicks);
    if (_markLabel) _markLabel->setString("0");
    if (_gradeRing) _gradeRing->setPercentage(0);
    // The title table has four entries, so kPartCount must not grow beyond it without a new title.
    if (_titleLabel) _titleLabel->setString(kPartTitles[part - 1]);
    showTotalScoreProgress(part);
    showCherrySpinePar(part == 2 || part == 3, engine::Vec2::ZERO);
}

// Adds 2 percent to the ring per tick, which fills it in 50 ticks or about 2 seconds. The mark
// grows by _markStep and is held at the score: 130 with a step of 3 shows 129 after 43 ticks and
// 130 after the next. Once full, further ticks write the same values until the next part resets
// them.
void MissionResultView::scheduleProgressTimer(float) {
    if (_gradeRing) {
        const float next = static_cast<int>(_gradeRing->getPercentage()) + 2.0f;
        _gradeRing->setPercentage(next > 100.0f ? 100.0f : next);
    }
    if (!_markLabel || _partScores.empty()) return;
    const int score = _partScores.at(_currentPart - 1);
    const int next = readNumber(_markLabel) + _markStep;
    writeNumber(_markLabel, next > score ? score : next);
}

// The target is the sum of the parts so far, while the step depends on the newest part alone. With
// scores 300 and 520, part 2 runs to 820 in steps of 3, about 174 ticks from 300.
void MissionResultView::showTotalScoreProgress(int part) {
    int target = 0;
    for (int i = 0; i < part; ++i) target += _partScores.at(i);
    const int step = ceilDiv(_partScores.at(part - 1), kBarTicks);
    // The running timer carries the previous part's target and step in its lambda, so it is
    // replaced and not left to run beside the new one.
    unschedule(kBarKey);
    schedule([this, target, step](float) { tickBar(target, step); }, kBarInterval, kBarKey);
}

// Moves the bar's sum by one step and ends its own timer at the target. The nodes are looked up
// again on every tick, and a missing one skips its part of the display.
void MissionResultView::tickBar(int target, int step) {
    engine::Node* barPanel = find("Panel_progress_bar");
    engine::Node* number = barPanel ? barPanel->findByName("number") : nullptr;
    auto* loading = dynamic_cast<engine::ui::LoadingBar*>(barPanel ? barPanel->findByName("LoadingBar_1") : nullptr);
    AppraiseCfg* cfg = StoryManager::getInstance()->getAppraiseCfg(_stageId);
    const int maximum = barMaximum();
    const int value = readNumber(number) + step;
    // Without a maximum there is no scale to divide by, so the bar is shown full.
    const float percent = maximum > 0 ? value * 100.0f / maximum : 100.0f;
    engine::Node* marks = barPanel ? barPanel->findByName("progress_bar2") : nullptr;
    auto light = [marks](int i, bool on) {
        auto* box = dynamic_cast<engine::ui::CheckBox*>(marks ? marks->getChildByName("checkbox_" + std::to_string(i))
                                                              : nullptr);
        // Marks are switched on and never off, so one that has been reached stays lit for the
        // following parts.
        if (box && on) box->setSelected(true);
    };
    if (cfg) {
        light(1, value >= cfg->getScoreOneStar());
        light(2, value >= cfg->getScoreTwoStar());
        // Strictly above: the three-star score itself leaves the last mark off.
        light(3, value > cfg->getScoreThreeStar());
    }
    if (value < target) {
        writeNumber(number, value);
        if (loading) loading->setPercent(percent);
        placeBarLight(loading, percent);
        return;
    }
    // The last step may overshoot, so number and bar are set from the target itself: 299 plus 3
    // ends at 300 when that is the target, not at 302. The next part then counts on from an exact
    // sum.
    const float end = maximum > 0 ? target * 100.0f / maximum : 100.0f;
    writeNumber(number, target);
    if (loading) loading->setPercent(end);
    placeBarLight(loading, end);
    unschedule(kBarKey);
}

// Replaces the blossom of the previous part with a new one in the centre of the holder. The
// unnamed vector has no effect on its place. Parts 2 and 3 play "Left", the others "Right".
void MissionResultView::showCherrySpinePar(bool left, engine::Vec2) {
    engine::Node* main = find("grade_panel") ? find("grade_panel")->findByName("main") : nullptr;
    engine::Node* sub = main ? main->findByName("sub") : nullptr;
    engine::Node* holder = sub ? sub->findByName("grade_bg") : nullptr;
    if (!holder) return;
    holder->removeChildByName(kBlossomName, true);
    auto* blossom = engine::skeleton::SkeletonAnimation::createWithFile(kBlossomSkeleton, kBlossomAtlas, 1.0f);
    if (!blossom) {
        engine::log("MissionResultView: no blossom from %s", kBlossomSkeleton);
        return;
    }
    blossom->setName(kBlossomName);
    const engine::Size size = holder->getContentSize();
    blossom->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    // The negative order draws the blossom behind its holder.
    holder->addChild(blossom, -1);
    blossom->setToSetupPose();
    if (left) blossom->setAnimation(0, "Left", false);
    else blossom->setAnimation(1, "Right", false);
}

// Stops the ring timer and writes the sum of the parts, which is also the bar's last target. Both
// blocks receive the text, and the pass result decides which one is visible; without an appraisal
// it counts as not passed.
void MissionResultView::showTotalScore() {
    unschedule(kRingKey);
    int total = 0;
    for (int score : _partScores) total += score;
    engine::Node* panel = find("grade_panel") ? find("grade_panel")->findByName("total") : nullptr;
    for (const char* name : {"main1", "main2"}) {
        engine::Node* block = panel ? panel->findByName(name) : nullptr;
        setText(block, "number", std::to_string(total));
        setText(block, "txt_all", "总分");
    }
    const bool passed = _appraise && _appraise->pass();
    if (engine::Node* block = panel ? panel->findByName("main1") : nullptr) block->setVisible(passed);
    if (engine::Node* block = panel ? panel->findByName("main2") : nullptr) block->setVisible(!passed);
}

void MissionResultView::afterFinishFourPartsScoreAction() { showTotalScoreStar(); }

// Switches from counting to the final result, with grade 0 as defeat and any other grade as
// victory. The part panel and the progress bar are hidden here, so their numbers must have
// finished by then.
void MissionResultView::showTotalScoreStar() {
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        _timeline->play("standby", false);
        _timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    }
    showExp();
    const int grade = _appraise ? _appraise->getResuleGrade() : 0;
    engine::Node* total = find("grade_panel") ? find("grade_panel")->findByName("total") : nullptr;
    if (engine::Node* stars = total ? total->findByName("Panel_star") : nullptr) {
        stars->setVisible(grade != 0);
        // Each star node stands for a whole grade, so one at most is visible: grade 2 shows "chi2"
        // alone, not "chi1" with it.
        for (int i = 1; i <= 3; ++i)
            if (engine::Node* star = stars->findByName(engine::formatString("chi%d", i))) star->setVisible(i == grade);
    }
    if (engine::Node* parts = find("part_panel")) parts->setVisible(false);
    addSpinePar(grade);
    if (engine::Node* banner = find("defeated")) banner->setVisible(grade == 0);
    if (engine::Node* banner = find("victory")) banner->setVisible(grade != 0);
    if (engine::Node* bar = find("Panel_progress_bar")) bar->setVisible(false);
}

// A defeat gets no effect. Otherwise the grade selects the animation by name, "star_2" for grade
// 2, and it loops behind the total until its node is removed.
void MissionResultView::addSpinePar(int grade) {
    if (grade == 0) return;
    engine::Node* total = find("grade_panel") ? find("grade_panel")->findByName("total") : nullptr;
    if (!total) return;
    auto* effect = engine::skeleton::SkeletonAnimation::createWithFile(kGradeSkeleton, kGradeAtlas, 1.0f);
    if (!effect) {
        engine::log("MissionResultView: no grade effect from %s", kGradeSkeleton);
        return;
    }
    const engine::Size size = total->getContentSize();
    effect->setPosition(engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    total->addChild(effect, -1);
    effect->setToSetupPose();
    effect->setAnimation(0, engine::formatString("star_%d", grade), true);
}
