// MissionResultView: what a play records and grants (at creation, in one
// commit), the experience bar and level-up popup, the reward popup, the share
// with its daily reward, the like and comment counts, the flying comments,
// the buttons and the way on.
#include <algorithm>
#include <cstdlib>

#include "DressUp/DressUpLayer.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/ChapterMap.h"
#include "Hub/MainChapterMap.h"
#include "Items/LevelManager.h"
#include "Items/LevelUpgradeLayer.h"
#include "Activities/ActivityManager.h"
#include "Missions/MissionManager.h"
#include "Popups/CongratulationLayer.h"
#include "Story/AppraiseData.h"
#include "Story/MissionResultView.h"
#include "Story/ResultCount.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/CrossPlatformAPI/socialnetwork/RXSocialNetwork.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/graphics/Image.h"
#include "platform/graphics/RenderTexture.h"
#include "platform/graphics/Sprite.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {
constexpr Condition kConditionPass = 3;
constexpr Condition kConditionDailyPass = 19;
constexpr Condition kConditionDailyShare = 21;
constexpr Condition kConditionShare = 13;
constexpr ActivityID kActivity = 1;
constexpr const char* kLevelEvent = "Get_Level";
constexpr const char* kSharedPicture = "ui_public/grade/share1.png";
constexpr const char* kLogo = "bg/photo_logo.png";
constexpr const char* kReplaySound = "sounds/ui/done.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCommentFont = "ui_public/fangsongya.TTF";
constexpr const char* kCommentLayer = "layer_text";
// The bar's run is cut into kExpSteps ticks whatever the gain, so a bigger gain moves the bar
// faster, not longer.
constexpr float kExpInterval = 0.01f;
constexpr int kExpSteps = 60;
constexpr float kMapFade = 1.0f;
constexpr float kLogoMarginRight = 16.0f;
constexpr float kLogoY = 30.0f;
constexpr float kLogoScale = 0.5f;
constexpr int kComments = 16;
// First part of the text ids commentText builds. With draws from 1 to 20 the ids run from 11500101
// to 11502001 in steps of 100.
constexpr int kCommentTextBase = 11500001;
constexpr float kCommentFontSize = 30;
// Comment colours: the text and its outline.
const engine::Color3B kCommentColours[] = {{112, 222, 49}, {194, 116, 255}, {105, 190, 255},
                                           {255, 218, 91}, {255, 136, 133}, {255, 255, 255}};
// Paired with kCommentColours by index: showComments draws one number from 0 to 5 and uses it for
// both. Adding a colour needs an outline at the same place and a wider draw.
const engine::Color4B kCommentOutlines[] = {{22, 95, 10, 255},  {72, 10, 120, 255},  {15, 47, 141, 255},
                                            {145, 86, 38, 255}, {140, 10, 41, 255}, {51, 41, 41, 255}};

// A draw of 7 gives text 11500701. The number comes from GXHelper, like the other draws of the
// comments, so a seeded run shows the same words.
std::string commentText() {
    const int id = 100 * GXHelper::getInstance()->randomI(1, 20) + kCommentTextBase;
    return tessoFramework::Localization::getInstance()->getStringOrEmpty(id);
}
}  // namespace

