/*
 * Runs a prize wheel over the current scene, from the press of a button to the reward. startWheel
 * draws the sector before anything turns and stores it as pending; when the turn ends,
 * showRewardPopup pays it. The pending key is cleared as the reward is settled, so a spin that was
 * cut off is paid by handOverPending when the wheel is next shown. The first spins of the count
 * are free, and later ones start from onAdsRewarded after a watched video. The count and the
 * pending sector live in the user defaults, while _spinning and _dismissing guard the running
 * layer.
 */
#include "Welfare/FortuneWheel.h"

#include <algorithm>

#include "Popups/CongratulationLayer.h"
#include "Popups/CongratulationLayer2.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/Weight.h"
#include "Welfare/FortuneWheelSectors.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kOpenSound = "sounds/ui/effect sound1.mp3";
constexpr const char* kSpinSound = "sounds/ui/roulette.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kCloseSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kNoSpinsTip = "今日次数已经用完啦！";
constexpr const char* kNotLoadedTip = "广告还没加载好哦！";
constexpr const char* kMissionNotice = "daily_mission_noti";
// Lies outside the sector indices, which start at 0, and doubles as the default when the key is
// absent.
constexpr int kNoPending = -1;
constexpr float kTipFontSize = 24;

engine::UserDefault* settings() { return engine::UserDefault::getInstance(); }

}  // namespace

FortuneWheel* FortuneWheel::show(std::function<void()> onSpin) {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (!running) {
        engine::log("FortuneWheel: no running scene to show the wheel on");
        return nullptr;
    }
    auto* wheel = new FortuneWheel(std::move(onSpin));
    // A wheel that cannot be built is deleted directly, which is right only because autorelease
    // has not been called yet.
    if (!wheel->init() || !wheel->initlize()) {
        delete wheel;
        return nullptr;
    }
    wheel->autorelease();
    running->addChild(wheel, kZOrder);
    // Comes after addChild because the reward popups are opened on the wheel, which has to be in
    // the scene by then.
    wheel->handOverPending();
    return wheel;
}

FortuneWheel::FortuneWheel(std::function<void()> onSpin) : _onSpin(std::move(onSpin)) {}

FortuneWheel::~FortuneWheel() = default;

int FortuneWheel::spinsUsed() { return settings()->getIntegerForKey(kSpinsKey, 0); }

bool FortuneWheel::initlize() {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("FortuneWheel: no wheel without %s", kLayout);
        return false;
    }
    updateUI();
    return true;
}

// Can be run again at any time: it looks the nodes up anew and rewrites labels and pictures.
// onAdsLoaded and onAdsRewarded use it to refresh the wheel.
void FortuneWheel::updateUI() {
    _buttons = _rootNode->findByName("bg_btn");
    _wheel = _rootNode->findByName("Panel_all");
    updateVideoBtnState();
    for (int panel = 1; panel <= wheel::kSectors; ++panel) {
        engine::Node* node = _rootNode->findByName(engine::formatString("Panel_%d", panel));
        if (!node) {
            engine::log("FortuneWheel: no \"Panel_%d\" in %s", panel, kLayout);
            continue;
        }
        // Panels are numbered from 1 and mapped to a sector index. The label and picture come from
        // the same sector table that showRewardPopup pays from, so what is drawn matches what is
        // given.
        const wheel::Sector& sector = wheel::sector(wheel::sectorOfPanel(panel));
        if (auto* label = dynamic_cast<engine::ui::Text*>(node->findByName("Text_1"))) label->setString(sector.label);
        if (auto* icon = dynamic_cast<engine::ui::ImageView*>(node->findByName("icon"))) icon->loadTexture(sector.picture);
    }
}

void FortuneWheel::updateVideoBtnState() {
    const int n = spinsUsed();
    auto* draw = findViewByName<engine::ui::Widget>(_rootNode, "btn_draw", nullptr);
    auto* video = findViewByName<engine::ui::Widget>(_rootNode, "btn_video", nullptr);
    if (draw) draw->setVisible(n < kFreeSpins);
    if (video) {
        video->setVisible(n >= kFreeSpins);
        // The video button stays touchable even when dim, so that onButtonClick can answer the tap
        // with a tip. This also turns touch back on after a video had switched it off.
        video->setTouchEnabled(true);
        video->setBright(n < kDailySpins && RXAdsManager::getInstance()->isRewardAvailable(kReadyPlacement));
    }
    if (auto* chance = dynamic_cast<engine::ui::Text*>(_rootNode->findByName("Text_chance")))
        chance->setString(engine::formatString("剩余次数：%d", std::max(0, kDailySpins - n)));
}

