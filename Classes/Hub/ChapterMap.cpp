/*
 * Shows one chapter as a scrolling map of stage buttons and moves between chapters by rebuilding
 * that map in place. init stores the arguments and builds the scroll view, the UI layer and the
 * titles; changeChapter later repeats the chapter-dependent part, with _chapter as the state all
 * of it reads. Touches arrive in onButtonClick, which acts by button name and passes the buttons
 * lying on the map to onMapButton once it has ruled out a drag. Stage popups have a common entry
 * in openStagePopup, reached from init, from taps and from the novice guide, whose finished steps
 * come in as notifications between onEnter and onExit.
 */
#include "Hub/ChapterMap.h"

#include "Hub/ChangeChapterLayer.h"
#include "Hub/ChapterMapLayout.h"
#include "Hub/MainChapterMap.h"
#include "Hub/MainInterfaceScene.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Hub/SubChapterView.h"
#include "Items/Prop.h"
#include "Items/PropManager.h"
#include "Items/Suit.h"
#include "Items/SuitManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopTipLayer.h"
#include "Popups/PopupLayout.h"
#include "Story/StoryManager.h"
#include "Story/StoryProcessScene.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Localization.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "TessoFramework/Scene/SceneManager.h"
#include "Wardrobe/DesignLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/core/RefVector.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/Sprite.h"
#include "platform/labels/Label.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/transitions/TransitionFade.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kBackLayout = "csb/btn_back.csb";
constexpr const char* kIconLayout = "csb/story_icon.csb";
constexpr const char* kChapterButtonLayout = "csb/story_icon_2.csb";
constexpr const char* kSuitTipLayout = "csb/btn_suit_tip.csb";
constexpr const char* kSuitTipName = "suit_tip";
constexpr const char* kTargetLabelName = "target_label";
constexpr const char* kTargetFont = "ui_public/fangsongya.TTF";
constexpr const char* kTargetBackground = "res-normal/piblic/tip_bg.png";
constexpr const char* kMusic = "sounds/bg/chapter.mp3";
constexpr const char* kPageSound = "sounds/ui/page.mp3";
constexpr const char* kCommonSound = "sounds/ui/bt_common.mp3";
constexpr const char* kGuideNotification = "novice_guidance";
constexpr const char* kPreChapter = "btn_preChapter";
constexpr const char* kNextChapter = "btn_nextChapter";
constexpr int kCurrencyMask = 25;  // food, diamonds and energy
constexpr int kTopZ = 100;
constexpr float kInnerHeight = 1500;
constexpr float kBackgroundY = -150;
constexpr float kOutOfBoundaryFactor = 0.15f;
constexpr float kFadeSeconds = 0.6f;

void setText(engine::Node* parent, const std::string& name, const std::string& text) {
    popuplayout::setText(parent, name, text, "ChapterMap");
}

// Owned parts "a/b" of a suit.
std::pair<int, int> partCounts(int suitId) {
    SuitManager* suits = SuitManager::getInstance();
    return {suits->getSuitCollectPartsNum(suitId), suits->getSuitPartsNum(suitId)};
}
}  // namespace

engine::Scene* ChapterMap::scene(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                                 const Callback& callback) {
    engine::Scene* scene = ClickEffectScene::create();
    if (ChapterMap* map = create(chapter, stageToOpen, farmPropId, farmPropNum, callback)) scene->addChild(map);
    return scene;
}

ChapterMap* ChapterMap::show(engine::Node* parent, int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                             const Callback& callback) {
    if (!parent) {
        engine::log("ChapterMap: no parent to show chapter %d in", chapter);
        return nullptr;
    }
    ChapterMap* map = create(chapter, stageToOpen, farmPropId, farmPropNum, callback);
    if (map) parent->addChild(map, kTopZ);
    return map;
}

// Null when init fails, in which case the half-built map is deleted here. On success the map is
// autoreleased, so the caller must add it to a parent or retain it.
ChapterMap* ChapterMap::create(int chapter, int stageToOpen, int farmPropId, int farmPropNum,
                               const Callback& callback) {
    auto* map = new ChapterMap();
    if (map->init(chapter, stageToOpen, farmPropId, farmPropNum, callback)) {
        map->autorelease();
        return map;
    }
    delete map;
    return nullptr;
}