// Called by init once _appraise is set, which it uses without a test. It also fills the fields
// that showExp, showReward and showShareBtn read later, so those can show the play without
// granting anything again.
void MissionResultView::recordPlay() {
    StoryManager* story = StoryManager::getInstance();
    const int grade = _appraise->getResuleGrade();
    const int total = _appraise->getTotalScore();
    bool better = false;
    {
        // The record, the reports, the rewards and the experience reach the
        // file together: a kill before this commit keeps none of the play,
        // after it all of it.
        engine::UserDefault::Batch batch;
        engine::UserDefault* settings = engine::UserDefault::getInstance();
        const ChapterCompleteDetail* existing = story->getChapterCompleteDetail(_stageId);
        // A record that carries another stage's id counts as no record, so the score below is not
        // compared with a different stage's result.
        if (existing && existing->getChapterId() != _stageId) existing = nullptr;
        // A story part's grade-0 record is no clearance of the dressing.
        const bool cleared = existing && existing->getGrade() != GRADE_NONE;
        if (_appraise->pass()) {
            // The test of cleared comes first and also keeps a null record from being read. With
            // 900 stored, a new 850 or 900 leaves the record alone and sends no event, while 950
            // replaces it.
            if (!cleared || existing->getScore() < total) {
                story->updateChapterCompleteDetail(ChapterCompleteDetail::create(_stageId, grade, total));
                better = true;
            }
            // These count for each pass, including one that does not beat the stored score.
            MissionManager::getInstance()->finishMission(kConditionPass, 1);
            MissionManager::getInstance()->finishMission(kConditionDailyPass, 1);
            ActivityManager::getInstance()->finishActivity(kActivity, ACTIVITY_PASS_STAGE, 1);
            RoleClothingManager::getInstance()->saveLatestClothThoughSubChapter();
        } else if (!cleared) {
            // Failures are counted per stage and only until the stage is cleared. Stage 12 counts
            // under "FirstPassDefeatNum_12", starting from 0 when the key is absent.
            const std::string key = engine::formatString(kDefeatKeyFormat, _stageId);
            settings->setIntegerForKey(key, settings->getIntegerForKey(key, 0) + 1);
            settings->flush();
        }

        // From here on a failed play is treated like a passed one: it also gets drops, food, gold
        // and experience. Only the grade handed to reqDrops tells them apart here.
        story->reqDrops(_stageId, _drops, grade);
        engine::Vec2 food(0, 0);
        story->reqDropsFood(_stageId, food);
        // The amount of food comes back in x and its fraction is cut; y is not used.
        _food = static_cast<int>(food.x);
        _gold = story->reqDropsGold(_stageId);
        std::vector<int> ids;
        for (const DropItem& drop : _drops) ids.push_back(drop.propId);
        // The grant happens here, before any popup exists. The ids reported as new are kept
        // because showReward must tell the popup about them afterwards, when the items are already
        // owned.
        _newPropIds = CongratulationLayer::grantReward(ids, RewardAmounts{0, _gold, 0, _food, 0, 0, 0}).newPropIds;

        LevelManager* levels = LevelManager::getInstance();
        // Level, experience and need are read before updateExp, because the bar has to start from
        // the old state. With 80 of 100 and a gain of 30, showExp needs the 80 and the 100, not
        // what is left after the gain.
        _levelBefore = levels->getCurrentLevel();
        _expBefore = levels->getCurrentExp();
        _expNeed = levels->getExpLevelUp();
        _expGain = story->reqDropsExp(_stageId);
        levels->updateExp(_expGain);
        // Asked after updateExp, so that the gain of this play counts towards the answer.
        _levelUp = levels->isNeedUpgrade();
    }
    // Reported once the better result is stored.
    if (better) RXAnalysis::getInstance()->sendEvent(kLevelEvent, std::to_string(_stageId));
    // The likes start at the total score; onCheckBoxClick then moves them by one.
    _likeCount = total;
}

// Each path through here leads to showReward: at once while the bar still runs, from the level-up
// popup's callback, or directly at the end. A new path must do the same, since the buttons and the
// way on hang on the reward popup's callback.
void MissionResultView::showExp() {
    engine::Node* panel = find("EXP");
    setText(panel, "txt_lv", std::to_string(_levelBefore));
    setText(panel, "txt_exp", "x" + std::to_string(_expGain));
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel ? panel->findByName("LoadingBar") : nullptr);
    // The top level asks for nothing more: a full bar, nothing to count.
    const float start = _expNeed > 0 ? _expBefore * 100.0f / _expNeed : 100.0f;
    if (bar) {
        bar->setPercent(start);
        addBarLight(bar);
        placeBarLight(bar, start);
    }
    // Taken when the gain stays inside the level. With 30 of 200 and a gain of 50 the bar starts
    // at 15, aims at 40 and moves by 25/60, about 0.42, per tick. A gain that reaches the need
    // exactly is left to the code below.
    if (_expNeed > 0 && _expBefore + _expGain < _expNeed) {
        setText(panel, "txt_exp_1", engine::formatString("%d/%d", _expBefore + _expGain, _expNeed));
        const float target = (_expBefore + _expGain) * 100.0f / _expNeed;
        const float step = (target - start) / kExpSteps;
        // Without a gain the step is 0 and the bar already stands at its target, so nothing is
        // scheduled. kExpKey is the name under which tickExp stops the run.
        if (step > 0) schedule([this, target, step](float) { tickExp(target, step); }, kExpInterval, kExpKey);
        showReward();
        return;
    }
    if (_levelUp) {
        // If the popup is shown, its callback carries the chain on and this method must stop here.
        // If it is refused, the code falls through, so the player still gets to the reward.
        if (LevelUpgradeLayer::showInNode(this, [this] { showReward(); })) return;
    }
    showReward();
}

