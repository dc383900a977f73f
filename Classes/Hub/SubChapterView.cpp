/*
 * Shows one stage and turns taps into a played run, a sweep or a dismissal. create builds the view
 * through initWithConfig, which fills the widgets from the stage and its completion record; taps
 * then arrive at onButtonClick, and the novice guide joins the same path by faking a tap on the
 * play button. Energy is checked and spent here, before StoryManager or the story scene is asked
 * for the run. A sweep leaves the popup open and redraws the drops, while play and dismiss set
 * _closing, the flag that shuts out further input.
 */
#include "Hub/SubChapterView.h"

#include <algorithm>

#include "Activities/Activity.h"
#include "Activities/ActivityManager.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/Energy.h"
#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "Missions/MissionManager.h"
#include "Popups/PopupLayout.h"
#include "Story/AppraiseData.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "Story/SubLevelCfg.h"
#include "Story/SublevelDropsCfg.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/storage/UserDefault.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kGuideNotification = "novice_guidance";
constexpr const char* kCommonSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kNoEnergy = "体力不足";
constexpr const char* kFeatureFormat = "ui_public/store/feature/%d.png";
constexpr const char* kRarityFormat = "ui_public/store/lv/lv%d.png";
constexpr float kRemoveDelay = 0.1f;
constexpr float kTipSize = 24;
constexpr int kMissionStages = 3;   // stages cleared, for achievements
constexpr int kMissionDaily = 19;   // stages cleared, for the daily missions
// The guide's sweep uses this fixed stage and run count, whichever stage the popup is showing.
constexpr int kGuidedSweepStage = 3;
constexpr int kGuidedSweepRuns = 10;

void setText(engine::Node* parent, const std::string& name, const std::string& text) {
    popuplayout::setText(parent, name, text, "SubChapterView");
}

// Compares item ids only, so an item counts as listed whatever else its drop entry holds.
bool listed(const DropList& list, int propId) {
    return std::any_of(list.begin(), list.end(), [propId](const DropItem& d) { return d.propId == propId; });
}
}  // namespace

SubChapterView* SubChapterView::create(SubLevelCfg* stage, bool forFarming) {
    // initWithConfig dereferences the stage without a check of its own, so null has to be stopped
    // here.
    if (!stage) {
        engine::log("SubChapterView: no stage to show");
        return nullptr;
    }
    auto* view = new SubChapterView();
    if (view->initWithConfig(stage, forFarming)) {
        view->autorelease();
        return view;
    }
    // A view that failed to load was never autoreleased, so it is deleted directly.
    delete view;
    return nullptr;
}

// Covers the ways out that bypass dismiss, such as a scene replacement, so the center keeps no
// pointer to a destroyed view.
SubChapterView::~SubChapterView() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

int SubChapterView::getStageId() const { return _stage ? _stage->getId() : 0; }

bool SubChapterView::initWithConfig(SubLevelCfg* stage, bool farming) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("SubChapterView: %s cannot be loaded", kLayout);
        return false;
    }
    // Registered only once the layout is loaded, since the handler searches _rootNode for the play
    // button.
    engine::NotificationCenter::getInstance()->addObserver(this, &SubChapterView::noviveGuideNofication,
                                                           kGuideNotification);
    _stage = stage;
    _farming = farming;
    StoryManager* story = StoryManager::getInstance();
    const int id = stage->getId();
    const engine::Vec2 place = story->getSubChapterBelongChapter(id);
    // The place holds the two title numbers as floats, hence the casts: (2, 5) gives "2-5" and
    // then the stage name.
    setText(_rootNode, "Text_1", engine::formatString("%d-%d %s", static_cast<int>(place.x),
                                                      static_cast<int>(place.y), stage->getName().c_str()));
    ChapterCompleteDetail* record = story->getChapterCompleteDetail(id);
    // A stage without a completion record counts as grade 0, so no star shows; grade 2 shows
    // star_1 and star_2 and hides star_3.
    const int grade = record ? record->getGrade() : 0;
    for (int k = 1; k <= 3; ++k)
        if (engine::Node* star = _rootNode->findByName(engine::formatString("star_%d", k)))
            star->setVisible(k <= grade);
    // Without an appraisal for this stage the picture set in the layout stays.
    if (AppraiseData* appraise = story->getAppraiseResult(id))
        if (auto* feature = dynamic_cast<engine::ui::ImageView*>(_rootNode->findByName("feature")))
            feature->loadTexture(engine::formatString(kFeatureFormat, appraise->getRequireFeature()));
    if (engine::Node* wear = _rootNode->findByName("Text_2")) {
        // The text is replaced only when the stage names a positive item id that has a row;
        // otherwise the layout's own text remains.
        if (Prop* prop = stage->getMustDressId() > 0 ? PropManager::getInstance()->getPropConfig(stage->getMustDressId())
                                                     : nullptr)
            setText(_rootNode, "Text_2", prop->getName());
        wear->setVisible(true);
    }
    auto* once = dynamic_cast<engine::ui::Widget*>(_rootNode->findByName("btn_done1"));
    auto* ten = dynamic_cast<engine::ui::Widget*>(_rootNode->findByName("btn_done10"));
    if (once) {
        once->setVisible(true);
        // The single sweep stays visible but greyed out until the stage has a completion record.
        once->setEnabled(record != nullptr);
        once->setBright(record != nullptr);
    }
    if (ten) {
        // The ten-run sweep is hidden without a record and greyed out below grade 3. A stage
        // cleared at grade 2 therefore offers the single sweep and shows this one disabled.
        ten->setVisible(record != nullptr);
        ten->setEnabled(grade >= 3);
        ten->setBright(grade >= 3);
    }
    showDropInfo();
    if (_timeline) _timeline->play("in", false);
    if (engine::Node* body = _rootNode->findByName("Panel_1")) GXHelper::getInstance()->addNodeEvent(body, nullptr, true);
    if (engine::Node* bg = _rootNode->findByName("bg"))
        GXHelper::getInstance()->addNodeEvent(bg, [this](GXHelper::_EventParams) { dismiss(); }, false);
    return true;
}