// onExit already drops the guide notification; this covers whatever is still registered, because
// the notification center would otherwise keep calling a destroyed map.
ChapterMap::~ChapterMap() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool ChapterMap::init(int chapter, int stageToOpen, int farmPropId, int farmPropNum, const Callback& callback) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("ChapterMap: %s cannot be loaded", kLayout);
        return false;
    }
    setName("ChapterMap");
    _chapter = chapter;
    _stageToOpen = stageToOpen;
    _farmPropId = farmPropId;
    _farmPropNum = farmPropNum;
    _callback = callback;
    // Needs _chapter, so the arguments are stored above. It also creates the scroll view that
    // onButtonClick reads on every press.
    initBgScrollView();
    _backButton = UIButtonLayer::create(kBackLayout, false);
    if (_backButton) {
        _backButton->setDelegate([this](engine::Ref* s, TouchEventType t) { onButtonClick(s, t); });
        addToUILayer(_backButton, kTopZ, kTopZ);
    }
    _currencyBar = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyBar) addChild(_currencyBar, kTopZ);
    showChapterTitle();
    showChapterTarget(_chapter);
    // A non-zero stage means the map was opened for that stage: its popup comes up at once if it
    // is a dressing stage. An unknown id is logged and a story stage is passed over, and the map
    // still opens in both cases.
    if (_stageToOpen != 0) {
        SubLevelCfg* stage = StoryManager::getInstance()->getSublevelCfgById(_stageToOpen);
        if (!stage) engine::log("ChapterMap: no stage %d to open", _stageToOpen);
        else if (stage->isDressingStage()) openStagePopup(stage, nullptr);
    }
    // The pointer is kept because onExit has to hand the same node back to the AdaptScreenManager.
    if ((_adaptedButton = _rootNode->findByName("btn_chapter")))
        AdaptScreenManager::getInstance()->pushNodeNeedAdapt(_adaptedButton);
    return true;
}

std::vector<int> ChapterMap::getArguments() const {
    // The values the map was opened with, except that the first is the current chapter and follows
    // changeChapter. A callback cannot be put in a list of ints, so the last entry just tells
    // whether there is one.
    return {_chapter, _stageToOpen, _farmPropId, _farmPropNum, _callback ? 1 : 0};
}

void ChapterMap::close() {
    // Called while the map is still in its parent; the removal comes after and may destroy the
    // map.
    if (_callback) _callback();
    removeFromParent();
}

void ChapterMap::initBgScrollView() {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The first call builds the scroll view; later calls, from changeChapter, keep it and empty
    // it. The background, the stage nodes and the chapter buttons all hang below it, so removing
    // its children clears the old chapter completely.
    if (!_scrollView) {
        _scrollView = engine::ui::ScrollView::create();
        _scrollView->setContentSize(visible);
        _scrollView->setDirection(engine::ui::ScrollView::Direction::BOTH);
        _scrollView->setInnerContainerSize(engine::Size(visible.width, kInnerHeight));
        _scrollView->setScrollBarEnabled(false);
        _scrollView->setBounceEnabled(true);
        _scrollView->setInertiaScrollEnabled(true);
        // Anchored at the middle of its bottom edge and placed at half the visible width, the view
        // covers the screen exactly: for a width of 640 it sits at x = 320 and spans 0 to 640.
        _scrollView->setAnchorPoint(engine::Vec2(0.5f, 0));
        _scrollView->setIgnoreAnchorPointForPosition(false);
        _scrollView->setOutOfBoundaryFactor(kOutOfBoundaryFactor, kOutOfBoundaryFactor);
        addChild(_scrollView);
        _scrollView->setPosition(engine::Vec2(visible.width / 2, 0));
    } else {
        _scrollView->removeAllChildren();
    }
    _scrollView->scrollToPercentVertical(100, 0, false);
    _scrollView->jumpToBottom();
    // Taken after the jump, so that the drag test in onButtonClick starts from the resting offset
    // of the fresh map.
    _touchStartY = _scrollView->getInnerContainer()->getPositionY();
    const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
    _mapBackground = engine::Sprite::create(layout ? layout->background : "");
    // A chapter without a layout, or an image that does not load, gets a blank sprite. The calls
    // below and showChapterNodes need a node to work on, so the map comes up empty and does not
    // crash.
    if (!_mapBackground) _mapBackground = engine::Sprite::create();
    _scrollView->addChild(_mapBackground);
    _mapBackground->setAnchorPoint(engine::Vec2(0.5f, 0));
    // The picture starts 150 below the bottom of the scrolled area. Stage positions are relative
    // to this sprite, so a change here moves the buttons along with it.
    _mapBackground->setPosition(engine::Vec2(visible.width / 2, kBackgroundY));
    showChapterNodes();
    initSuitTip();
}