// The bar itself keeps the progress: each tick looks it up, reads its percent and adds a step, so
// no counter is needed. If the bar is gone the schedule ends itself.
void MissionResultView::tickExp(float target, float step) {
    engine::Node* panel = find("EXP");
    auto* bar = dynamic_cast<engine::ui::LoadingBar*>(panel ? panel->findByName("LoadingBar") : nullptr);
    if (!bar) {
        unschedule(kExpKey);
        return;
    }
    // Cutting at the target makes the end certain despite rounding: 39.9 plus 0.42 becomes exactly
    // 40, which the test below recognises.
    const float next = std::min(target, bar->getPercent() + step);
    bar->setPercent(next);
    placeBarLight(bar, next);
    if (next >= target) unschedule(kExpKey);
}

// The amounts are handed over for display only, because recordPlay has granted them. The
// AlreadyGranted argument says so and carries the ids that were new at that time.
void MissionResultView::showReward() {
    std::vector<int> ids;
    for (const DropItem& drop : _drops) ids.push_back(drop.propId);
    const CongratulationLayer::AlreadyGranted granted{_newPropIds};
    CongratulationLayer* popup = CongratulationLayer::showInNode(getUILayer(), ids, 0, _gold, 0, _food, 0, 0, 0,
                                                                 [this] { showShareBtn(); }, &granted);
    if (!popup) return;
    popup->setName(kRewardPopupName);
    popup->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, kRewardVideoDiamonds);
}

// Reached through the reward popup's callback. It brings the buttons in, opens the way on and
// fills in the counts.
void MissionResultView::showShareBtn() {
    if (_timeline) {
        _timeline->play("default", false);
        _timeline->play("btn_in", false);
        engine::ActionTimeline* timeline = _timeline.get();
        // The background starts to take touches at the clip's last frame, so a tap while the
        // buttons come in does not leave the screen. The handler clears itself because later
        // clips, such as "comments_section_out", would otherwise run it again.
        _timeline->setLastFrameCallFunc([this, timeline] {
            timeline->clearLastFrameCallFunc();
            registTouchEvent();
        });
    } else {
        // Without a timeline no last frame would come, so the listener is added at once.
        registTouchEvent();
    }
    engine::Node* buttons = find("button");
    if (engine::UserDefault::getInstance()->getBoolForKey(kShareRewardKey, false)) {
        if (auto* share = dynamic_cast<engine::ui::Button*>(buttons ? buttons->findByName("share") : nullptr))
            share->loadTextureNormal(kSharedPicture);
    }
    // The comment count is 80 percent of the total score, cut to a whole number: 1234 gives 987.
    // The likes come from _likeCount, which holds the player's own like too.
    const int total = _appraise ? _appraise->getTotalScore() : 0;
    setText(buttons ? buttons->findByName("love_heart") : nullptr, "txt_1", formatResultCount(_likeCount));
    setText(buttons ? buttons->findByName("comment") : nullptr, "txt_1",
            formatResultCount(static_cast<int>(total * 0.8)));
}

// Does nothing when a listener is already in place, so there is one at most and repeated calls are
// harmless.
void MissionResultView::registTouchEvent() {
    engine::Node* target = find("bg_5");
    if (!target || _continueListener) return;
    _continueListener = engine::EventListenerTouchOneByOne::create();
    // The touch travels on to listeners behind this one. The screen is left on touching down, not
    // on release.
    _continueListener->setSwallowTouches(false);
    _continueListener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // Only the first touch goes on: a second one would pop twice.
        removeTouchEvent();
        goOn();
        return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(_continueListener,
                                                                                                  target);
}

// The dispatcher holds the listener, so the pointer must not be used after the removal. Clearing
// it also lets registTouchEvent add a new one.
void MissionResultView::removeTouchEvent() {
    if (!_continueListener) return;
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(_continueListener);
    _continueListener = nullptr;
}