int FortuneWheel::startWheel() {
    if (_onSpin) _onSpin();
    setBtnsTouchEnable(false);
    _spinning = true;
    const float rotation = _wheel ? _wheel->getRotation() : 0.0f;
    // Whole degrees past the last full turn, which the target angle below has to make up for.
    const int r = static_cast<int>(rotation) % 360;
    _startAngle = static_cast<float>(r);
    RXAudioUtil::getInstance()->playEffect(kSpinSound, false);
    // The result is fixed here and the animation merely leads to it. Storing it before the turn
    // lets a spin that is cut off still be paid.
    const int k = Weight::GetWeightIndex<int>(wheel::weights());
    settings()->setIntegerForKey(kPendingKey, k);
    settings()->flush();
    if (_wheel) {
        // First (360 - r) completes the current turn, then come 8 full turns (2880) and 30 degrees
        // a sector. From rest with k = 3 that is 90 + 2880 + 360 = 3330, which ends at 90. From
        // there r = 90, and k = 1 gives 30 + 2880 + 270 = 3180, which ends at 30.
        const float degrees = static_cast<float>(k * 30 + 2880 + (360 - r));
        _wheel->runAction(engine::EaseExponentialOut::create(engine::RotateBy::create(kSpinSeconds, degrees)));
    }
    if (_timeline) _timeline->play("satndby", false);
    // Runs on the layer and not on _wheel, so a layout without "Panel_all" still pays after the
    // same time.
    runAction(engine::Sequence::create(
        {engine::DelayTime::create(kSpinSeconds), engine::CallFunc::create([this, k] { showRewardPopup(k); })}));
    return k;
}

void FortuneWheel::handOverPending() {
    const int k = settings()->getIntegerForKey(kPendingKey, kNoPending);
    // Turns away kNoPending as well as a stored index the sector table does not have.
    if (k < 0 || k >= wheel::kSectors) return;
    engine::log("FortuneWheel: handing over sector %d of a spin that was cut off", k);
    showRewardPopup(k);
}

void FortuneWheel::showRewardPopup(int k) {
    {
        // The pending sector goes in the commit of the grant that pays it.
        engine::UserDefault::Batch batch;
        const wheel::Sector& sector = wheel::sector(k);
        switch (sector.reward) {
            case wheel::Reward::Gold:
                // Gold and diamonds are granted right away, so their pending key is cleared here,
                // inside the same batch.
                clearPending();
                showRewardGold(sector.amount);
                break;
            case wheel::Reward::Diamond:
                clearPending();
                rewardDiamond(sector.amount);
                break;
            // The bags do not clear the key here: openBag does so at once when it pays the
            // fallback, and otherwise when the popup reports that it is settled. A bag cut off
            // before that is handed over again at the next show.
            case wheel::Reward::SpecialBag: rewardSpecailLevelBag(); break;
            case wheel::Reward::SecondBag: rewardTwoLevelBag(); break;
            case wheel::Reward::FirstBag: rewardOneLevelBag(); break;
        }
    }
    // Set after the grant, so the wheel cannot be closed by a tap or the back key while a reward
    // is still owed.
    _spinning = false;
    setBtnsTouchEnable(true);
    engine::NotificationCenter::getInstance()->postNotification(kMissionNotice);
}

void FortuneWheel::clearPending() {
    settings()->setIntegerForKey(kPendingKey, kNoPending);
    settings()->flush();
}

// The popup takes diamonds before gold, so the amount stands one place later here than in
// rewardDiamond; swapping them would pay the wrong currency.
void FortuneWheel::showRewardGold(int n) { CongratulationLayer::showInNode(this, {}, 0, n, 0, 0, 0, 0, 0, nullptr); }

void FortuneWheel::rewardDiamond(int n) { CongratulationLayer::showInNode(this, {}, n, 0, 0, 0, 0, 0, 0, nullptr); }

// Pays one currency: diamonds if the bag has a fallback in them, otherwise gold. A bag with both
// amounts set gives no gold.
void FortuneWheel::giveFallback(const wheel::GiftBag& bag) {
    if (bag.fallbackDiamond > 0) rewardDiamond(bag.fallbackDiamond);
    else showRewardGold(bag.fallbackGold);
}

void FortuneWheel::openBag(const wheel::GiftBag& bag) {
    // Without a rewarded video ready the bag is not offered, and its fallback is paid instead.
    if (!RXAdsManager::getInstance()->isRewardAvailable(kReadyPlacement)) {
        clearPending();
        giveFallback(bag);
        return;
    }
    // The bag popup is a child of the wheel, and the bags live for the process.
    const wheel::GiftBag* kept = &bag;
    CongratulationLayer2* popup =
        CongratulationLayer2::showInNode(this, bag.diamond, bag.gold, bag.coin, bag.food, bag.energy, bag.goldCard,
                                         bag.diamondCard, [this, kept] { giveFallback(*kept); });
    if (!popup) {
        clearPending();  // as before: a bag that cannot be shown is gone
        return;
    }
    popup->setOnSettled([this] { clearPending(); });
    popup->setGiftBagName(bag.title);
    popup->setGiftBagFilePath(bag.picture);
}

void FortuneWheel::rewardOneLevelBag() { openBag(*wheel::bagOf(8)); }

