/*
 * Builds the acts of one story part from the stage's rows and steps through them as a queue. A tap
 * goes to the act on stage, which either cuts its line short or calls run(); the auto-play timer
 * calls run() directly. run() leaves the front act, erases it and plays the new front. The playing
 * act stays queued until it is left, so an empty queue after an advance means the story is over.
 */
#include "Story/StoryDirector.h"

#include "DressUp/RoleConfig.h"
#include "DressUp/RoleNode.h"
#include "Hub/NoviceGuideLayer.h"
#include "Story/StoryBehaviors.h"
#include "Story/StoryManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/actions/ActionComposite.h"
#include "platform/actions/ActionInstant.h"
#include "platform/actions/ActionInterval.h"
#include "platform/core/Director.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/events/EventCustom.h"
#include "platform/events/NotificationCenter.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutPass.h"

namespace {

// An act is built only when its first line's conversation id ends in this digit.
constexpr int kActOpeningDigit = 1;

// Judges an act by one row: with id 1201 the last digit is 1 and the act opens if the part matches
// too, while 1202 never opens one.
bool opensAct(const BehaviorStructure& row, int synopsisType) {
    return row.getSpeakConversitionId() % 10 == kActOpeningDigit && row.getSynopsisType() == synopsisType;
}

}  // namespace

StoryDirector* StoryDirector::create(SubLevelCfg* stage, int synopsisType, bool pushed) {
    auto* director = new StoryDirector();
    if (director->initWithLevelConfig(stage, synopsisType, pushed)) {
        director->autorelease();
        return director;
    }
    delete director;
    return nullptr;
}