void MissionResultView::goOn() {
    StoryManager* story = StoryManager::getInstance();
    const int chapter = static_cast<int>(story->getSubChapterBelongChapter(_stageId).x);
    engine::Director* director = engine::Director::getInstance();
    SceneManager* scenes = SceneManager::getInstance();
    // Only a pass leads into the story after the appraisal; a failed play goes straight back.
    if (story->isExistSynopsisAfterMark(_stageId) && _appraise && _appraise->pass()) {
        SubLevelCfg* cfg = story->getSublevelCfgById(_stageId);
        // A pushed result is popped first, so the story lies over the scene that was beneath it
        // and can return there. Otherwise the running scene is replaced and nothing is left under
        // the story.
        if (_pushed) {
            scenes->popScene();
            scenes->pushLoaing(StoryProcessScene::scene(cfg, 2, true));
        } else {
            director->replaceScene(StoryProcessScene::scene(cfg, 2, false));
        }
        return;
    }
    if (_pushed) {
        scenes->popScene();
        return;
    }
    director->replaceScene(engine::TransitionFade::create(kMapFade, ChapterMap::scene(chapter, 0, -1, 0, nullptr)));
}

// Acts on release only. The last branch takes whatever name is not listed, so a new button in the
// layout leads to the main map until it gets a branch of its own.
void MissionResultView::onButtonClick(engine::Ref* sender, TouchEventType type) {
    if (type != TouchEventType::ENDED) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    const std::string name = node ? node->getName() : std::string();
    engine::Director* director = engine::Director::getInstance();
    if (name == "btn_replay") {
        RXAudioUtil::getInstance()->playEffect(kReplaySound, false);
        director->replaceScene(DressUpLayer::scene(_stageId, 0, false, false, nullptr));
    } else if (name == "btn_share" || name == "share") {
        shareImage();
    } else if (name == "btn_close_comment") {
        if (_timeline) _timeline->play("comments_section_out", false);
    } else {
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
        director->replaceScene(MainChapterMap::scene());
    }
}

// The box has already changed when the event arrives, so isSelected is the new state: 1200 likes
// become 1201 on ticking and 1200 again on unticking. For the comments the box's state is not
// read; showComments keeps its own flag.
void MissionResultView::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    if (box->getName() == "comment") {
        showComments();
    } else if (box->getName() == "love_heart") {
        // Kept as a number: the shortened text ("1.2w") cannot be read back.
        _likeCount += box->isSelected() ? 1 : -1;
        setText(box, "txt_1", formatResultCount(_likeCount));
    }
}

// The logo is added and the buttons are hidden just for the picture. Both must be undone after the
// capture, or the screen would stay that way.
void MissionResultView::shareImage() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    engine::Sprite* logo = engine::Sprite::create(kLogo);
    if (logo) {
        // Anchored at its lower right corner, so the margin is measured from the logo's right
        // edge: on a width of 640 that edge lies at 624.
        logo->setAnchorPoint(engine::Vec2(1.0f, 0.0f));
        logo->setScale(kLogoScale);
        addToContentLayer(logo, 0, 0);
        logo->setPosition(engine::Vec2(visible.width - kLogoMarginRight, kLogoY));
    }
    engine::Node* buttons = find("button");
    if (buttons) buttons->setVisible(false);
    engine::RenderTexture* target =
        GXHelper::getInstance()->captureScreenWithSize({getUILayer(), getContentLayer()}, visible);
    engine::RefPtr<engine::Image> image;
    image.reset(target ? target->newImage() : nullptr);
    // The bridge answers on the engine thread, and the exit clears the callback.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult([this](int code) { onSocialNeworkResult(code); });
    // Comes after setting the callback, so that an answer given during this call is heard as well.
    RXSocialNetwork::getInstance()->shareWithImage(image.get());
    if (image) image->release();
    if (logo) logo->removeFromParent();
    if (buttons) buttons->setVisible(true);
    // Both missions count when the share is requested and do not wait for the answer.
    MissionManager::getInstance()->finishMission(kConditionDailyShare, 1);
    MissionManager::getInstance()->finishMission(kConditionShare, 1);
}

// The code is not looked at: each answer leads to the same step.
void MissionResultView::onSocialNeworkResult(int) { showSocialNeworkResultUI(); }