// Call this before a sweep: the pair is read when the sweep is requested. Until then the id is -1
// and nothing counts as needed.
void SubChapterView::setBrushPropIdAndpPropNum(int propId, int number) {
    _farmPropId = propId;
    _farmPropNum = number;
}

// Runs at creation and again after each sweep started by a tap, so that the owned counts include
// what was just won. Without a drops row all three lists are empty and the slots are hidden.
void SubChapterView::showDropInfo() {
    SublevelDropsCfg* drops = StoryManager::getInstance()->getDropsConfig(_stage->getDropId());
    const DropList all = drops ? drops->getDropsList() : DropList();
    const DropList oneStar = drops ? drops->getDropsList(1) : DropList();
    const DropList twoStar = drops ? drops->getDropsList(2) : DropList();
    for (int k = 1; k <= 3; ++k) {
        engine::Node* slot = _rootNode->findByName(engine::formatString("icon_bg%d", k));
        if (!slot) continue;
        // Slot k shows entry k - 1, so a stage with two drops fills slots 1 and 2 and hides slot
        // 3.
        if (static_cast<int>(all.size()) < k) {
            slot->setVisible(false);
            continue;
        }
        auto* icon = dynamic_cast<engine::ui::ImageView*>(slot->findByName(engine::formatString("icon%d", k)));
        auto* rarity = dynamic_cast<engine::ui::ImageView*>(slot->findByName(engine::formatString("lv%d", k)));
        auto* name = dynamic_cast<engine::ui::Text*>(slot->findByName(engine::formatString("txt_name%d", k)));
        auto* had = dynamic_cast<engine::ui::Text*>(slot->findByName(engine::formatString("txt_had%d", k)));
        // A slot lacking one of its four widgets is left as the layout has it, and the other slots
        // are still filled.
        if (!icon || !rarity || !name || !had) continue;
        const int propId = all[k - 1].propId;
        Prop* prop = PropManager::getInstance()->getPropConfig(propId);
        if (!prop) {
            engine::log("SubChapterView: drop %d has no item row", propId);
            continue;
        }
        icon->loadTexture(prop->getIconPath());
        had->setString(engine::formatString("已拥有：%d", prop->getCounts()));
        name->setString(prop->getName());
        rarity->loadTexture(engine::formatString(kRarityFormat, static_cast<int>(prop->getRarity())));
        // The mark appears only for an item found in neither the list for 1 nor the list for 2.
        if (engine::Node* mark = slot->findByName("sanxing"))
            mark->setVisible(!listed(oneStar, propId) && !listed(twoStar, propId));
    }
}

int SubChapterView::stillNeeded() const {
    Prop* prop = _farmPropId > 0 ? PropManager::getInstance()->getPropConfig(_farmPropId) : nullptr;
    // Wanting 5 and owning 3 gives 2; owning 8 gives 0 instead of -3. An unset id or one without a
    // row also gives 0.
    return prop ? std::max(0, _farmPropNum - prop->getCounts()) : 0;
}

void SubChapterView::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Only the end of a touch acts, so the earlier phases of the same tap do not start the action
    // as well.
    if (type != TouchEventType::ENDED || !node || _closing) return;
    const std::string& name = node->getName();
    if (name == "btn_done") {
        RXAudioUtil::getInstance()->playEffect(kCommonSound, false);
        play();
    } else if (name == "btn_done1") {
        RXAudioUtil::getInstance()->playEffect(kCommonSound, false);
        sweep(1, kRunCost, node);
    } else if (name == "btn_done10") {
        sweep(10, kTenRunCost, node);
    } else if (name == "btn_close") {
        dismiss();
    }
}