bool StoryDirector::initWithLevelConfig(SubLevelCfg* stage, int synopsisType, bool pushed) {
    if (!engine::Layer::init()) return false;
    if (!stage) {
        engine::log("StoryDirector: no stage to play");
        return false;
    }
    engine::NotificationCenter::getInstance()->addObserver(this, &StoryDirector::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
    // Held for the player's lifetime; the destructor releases it.
    stage->retain();
    _stageConfig = stage;
    _synopsisType = synopsisType;
    _pushed = pushed;
    // Reads _synopsisType to pick the acts, so the part must be set before this call.
    loadActs(stage);
    // Act 1 names the background whichever part plays.
    ActsCfg* acts = stage->getActsConfig();
    // The conditional yields a temporary list, which the const reference keeps alive to the end of
    // the function.
    const BehaviorGroupList& firstAct = acts ? acts->getBehaviorsById(1) : BehaviorGroupList();
    if (!firstAct.empty() && firstAct.front()->getBehaviorsData())
        setActBackground(firstAct.front()->getBehaviorsData()->getBgResPath());
    else
        engine::log("StoryDirector: stage %d has no act 1 to take a background from", stage->getId());
    // Created before registTouchEvent(), which does nothing without a stage to attach its listener
    // to.
    _stage = engine::Layer::create();
    _stage->setName(kStageName);
    addChild(_stage, kStageZOrder);
    initUi();
    registTouchEvent();
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
    return true;
}

StoryDirector::~StoryDirector() {
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    // The listeners' callbacks may point at this player, so they come off the dispatcher here. The
    // engine's director is looked up without creating it, as it may already be gone at shutdown.
    if (engine::Director* director = engine::Director::getInstanceIfExists()) {
        if (_stopListener) director->getEventDispatcher()->removeEventListener(_stopListener.get());
        if (_touchListener) director->getEventDispatcher()->removeEventListener(_touchListener.get());
    }
    if (_stageConfig) _stageConfig->release();
}

void StoryDirector::initUi() {
    _layout = engine::LayoutLoader::createNode(kLayout);
    if (!_layout) {
        engine::log("StoryDirector: no layout from \"%s\"; the story plays without its buttons", kLayout);
        return;
    }
    _layout->setContentSize(tessoFramework::SCREEN_SIZE);
    engine::ui::doLayout(_layout);
    GXHelper* helper = GXHelper::getInstance();
    auto onButton = [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonClick(sender, type); };
    _skipButton = helper->findViewByName<engine::ui::Button>(_layout, "btn_skip", onButton);
    helper->findViewByName<engine::ui::Button>(_layout, "btn_back", onButton);
    if (auto* autorun = helper->findViewByName<engine::ui::CheckBox>(_layout, "btn_autorun", nullptr)) {
        autorun->addEventListener(
            [this](engine::Ref* sender, engine::ui::CheckBox::EventType type) { onCheckBoxClick(sender, type); });
    }
    // Hidden first; the stored state of this stage and part then decides whether it shows.
    if (_skipButton) _skipButton->setVisible(false);
    addChild(_layout, kLayoutZOrder);
    showSkipBtn(StoryManager::getInstance()->getSynopsisState(_stageConfig->getId(), _synopsisType));
}

void StoryDirector::loadActs(SubLevelCfg* stage) {
    _acts.clear();
    ActsCfg* acts = stage ? stage->getActsConfig() : nullptr;
    if (!acts) return;
    // Act ids count from 1, and the last one equals actsCount().
    for (int id = 1; id <= acts->actsCount(); ++id) {
        const BehaviorGroupList& rows = acts->getBehaviorsById(id);
        BehaviorStructure* first = rows.empty() ? nullptr : rows.front()->getBehaviorsData();
        if (!first || !opensAct(*first, _synopsisType)) continue;
        auto* act = new StoryAct(this);
        // Rows of an unknown type, or without data, give null, which appendBehavior ignores: the
        // act simply plays without them.
        for (BehaviorGroupCfg* row : rows) act->appendBehavior(loadBehavior(row->getBehaviorsData()));
        _acts.pushBack(act);
        act->release();  // the list holds the only reference
    }
}

StoryAct::Behavior* StoryDirector::loadBehavior(BehaviorStructure* row) {
    if (!row) return nullptr;
    StoryAct::Behavior* behavior = nullptr;
    switch (row->getType()) {
        case BehaviorStructure::SPEAK: behavior = AvatarSpeak::create(); break;
        case BehaviorStructure::BACK_STORY: behavior = AvatatarBackStory::create(); break;
        case BehaviorStructure::SPEAK_SELECT: behavior = AvatarSpeakSelect::create(); break;
        default: return nullptr;
    }
    behavior->setConfig(row);
    return behavior;
}

// Also starts the story: on the first call there is no act to leave and the front act just begins.
void StoryDirector::run() {
    if (_currentAct) {
        // Kept to the end of the frame: the act may be the caller (its advance).
        _currentAct->retain();
        _currentAct->autorelease();
        // Called while the act is still listed, because it asks isTheLastAct(), which compares it
        // with the back of the list. Erased first, the last act would still pass on the empty
        // list, but an act before it is told apart only by that comparison.
        _currentAct->onActLeaveStage();
        _acts.eraseObject(_currentAct);
    }
    // Only looks at the front without removing it; the act is erased by the next run().
    _currentAct = nextAct();
    if (_playerSlots.empty()) {
        _playerSlots.assign(2, PlayerPosSlot());
    } else {
        // Shifts the record by one act: entry 1 becomes entry 0 and a blank entry 1 is added, so
        // there are always two. This comes before jumpToAct(), since the act's first line starts
        // inside that call.
        _playerSlots.erase(_playerSlots.begin());
        _playerSlots.push_back(PlayerPosSlot());
    }
    jumpToAct(_currentAct);
}

void StoryDirector::clearStage() {
    if (_stage) _stage->removeAllChildren();
}

void StoryDirector::jumpToAct(StoryAct* act) {
    if (!act) return;
    showSkipBtn(StoryManager::getInstance()->getSynopsisState(_stageConfig->getId(), _synopsisType));
    // The end of an act only logs. Moving on takes another advance, by tap or auto-play.
    act->play([] { engine::log("======act end"); });
}

void StoryDirector::postOperationToRunningAct(StoryOperationType operation) {
    if (_currentAct) _currentAct->onOperation(operation);
}

RoleNode* StoryDirector::getCachedPlayer(int character, int /*chapter*/) {
    // Searches by character id, so a character returning in a later act gets the same node. The
    // list holds a reference, which keeps the node alive when clearStage() takes it off the stage.
    // A failed creation is not cached and is tried again on the next request.
    for (RoleNode* node : _cachedPlayers)
        if (node->getRoleCfg() && node->getRoleCfg()->getId() == character) return node;
    RoleNode* node = RoleNode::create(character);
    if (node) _cachedPlayers.pushBack(node);
    return node;
}

void StoryDirector::setActBackground(const std::string& path) {
    // The sprite is made once, centred, at the bottom z order; later calls only swap its picture,
    // and an empty path leaves the current one.
    if (!_background) {
        _background = engine::Sprite::create();
        _background->setPosition(
            engine::Vec2(tessoFramework::SCREEN_SIZE.width / 2, tessoFramework::SCREEN_SIZE.height / 2));
        addChild(_background, 0);
    }
    if (!path.empty() && !_background->setTexture(path))
        engine::log("StoryDirector: no background picture \"%s\"", path.c_str());
}

void StoryDirector::showSkipBtn(bool visible) {
    if (_skipButton) _skipButton->setVisible(visible);
}

void StoryDirector::registTouchEvent() {
    // Makes repeated calls harmless: a second listener would advance twice on one tap.
    if (_touchListener || !_stage) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) {
        RXAudioUtil::getInstance()->playEffect(kTapSound, false);
        // Claims the touch; without true, onTouchEnded would not be called and the tap would not
        // advance.
        return true;
    };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { advanceByTap(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, _stage);
    // Kept so that removeTouchEvent() and the destructor can take off exactly this listener, and
    // so that its presence tells whether taps are on.
    _touchListener.reset(listener);
}

void StoryDirector::removeTouchEvent() {
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener.get());
    _touchListener.reset();
}

void StoryDirector::advanceByTap() {
    if (_leaving) return;
    postOperationToRunningAct(STORY_OPERATION_ADVANCE);
    // With two acts, the tap that leaves the first keeps one listed and the story goes on; the tap
    // that leaves the second empties the list and ends it. A part that loaded no acts ends on its
    // first tap.
    if (_acts.empty()) curtainCallEnd();
}

void StoryDirector::autoPlayStory(bool on) {
    if (!on) {
        registTouchEvent();
        return;
    }
    // Under auto-play the stage takes no taps; switching it off registers the listener again.
    removeTouchEvent();
    // One advance waits at a time: each typed-out line of an act asks again.
    if (_autoAdvancePending || _leaving) return;
    _autoAdvancePending = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(kAutoPlayDelay),
                                       engine::CallFunc::create([this] { autoAdvance(); })));
}

void StoryDirector::autoAdvance() {
    // Cleared before anything else, so a line started by run() below can ask for its own advance.
    _autoAdvancePending = false;
    if (_leaving) return;
    // A choice on screen waits for its option whatever auto-play asks.
    if (_optionsOpen) return;
    // A later line of the act is still to end; its own end asks again.
    if (_currentAct && !_currentAct->isOver()) return;
    // Bypasses the act's onOperation(), as the checks above have already found no line left to cut
    // short.
    run();
    if (_acts.empty()) curtainCallEnd();
}