void ChapterMap::showChapterNodes() {
    const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
    if (!layout) {
        engine::log("ChapterMap: chapter %d has no map", _chapter);
        return;
    }
    _nextChapterPosition = layout->nextChapterAt;
    StoryManager* story = StoryManager::getInstance();
    // Stage ids run on through the chapters, so kStagesPerChapter * _chapter is the last stage of
    // this one. The button to the next chapter appears once that stage has a record; whether it
    // then lets the player through is decided in onMapButton.
    if (layout->hasNext && story->getChapterCompleteDetail(kStagesPerChapter * _chapter))
        initPreOrNextChapterPos(_mapBackground, kNextChapter, layout->nextChapterAt);
    if (layout->hasPrevious) initPreOrNextChapterPos(_mapBackground, kPreChapter, layout->previousChapterAt);
    // Stages count from 1 and the position array from 0, so stage n sits at stages[n - 1]. The
    // layout must hold kStagesPerChapter positions.
    for (int n = 1; n <= kStagesPerChapter; ++n) initChapterNode(_mapBackground, n, layout->stages[n - 1]);
}

void ChapterMap::wireTouches(engine::Node* node) {
    auto* button = dynamic_cast<engine::ui::Button*>(node);
    if (!button) return;
    // The touch has to go on to the scroll view, or a drag that begins on a button would not move
    // the map. The price is that a drag also ends as a click here, which is why onButtonClick
    // compares scroll offsets.
    button->setSwallowTouches(false);
    button->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onButtonClick(s, t); });
}

void ChapterMap::initPreOrNextChapterPos(engine::Node* parent, const std::string& name,
                                         const engine::Vec2& position) {
    engine::Node* node = GXHelper::getInstance()->loadCSB(kChapterButtonLayout, "");
    if (!node) return;
    if (engine::ActionTimeline* clip = GXHelper::getInstance()->getActionTimeLine(kChapterButtonLayout, node))
        clip->play("default", false);
    if (engine::Node* button = node->findByName("btn")) {
        // Every copy of this layout calls its button "btn". The new name is what onButtonClick
        // later acts on, so it must be one of the names tested there.
        button->setName(name);
        wireTouches(button);
    }
    setText(node, "Text_1", name == kPreChapter ? "上一章" : "下一章");
    node->setPosition(position);
    parent->addChild(node);
}

// Builds the node for stage n and then decides whether it belongs on the map: the next stage to
// play is added with its looping clip, a stage with a record is added with its star and selected
// frame, and anything else is not added at all.
void ChapterMap::initChapterNode(engine::Node* parent, int n, const engine::Vec2& position) {
    engine::Node* node = GXHelper::getInstance()->loadCSB(kIconLayout, "");
    if (!node) return;
    engine::ActionTimeline* clip = GXHelper::getInstance()->getActionTimeLine(kIconLayout, node);
    if (clip) clip->play("default", false);
    if (engine::Node* button = node->findByName("btn")) {
        // onMapButton gets n back from the digits after the last underscore, so the format has to
        // end in the number.
        button->setName(engine::formatString(kStageButtonFormat, n));
        wireTouches(button);
    }
    setText(node, "txt_1", engine::formatString("%d-%d", _chapter, n));
    auto* frame = dynamic_cast<engine::ui::CheckBox*>(node->findByName("bg_chapter"));
    if (frame) frame->setSelected(false);
    // All three stars start hidden, so the record branch below needs to show just the one it
    // wants.
    for (int k = 1; k <= 3; ++k)
        if (engine::Node* star = node->findByName(engine::formatString("star%d", k))) star->setVisible(false);
    StoryManager* story = StoryManager::getInstance();
    const int count = static_cast<int>(story->getChapterCompleteMap(_chapter).size());
    SubLevelList stages = story->getSubChaptersVector(_chapter);
    // A chapter may have fewer configured stages than the map has places; the test keeps at()
    // within range, and a place without a stage has no record either.
    SubLevelCfg* stage = n <= static_cast<int>(stages.size()) ? stages.at(n - 1) : nullptr;
    ChapterCompleteDetail* record = stage ? story->getChapterCompleteDetail(stage->getId()) : nullptr;
    // The next stage follows the finished ones. With count 4, n = 5 is added here and pulses,
    // while 1 to 4 fall to the branch below if they have records; 6 without a record stays off the
    // map. This test comes first, so it wins over a record.
    if (count + 1 == n) {
        node->setPosition(position);
        parent->addChild(node);
        if (clip) clip->play("standby", true);
    } else if (record) {
        node->setPosition(position);
        parent->addChild(node);
        // A story-only stage's record has grade 0: no star to show.
        if (engine::Node* star = node->findByName(engine::formatString("star%d", record->getGrade())))
            star->setVisible(true);
        // The star nodes are named by grade and one is shown: grade 2 lights "star2" and leaves
        // "star1" and "star3" hidden.
        if (frame) frame->setSelected(true);
    }
}