void FortuneWheel::rewardTwoLevelBag() { openBag(*wheel::bagOf(4)); }

void FortuneWheel::rewardSpecailLevelBag() { openBag(*wheel::bagOf(0)); }

void FortuneWheel::tip(const std::string& text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), kTipFontSize,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                         engine::TextVAlignment::CENTER);
}

void FortuneWheel::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node || !_buttonsEnabled) return;
    const std::string& name = node->getName();
    const int n = spinsUsed();
    if (name == "btn_draw") {
        // The stored count decides, not the button's visibility, so a late tap cannot take an
        // extra free spin.
        if (n >= kFreeSpins) return;
        {
            // The counted spin and its sector reach the file together.
            engine::UserDefault::Batch batch;
            settings()->setIntegerForKey(kSpinsKey, n + 1);
            settings()->flush();
            startWheel();
        }
        // The count is now n + 1. When that reaches kFreeSpins, the draw button gives way to the
        // video button.
        updateVideoBtnState();
    } else if (name == "btn_video") {
        auto* video = dynamic_cast<engine::ui::Widget*>(node);
        if (!video->isBright()) {
            // A dim button has two causes, told apart by the count: at kDailySpins or more the
            // spins are used up, below that no video was ready at the last refresh.
            tip(n > kDailySpins - 1 ? kNoSpinsTip : kNotLoadedTip);
            return;
        }
        RXAudioUtil::getInstance()->playEffect(kClickSound, false);
        // Off before the video starts, so a second tap cannot ask for another one.
        video->setTouchEnabled(false);
        if (!_video.start(kVideoPlacement, "FortuneWheel")) {
            // Refused: the button and the player get an answer at once.
            video->setTouchEnabled(true);
            tip(kNotLoadedTip);
        }
    } else if (name == "btn_back") {
        dismiss();
    }
}

void FortuneWheel::onWidgetClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node || node->getName() != "bg") return;
    if (_spinning) return;  // the reveal still owes its reward
    dismiss();
}

void FortuneWheel::onAdsLoaded(int kind) {
    if (kind != kAdsTypeIgnored) updateUI();
}

// The kind and key are tested before takeReport, so a report for another placement does not use up
// the wheel's pending video.
void FortuneWheel::onAdsRewarded(int kind, std::string key, int, bool skipped) {
    // Only the report of the wheel's own video counts, and only once.
    if (kind != kAdsTypeRewardVideo || key != kVideoPlacement || !_video.takeReport()) return;
    const int n = spinsUsed();
    // A skipped video earns no spin. The count is read again because the limit must hold when the
    // report arrives, not just when the button was pressed, and a turn under way must not be
    // joined by a second.
    if (!skipped && n < kDailySpins && !_spinning) {
        {
            engine::UserDefault::Batch batch;
            settings()->setIntegerForKey(kSpinsKey, n + 1);
            settings()->flush();
            startWheel();
        }
        updateUI();
    }
    // Reached for a skipped video too, since the music has to come back either way.
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
}

void FortuneWheel::dismiss() {
    // Repeated taps or back keys during the "out" animation must not start the closing again.
    if (_dismissing) return;
    _dismissing = true;
    setBtnsTouchEnable(false);
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        timeline->setLastFrameCallFunc([this, timeline] {
            timeline->clearLastFrameCallFunc();
            removeFromParent();
        });
        timeline->play("out", false);
    } else {
        removeFromParent();
    }
    // The layer may already be gone after removeFromParent, so this line uses no member.
    RXAudioUtil::getInstance()->playEffect(kCloseSound, false);
}

void FortuneWheel::onEnter() {
    StudioLayer::onEnter();
    // Paired with leaveDelegate in onExit, so the ads manager does not keep a wheel that has left
    // the stage.
    RXAdsManager::getInstance()->addDelegate(this);
    RXAudioUtil::getInstance()->playEffect(kOpenSound, false);
    if (_timeline) _timeline->play("in", false);
    RXAdsManager::getInstance()->setBannerVisibility(true);
}

void FortuneWheel::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    findViewByName<engine::ui::Widget>(_rootNode, "bg",
                                       [this](engine::Ref* sender, TouchEventType type) { onWidgetClick(sender, type); });
    if (_wheel) GXHelper::getInstance()->addNodeEvent(_wheel, [](GXHelper::_EventParams) {}, true);
}

void FortuneWheel::onExit() {
    RXAdsManager::getInstance()->setBannerVisibility(false);
    RXAdsManager::getInstance()->leaveDelegate(this);
    // Once off the delegate list, the wheel no longer gets the report that would resume the music,
    // so a video still pending is settled here.
    _video.resumeMusicIfPending();
    StudioLayer::onExit();
}

bool FortuneWheel::onBackKeyDown() {
    // Taken while the wheel turns, so it cannot reach the screen beneath.
    if (_spinning) return true;
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    dismiss();
    // The key is used up by closing the wheel and does not act on the screen beneath as well.
    return true;
}