void SubChapterView::play() {
    Energy* energy = Energy::getInstance();
    if (energy->getEnergyValue() < kRunCost) {
        // There may be no tapped button to anchor to, so this tip goes to the middle of the
        // screen.
        showNoEnergyTip(engine::Vec2(tessoFramework::SCREEN_SIZE.width * 0.5f,
                                     tessoFramework::SCREEN_SIZE.height * 0.5f));
        return;
    }
    energy->updateEnergy(-kRunCost, false);
    if (_farming) {
        // dismiss runs the owner's close callback, so the stage is held by a local reference and
        // no member is read afterwards.
        engine::RefPtr<SubLevelCfg> stage = _stage;
        dismiss();
        SceneManager::getInstance()->pushLoaing(StoryProcessScene::scene(stage.get(), 1, true));
        return;
    }
    // The whole scene is replaced, so the popup is neither dismissed nor its close callback run;
    // the flag alone blocks a second tap.
    _closing = true;
    engine::Director::getInstance()->replaceScene(StoryProcessScene::scene(_stage.get(), 1, false));
}

// The caller pairs runs with cost (1 with 5, 10 with 50); nothing here derives one from the other.
void SubChapterView::sweep(int runs, int cost, engine::Node* button) {
    Energy* energy = Energy::getInstance();
    if (energy->getEnergyValue() < cost) {
        // The tip starts from point (50, 40) in the button's own space, converted to world space,
        // so it appears by the button that was tapped.
        showNoEnergyTip(button->convertToWorldSpace(engine::Vec2(50, 40)));
        return;
    }
    // The energy, the granted runs and their counters reach the file together.
    engine::UserDefault::Batch batch;
    energy->updateEnergy(-cost, false);
    // The callback holds this reference, so the popup stays alive until the callback is released,
    // even if it is dismissed first.
    engine::RefPtr<SubChapterView> self(this);
    // stillNeeded is evaluated before the call begins, so it reflects the owned count before these
    // runs add anything.
    StoryManager::getInstance()->reqAutoComplete(_stage->getId(), runs, _farmPropId, stillNeeded(),
                                                 [self] { self->showDropInfo(); });
    MissionManager::getInstance()->finishMission(kMissionStages, runs);
    MissionManager::getInstance()->finishMission(kMissionDaily, runs);
    ActivityManager::getInstance()->finishActivity(1, ACTIVITY_PASS_STAGE, runs);
}

// Charges no energy and passes -1 and 0 in place of a farmed item. When the runs are done the
// popup closes instead of redrawing its drops.
void SubChapterView::guidedSweep() {
    engine::UserDefault::Batch batch;
    engine::RefPtr<SubChapterView> self(this);
    StoryManager::getInstance()->reqAutoComplete(kGuidedSweepStage, kGuidedSweepRuns, -1, 0,
                                                 [self] { self->dismiss(); });
    MissionManager::getInstance()->finishMission(kMissionStages, kGuidedSweepRuns);
    MissionManager::getInstance()->finishMission(kMissionDaily, kGuidedSweepRuns);
}

void SubChapterView::showNoEnergyTip(const engine::Vec2& at) {
    GXHelper* helper = GXHelper::getInstance();
    // A tip already on screen is left alone, so repeated taps do not stack copies.
    if (helper->isShowingTextTip()) return;
    helper->showTextTip(kNoEnergy, at, kTipSize, engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                        engine::TextVAlignment::BOTTOM);
}

void SubChapterView::dismiss() {
    if (_closing) return;
    // Set before the callback runs, so a callback that calls dismiss again returns at once instead
    // of recursing.
    _closing = true;
    if (_closeCallback) _closeCallback();
    // The node stays in the tree for another 0.1 seconds; _closing keeps it from reacting during
    // that time.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRemoveDelay), engine::RemoveSelf::create(true)));
    engine::NotificationCenter::getInstance()->removeObserver(this, kGuideNotification);
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}

void SubChapterView::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    StoryManager* story = StoryManager::getInstance();
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    // At most one guide is shown, chosen by the records of stages 1 and 2. With stage 1 cleared
    // and guide 14 unfinished it is 14; once 14 is finished and stage 2 is not cleared it is 17;
    // with both cleared it is 47, unless judgeFinishTargetGuide accepts the three ids.
    const bool stage1 = story->getChapterCompleteDetail(1) != nullptr;
    const bool stage2 = story->getChapterCompleteDetail(2) != nullptr;
    if (stage1 && !guide->getFinishGuide(14)) NoviceGuideLayer::showNoviceGuide(this, 14);
    else if (stage1 && !stage2) NoviceGuideLayer::showNoviceGuide(this, 17);
    else if (stage1 && stage2 && !guide->judgeFinishTargetGuide({45, 46, 47}))
        NoviceGuideLayer::showNoviceGuide(this, 47);
}

void SubChapterView::noviveGuideNofication(engine::Ref* object) {
    // The first notice uses up the registration, whatever object it carries, so a later one cannot
    // start a second run from this popup.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step || _closing) return;
    if (step->getId() == 14) {
        guidedSweep();
    } else if (step->getId() == 17 || step->getId() == 47) {
        // Goes through the normal tap handler, so the guided play costs energy and can be refused
        // like any other.
        if (engine::Node* button = _rootNode->findByName("btn_done")) onButtonClick(button, TouchEventType::ENDED);
    }
}