void ChapterMap::initSuitTip() {
    // The tip is rebuilt from nothing on each call, on a chapter change and when the DesignLayer
    // reports back, so the old one goes first or they would pile up in the UI layer. Unlike the
    // stage buttons it does not scroll with the map.
    getUILayer()->removeChildByName(kSuitTipName);
    engine::Node* tip = GXHelper::getInstance()->loadCSB(kSuitTipLayout, "");
    if (!tip) return;
    tip->setName(kSuitTipName);
    addToUILayer(tip, kTopZ, 0);
    const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
    const int suitId = layout ? layout->targetSuit : 0;
    // Suit 0 stands for a chapter without a target; a missing layout is treated the same way. The
    // tip stays in the layer, hidden, and is not filled in.
    tip->setVisible(suitId != 0);
    if (suitId == 0) return;
    if (engine::Node* button = tip->findByName("btn_suit_tip"))
        if (auto* b = dynamic_cast<engine::ui::Button*>(button))
            b->addTouchEventListener([this](engine::Ref* s, TouchEventType t) { onButtonClick(s, t); });
    Suit* suit = SuitManager::getInstance()->getSuit(suitId);
    if (!suit) {
        engine::log("ChapterMap: no target suit %d", suitId);
        return;
    }
    setText(tip, "txt_name", suit->getName());
    const auto parts = partCounts(suitId);
    setText(tip, "txt_1", engine::formatString("(%d/%d)", parts.first, parts.second));
    // The suit id is used as a prop id too: the icon comes from the prop table. Without such a
    // prop the layout's own picture remains.
    Prop* prop = PropManager::getInstance()->getPropConfig(suitId);
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(tip->findByName("icon")))
        if (prop) icon->loadTexture(prop->getIconPath());
}

void ChapterMap::showChapterTitle() {
    std::string number;
    // The conversion takes an unsigned number, and a negative chapter would wrap to a huge one, so
    // anything below 1 is passed as 0.
    tessoFramework::Localization::numARtoZH(static_cast<unsigned>(_chapter > 0 ? _chapter : 0), number);
    setText(_rootNode, "txt1", engine::formatString("第%s章", number.c_str()));
    const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
    setText(_rootNode, "txt2", layout ? layout->cityName : "");
}

// Replaces the line naming the chapter's target suit. The old label is removed before the checks,
// so a chapter without a target ends up with no line and not with that of the previous chapter.
void ChapterMap::showChapterTarget(int chapter) {
    getUILayer()->removeChildByName(kTargetLabelName);
    const ChapterMapLayout* layout = ChapterMapLayout::forChapter(chapter);
    if (!layout || layout->targetSuit == 0) return;
    Suit* suit = SuitManager::getInstance()->getSuit(layout->targetSuit);
    const std::string text = suit ? engine::formatString("目标：设计套装%s", suit->getName().c_str()) : "";
    engine::Label* label = engine::Label::createWithTTF(text, kTargetFont, 24);
    if (!label) return;
    label->setName(kTargetLabelName);
    addToUILayer(label, 0, 0);
    label->setPosition(engine::Vec2(tessoFramework::SCREEN_SIZE.width * 0.5f, 50));
    if (engine::Sprite* back = engine::Sprite::create(kTargetBackground)) {
        back->setScale(2.0f, 1.1f);
        // Positions of a child count from the label's lower left corner, so half the content size
        // is the centre of the text. With z-order -1 the backdrop is drawn behind the text, and it
        // goes away with the label.
        back->setPosition(engine::Vec2(label->getContentSize().width / 2, label->getContentSize().height / 2));
        label->addChild(back, -1);
    }
}

