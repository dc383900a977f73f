/*
 * Asks for a store rating and pays for it once. showInNode checks the stored flag and the guide
 * steps, then builds the popup and plays its entrance. The close button and a reported rating both
 * leave through removeRatingBag. The rating result arrives at the static showRatingReward, which
 * works from the stored flag and the running scene and so needs no live popup.
 */
#include "Welfare/RatingGuideLayer.h"

#include "Hub/NoviceGuideManager.h"
#include "Popups/CongratulationLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/systemfunction/RXSystemFunction.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"

namespace {
constexpr const char* kPopSound = "sounds/ui/bt_pop.mp3";
constexpr const char* kCloseSound = "sounds/ui/close.mp3";
const std::vector<int> kGuideSteps = {66, 67, 72};

// A missing key reads as true, so a player who has never rated is still waiting.
bool waitsForRating() { return engine::UserDefault::getInstance()->getBoolForKey(RatingGuideLayer::kRatedKey, true); }
}  // namespace

RatingGuideLayer* RatingGuideLayer::showInNode(engine::Node* node, int value) {
    // Checked before the node, so a popup that is not due is refused without a log line.
    if (!waitsForRating() || !isShowRateTime()) return nullptr;
    if (!node) {
        engine::log("RatingGuideLayer: no node to show the popup in");
        return nullptr;
    }
    RatingGuideLayer* popup = create(node, value);
    if (!popup) return nullptr;
    node->addChild(popup, kZOrder);
    // Played after addChild, once the popup is in the tree.
    popup->showRatingGuideLayer();
    RXAudioUtil::getInstance()->playEffect(kPopSound, false);
    return popup;
}

RatingGuideLayer* RatingGuideLayer::create(engine::Node* node, int value) {
    auto* popup = new RatingGuideLayer();
    if (!popup->init(node, value)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool RatingGuideLayer::init(engine::Node*, int) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("RatingGuideLayer: no popup without %s", kLayout);
        return false;
    }
    setName(kNodeName);
    return true;
}

bool RatingGuideLayer::isShowRateTime() { return NoviceGuideManager::getInstance()->judgeFinishTargetGuide(kGuideSteps); }

void RatingGuideLayer::showRatingGuideLayer() {
    if (!_timeline) return;
    engine::ActionTimeline* timeline = _timeline.get();
    // Nothing follows the entrance, so the callback just clears itself.
    timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    timeline->play("in", false);
}

// Plays "out" and removes the popup at its last frame, or at once without a timeline. The flag
// lets a close tap and a rating result overlap: the second call returns and the animation is not
// restarted.
void RatingGuideLayer::removeRatingBag() {
    if (_closing) return;
    _closing = true;
    if (!_timeline) {
        removeFromParent();
        return;
    }
    engine::ActionTimeline* timeline = _timeline.get();
    timeline->setLastFrameCallFunc([this, timeline] {
        timeline->clearLastFrameCallFunc();
        removeFromParent();
    });
    timeline->play("out", false);
}

void RatingGuideLayer::onEnter() { StudioLayer::onEnter(); }

void RatingGuideLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // Taps during the closing animation are dropped, so the store page cannot be opened from a
    // popup on its way out.
    if (type != TouchEventType::ENDED || !node || _closing) return;
    if (node->getName() == "btn_close") {
        RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
        removeRatingBag();
    } else if (node->getName() == "btn_Five_Star") {
        // A static function is passed, not one bound to this popup, because the player may return
        // after the popup has been removed.
        RXSystemFunction().go2MarketDetail(&RatingGuideLayer::showRatingReward);
    }
}

void RatingGuideLayer::showRatingReward() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    // Comes before the flag check, so a popup still up is closed even when the report pays
    // nothing.
    if (running) {
        if (auto* popup = dynamic_cast<RatingGuideLayer*>(running->findByName(kNodeName))) popup->removeRatingBag();
    }
    // Paid while the flag still waits: a second report pays nothing.
    if (!waitsForRating()) return;
    // Lives to the end of the function, so it spans both the flag and the diamonds the reward
    // popup grants. Without it a kill in between could store one and lose the other.
    engine::UserDefault::Batch batch;
    engine::UserDefault::getInstance()->setBoolForKey(kRatedKey, false);
    engine::UserDefault::getInstance()->flush();
    CongratulationLayer::showInNode(running, {}, kRewardDiamonds, 0, 0, 0, 0, 0, 0, nullptr);
}