void MissionResultView::showSocialNeworkResultUI() {
    engine::UserDefault* settings = engine::UserDefault::getInstance();
    // While the flag is set, a further share brings no diamonds and leaves the button's picture as
    // it is.
    if (!settings->getBoolForKey(kShareRewardKey, false)) {
        {
            // The day's flag and the 5 diamonds reach the file together.
            engine::UserDefault::Batch batch;
            settings->setBoolForKey(kShareRewardKey, true);
            settings->flush();
            // No AlreadyGranted is passed, unlike in showReward: this popup does the granting
            // itself, which is why it is opened inside the batch.
            if (CongratulationLayer* popup =
                    CongratulationLayer::showInNode(this, {}, kShareDiamonds, 0, 0, 0, 0, 0, 0, nullptr))
                popup->setWatchVideoReward(WATCH_VIDEO_REWARD_DIAMOND, kShareDiamonds);
        }
        engine::Node* buttons = find("button");
        if (auto* share = dynamic_cast<engine::ui::Button*>(buttons ? buttons->findByName("share") : nullptr))
            share->loadTextureNormal(kSharedPicture);
    }
    // One share takes one answer; shareImage sets the callback anew for the next.
    RXSocialNetwork::getInstance()->setOnSocialNeworkResult(nullptr);
}

// Works as a switch: one call puts the flying comments up, the next takes them down with their
// running actions.
void MissionResultView::showComments() {
    _commentsShown = !_commentsShown;
    engine::Node* buttons = find("button");
    engine::Node* heart = buttons ? buttons->findByName("love_heart") : nullptr;
    if (!heart) return;
    if (!_commentsShown) {
        heart->removeChildByName(kCommentLayer, true);
        return;
    }
    heart->removeChildByName(kCommentLayer, true);
    engine::Layer* layer = engine::Layer::create();
    layer->setName(kCommentLayer);
    // The negative order draws the comments behind the heart.
    heart->addChild(layer, -1);
    // One height for each of the kComments texts, read by index, so the list must not be shorter.
    // Seven lanes 40 apart are shared out: 60 and 100 three times, the others twice.
    std::vector<int> heights = {60, 100, 140, 180, 220, 260, 300, 60, 100, 140, 180, 220, 260, 300, 60, 100};
    GXHelper* random = GXHelper::getInstance();
    // Shuffled with the game's own draws so a seeded run repeats.
    for (int i = static_cast<int>(heights.size()) - 1; i > 0; --i) std::swap(heights[i], heights[random->randomI(0, i)]);
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    for (int i = 0; i < kComments; ++i) {
        engine::ui::Text* text = engine::ui::Text::create(commentText(), kCommentFont, kCommentFontSize);
        if (!text) continue;
        const int c = random->randomI(0, 5);
        text->setTextColor(engine::Color4B(kCommentColours[c].r, kCommentColours[c].g, kCommentColours[c].b, 255));
        text->enableOutline(kCommentOutlines[c], 1);
        text->setAnchorPoint(engine::Vec2(0, 0.5f));
        // Relative to the heart: lane 60 lies 200 below it, lane 300 lies 40 above.
        const float y = heights[i] - 260.0f;
        text->setPosition(engine::Vec2(i == 0 ? 60.0f : static_cast<float>(random->randomI(80, 200)), y));
        layer->addChild(text);
        // Negative, so the text flies left, far enough to pass the whole width: a width of 640 and
        // a text 150 wide give -990. It is worked out once from the first text and kept for the
        // later ones.
        const float distance = -visibleWidth - text->getContentSize().width - 200.0f;
        // Between 5 and 8 seconds, so texts in the same lane move at different speeds.
        const float duration = random->randomF(3, 6, 2) + 2.0f;
        // The delay is part of the repeated sequence, so it returns in each round; the last text
        // waits 7.5 s each time. The action runs on the text it captures and ends when that text
        // is removed with its layer.
        text->runAction(engine::RepeatForever::create(engine::Sequence::create(
            {engine::DelayTime::create(i * 0.5f), engine::MoveBy::create(duration, engine::Vec2(distance, 0)),
             engine::CallFunc::create([text, y] {
                 // Back to the right-hand start in the same lane, with newly drawn words for the
                 // next flight.
                 text->setPosition(engine::Vec2(static_cast<float>(GXHelper::getInstance()->randomI(80, 150)), y));
                 text->setString(commentText());
             })})));
    }
}