// _chapter has to be set first because the rebuilding calls read it. The back button and the
// currency bar do not depend on the chapter and stay. The number is not checked here: a chapter
// without a layout gives a blank map and a log line.
void ChapterMap::changeChapter(int chapter) {
    _chapter = chapter;
    initBgScrollView();
    showChapterTitle();
    showChapterTarget(_chapter);
}

void ChapterMap::openStagePopup(SubLevelCfg* stage, const Callback& onClose) {
    SubChapterView* popup = SubChapterView::create(stage, _stageToOpen != 0);
    if (!popup) return;
    // The farm prop and its amount go to the popup just when the map was opened for a stage. That
    // stays true for every stage opened from this map, also after a change of chapter.
    if (_stageToOpen != 0) popup->setBrushPropIdAndpPropNum(_farmPropId, _farmPropNum);
    if (onClose) popup->setCloseCallBack(onClose);
    popup->setName(kPopupName);
    addChild(popup, kPopupZ);
}

void ChapterMap::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    // Remembers where the map stood when the finger went down; the release below measures against
    // it.
    if (type == TouchEventType::BEGAN) {
        _touchStartY = _scrollView->getInnerContainer()->getPositionY();
        return;
    }
    if (type != TouchEventType::ENDED) return;
    const std::string name = node->getName();
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    if (name == "btn_back") {
        // A map opened for a stage leaves by popping, so it expects another scene beneath it on
        // the stack. Otherwise the scene is replaced by the main chapter map.
        if (_stageToOpen != 0) SceneManager::getInstance()->popScene();
        else engine::Director::getInstance()->replaceScene(MainChapterMap::scene());
        audio->playEffect(kCommonSound, false);
    } else if (name == "btn_suit_tip") {
        const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
        // The layer may change how many parts are owned, so its callback rebuilds the tip with
        // fresh counts.
        if (layout && layout->targetSuit != 0)
            DesignLayer::show(this, layout->targetSuit, static_cast<SORT>(0), [this] { initSuitTip(); });
    } else if (name == "btn_chapter") {
        // The picker lives on the running scene, beside the map: it keeps the
        // map alive until it reports, so a map torn down under it is never called.
        engine::RefPtr<ChapterMap> self(this);
        // A touch on the picker's background reports the chapter it was given, so changeChapter
        // also runs for the current chapter and puts the map back to its starting scroll position.
        ChangeChapterLayer::showInNode(_chapter, [self](int chapter) { self->changeChapter(chapter); });
        audio->playEffect(kPageSound, false);
    } else if (name == kPreChapter || name == kNextChapter || name.rfind("btn_subChapter_", 0) == 0) {
        // Tells a tap from a drag by how far the map moved under the finger. From -300 to -260
        // gives 40, and the button acts only if kTapSlop is at least 40; the same holds for -40 in
        // the other direction.
        const float moved = _scrollView->getInnerContainer()->getPositionY() - _touchStartY;
        if (moved > kTapSlop || moved < -kTapSlop) return;
        onMapButton(name);
    }
}

void ChapterMap::onMapButton(const std::string& name) {
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    if (name == kPreChapter) {
        changeChapter(_chapter - 1);
        audio->playEffect(kPageSound, false);
        return;
    }
    if (name == kNextChapter) {
        // Moving on needs the target suit complete, on top of the finished last stage that made
        // the button appear. If it is not, a tip shows the owned and total parts, and its callback
        // leads to the DesignLayer for that suit. Without a target suit the tap does nothing.
        const ChapterMapLayout* layout = ChapterMapLayout::forChapter(_chapter);
        if (!layout || layout->targetSuit == 0) return;
        const int suitId = layout->targetSuit;
        Suit* suit = SuitManager::getInstance()->getSuit(suitId);
        if (suit && SuitManager::getInstance()->isFinishClollect(suit)) {
            changeChapter(_chapter + 1);
            audio->playEffect(kPageSound, false);
            return;
        }
        const auto parts = partCounts(suitId);
        const std::string text = engine::formatString("制作套装%s%d/%d后解锁下一章",
                                                      suit ? suit->getName().c_str() : "", parts.first, parts.second);
        PopTipLayer::showInNode(text, true, [this, suitId] { DesignLayer::show(this, suitId, static_cast<SORT>(0), {}); },
                                {});
        return;
    }
    const size_t underscore = name.rfind('_');
    // The number follows the last underscore: in "btn_subChapter_7" that is at index 14, and atoi
    // reads "7" from index 15.
    const int n = std::atoi(name.c_str() + underscore + 1);
    StoryManager* story = StoryManager::getInstance();
    const int count = static_cast<int>(story->getChapterCompleteMap().size());
    // Turns the place on this map into the id that runs through all chapters. In chapter 1 the id
    // is n itself; in chapter 2, n = 1 gives kStagesPerChapter + 1.
    const int id = n + kStagesPerChapter * (_chapter - 1);
    SubLevelCfg* stage = story->getSublevelCfgById(id);
    // Stages open one after another: with count 12, ids up to 13 pass and 14 is ignored. This id
    // runs across chapters, so count comes from the completion map asked for without a chapter,
    // unlike the one in initChapterNode.
    if (!stage || id > count + 1) return;
    // A dressing stage opens as a popup over the map, which stays; a story stage replaces the
    // whole scene with a fade.
    if (stage->isDressingStage()) openStagePopup(stage, nullptr);
    else
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFade::create(kFadeSeconds, StoryProcessScene::scene(stage, 1, false)));
    audio->playEffect(kPageSound, false);
}

void ChapterMap::onEnter() {
    StudioLayer::onEnter();
    // Registered before a guide is shown, since a finished step is answered in
    // noviveGuideNofication.
    engine::NotificationCenter::getInstance()->addObserver(this, &ChapterMap::noviveGuideNofication,
                                                           kGuideNotification);
    NoviceGuideManager* guide = NoviceGuideManager::getInstance();
    StoryManager* story = StoryManager::getInstance();
    const bool stage1 = story->getChapterCompleteDetail(1) != nullptr;
    const bool stage2 = story->getChapterCompleteDetail(2) != nullptr;
    // The first unfinished part of the guide wins and at most one is shown, so the order of the
    // tests is the order of the tutorial. Steps 12 to 14 come before anything else, then 15 and 16
    // for as long as stage 2 has no record; 28 waits for stage 1, and 45 is reached when none of
    // those apply.
    if (!guide->judgeFinishTargetGuide({12, 13, 14})) NoviceGuideLayer::showNoviceGuide(this, {12, 13});
    else if (!stage2) NoviceGuideLayer::showNoviceGuide(this, {15, 16});
    else if (stage1 && !guide->getFinishGuide(28)) NoviceGuideLayer::showNoviceGuide(this, {28, 29});
    else if (!guide->judgeFinishTargetGuide({45, 46, 47})) NoviceGuideLayer::showNoviceGuide(this, {45, 46});
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}

void ChapterMap::onExit() {
    if (_adaptedButton) AdaptScreenManager::getInstance()->popNodeNeedAdapt(_adaptedButton);
    // Cleared so that a second exit does not hand the same button back twice.
    _adaptedButton = nullptr;
    engine::NotificationCenter::getInstance()->removeObserver(this, kGuideNotification);
    StudioLayer::onExit();
}

// Carries out what a guide step points at, as though the player had tapped the map. Steps 13, 16
// and 46 open stages 1, 2 and 3, and 29 leaves for the main interface. Other steps, and objects
// that are no NoviceGuide, are ignored.
void ChapterMap::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step) return;
    StoryManager* story = StoryManager::getInstance();
    RXAudioUtil* audio = RXAudioUtil::getInstance();
    switch (step->getId()) {
        case 13:
            // The close callback links the guide together: shutting the popup of stage 1 brings up
            // steps 15 and 16, and the end of 16 returns here to open stage 2.
            openStagePopup(story->getSublevelCfgById(1),
                           [this] { NoviceGuideLayer::showGuide(this, {15, 16}); });
            audio->playEffect(kPageSound, false);
            break;
        case 16:
            openStagePopup(story->getSublevelCfgById(2), nullptr);
            audio->playEffect(kPageSound, false);
            break;
        case 46:
            openStagePopup(story->getSublevelCfgById(3), nullptr);
            audio->playEffect(kPageSound, false);
            break;
        case 29:
            // Set before createScene() runs in the next line, so the new scene is built with the
            // flag already off.
            NoviceGuideManager::getInstance()->setHomeToMainInterfaceScene(false);
            SceneManager::getInstance()->replaceLoaing(MainInterfaceScene::createScene());
            audio->playEffect(kCommonSound, false);
            break;
        default:
            break;
    }
}
