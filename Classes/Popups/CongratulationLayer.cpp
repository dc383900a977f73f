/*
 * Hands out a reward, shows it in a popup and can add one bonus for a watched video. Stores change
 * in two places, grant and payVideoBonus, each inside its own batch; the rest only displays.
 * showInNode grants first and then builds the popup, while a caller that used grantReward passes
 * the new ids back in and skips the second grant. The props found to be new travel from grant
 * through init into _newProps and are used at close. The video path runs from setWatchVideoReward
 * through the button press to onAdsRewarded, with flags that keep it to one payment.
 */
#include "Popups/CongratulationLayer.h"

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/PropManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/PopupClips.h"
#include "Popups/PopupHelpers.h"
#include "Popups/PopupLayout.h"
#include "Popups/PropsPopupOneByOne.h"
#include "Popups/RewardGrid.h"
#include "Popups/VideoOffer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kOwner = "CongratulationLayer";

struct BonusCurrency {
    int type;
    const char* picture;
};
// Serves the offer button and the bonus notice through bonusPicture. payVideoBonus has its own
// switch over the same types, so a new currency needs an entry in both.
constexpr BonusCurrency kBonusCurrencies[] = {
    {WATCH_VIDEO_REWARD_DIAMOND, "ui_public/icon/diamond.png"},
    {WATCH_VIDEO_REWARD_COIN, "ui_public/icon/currency.png"},
    {WATCH_VIDEO_REWARD_ENERGY, "ui_public/icon/power.png"},
    {WATCH_VIDEO_REWARD_GOLD, "ui_public/icon/gold.png"},
};

// "" for a type outside the table.
std::string bonusPicture(int type) {
    for (const BonusCurrency& bonus : kBonusCurrencies)
        if (bonus.type == type) return bonus.picture;
    return "";
}

// Keeps the order and the duplicates of the list, so ids {5, 5} give two entries for prop 5. Ids
// without a config drop out, and the result can be shorter than the input.
engine::RefVector<Prop> propsOf(const std::vector<int>& ids) {
    engine::RefVector<Prop> props;
    PropManager* manager = PropManager::getInstance();
    for (int id : ids) {
        if (Prop* prop = manager->getPropConfig(id)) props.pushBack(prop);
        else engine::log("CongratulationLayer: prop %d skipped", id);
    }
    return props;
}

// Counts every prop once more and grants the amounts; answers the props that
// were not owned before any of them was counted.
engine::RefVector<Prop> grant(const engine::RefVector<Prop>& props, const RewardAmounts& amounts) {
    // Lives to the end of the function, so the counts and the currency amounts are stored
    // together.
    engine::UserDefault::Batch batch;
    engine::RefVector<Prop> fresh;
    // Must finish before the counting loop starts. With prop 5 unowned and listed twice, both
    // entries see a count of 0 and both are new; in a single loop the second would see the first
    // copy and be left out.
    for (Prop* prop : props)
        if (prop->getCounts() <= 0) fresh.pushBack(prop);
    for (Prop* prop : props) prop->updateCounts(1);
    amounts.grant();
    return fresh;
}

}  // namespace

CongratulationLayer* CongratulationLayer::showInNode(engine::Node* parent, const std::vector<int>& propIds,
                                                     int diamond, int gold, int coin, int food, int energy,
                                                     int goldCard, int diamondCard, const CloseCallback& callback,
                                                     const AlreadyGranted* alreadyGranted) {
    // Cleaned once, before both the grant and the display, so the popup shows the same amounts
    // that were stored.
    const RewardAmounts amounts =
        RewardAmounts{diamond, gold, coin, food, energy, goldCard, diamondCard}.withoutNegatives(kOwner);
    const engine::RefVector<Prop> props = propsOf(propIds);
    // The one branch that decides whether stores change. With alreadyGranted the ids are only
    // turned back into props, because granting here again would pay the reward twice.
    const engine::RefVector<Prop> fresh = alreadyGranted ? propsOf(alreadyGranted->newPropIds) : grant(props, amounts);

    // The parent is looked up only after the grant, so having no running scene costs the player
    // the display and not the reward.
    if (!parent) parent = popuplayout::runningScene(kOwner);
    CongratulationLayer* popup = parent ? create(props, amounts, fresh, callback) : nullptr;
    if (!popup) {
        // The reward is the player's already; only the popup is missing.
        engine::log("CongratulationLayer: the reward was granted but cannot be shown");
        // Lets the caller's flow go on without a popup. Callers must therefore expect the callback
        // before showInNode returns, together with a null answer.
        if (callback) callback();
        return nullptr;
    }
    parent->addChild(popup, kZOrder);
    return popup;
}

// Answers ids and not prop pointers, so the caller can keep the result until it shows the popup. A
// prop that was new and listed twice has its id in the answer twice.
CongratulationLayer::AlreadyGranted CongratulationLayer::grantReward(const std::vector<int>& propIds,
                                                                    const RewardAmounts& amounts) {
    AlreadyGranted granted;
    for (Prop* prop : grant(propsOf(propIds), amounts.withoutNegatives(kOwner))) granted.newPropIds.push_back(prop->getId());
    return granted;
}

CongratulationLayer* CongratulationLayer::create(const engine::RefVector<Prop>& props, const RewardAmounts& amounts,
                                                 const engine::RefVector<Prop>& newProps,
                                                 const CloseCallback& callback) {
    auto* popup = new CongratulationLayer();
    if (!popup->init(props, amounts, newProps, callback)) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

CongratulationLayer::~CongratulationLayer() = default;

// Without the layout it fails before the callback is stored, and showInNode then runs the callback
// itself, so it is not run a second time from here.
bool CongratulationLayer::init(const engine::RefVector<Prop>& props, const RewardAmounts& amounts,
                               const engine::RefVector<Prop>& newProps, const CloseCallback& callback) {
    if (!popuplayout::loadLayout(this, kLayout)) return false;
    popupclips::playIn(this);
    _props = props;
    _amounts = amounts;
    _newProps = newProps;
    _callback = callback;
    popups::closeOnFirstTouch(_rootNode, "bg", [this] { close(); }, kOwner);
    popups::swallowTouches(_rootNode, "congratulations_get", kOwner);
    // Built before the grid, which takes it as input; getDisplayMap later hands out this same map.
    _displayMap = _amounts.displayMap();
    _grid = RewardGrid::create(_rootNode->findByName("Panel_2"), _props, _displayMap, kRowGap);
    popups::addLoopingEffect(_rootNode->findByName("congratulations_get"), RewardGrid::kEffectSkeleton,
                             RewardGrid::kEffectAtlas, "animation", 50);
    engine::log("congritunation_hide_btn_video===>");
    // Hidden until setWatchVideoReward makes an offer, so a popup without one never shows the
    // button.
    if (engine::Node* button = _rootNode->findByName("btn_video")) button->setVisible(false);
    return true;
}

// From here the ad events come to this popup. close and onExit both give the receivers back, so a
// popup that leaves the stage without closing does not keep them.
void CongratulationLayer::onEnter() {
    StudioLayer::onEnter();
    _adsTakeover.take(this);
}

void CongratulationLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(RewardGrid::kEnterSound, false);
}

// Leaving this way does not run the close callback or open the new props' popups; only close()
// does that.
void CongratulationLayer::onExit() {
    // Leaving without close (the scene replaced) gives the receivers back
    // too, so the ads poll never reaches this popup once it is gone.
    _adsTakeover.giveBack(true);
    _video.resumeMusicIfPending();
    StudioLayer::onExit();
}

// May be called before a video is ready: the offer is remembered and onAdsLoaded shows the button
// later. A second call replaces the type and the amount.
void CongratulationLayer::setWatchVideoReward(int type, int amount) {
    _videoType = type;
    _videoAmount = amount;
    _videoOffered = true;
    refreshVideoButton();
    engine::Node* button = _rootNode->findByName("btn_video");
    popuplayout::setPicture(button, "diamond", bonusPicture(type), kOwner);
    popuplayout::setText(button, "Text_1", engine::formatString("%d", amount), kOwner);
}

void CongratulationLayer::refreshVideoButton() {
    engine::Node* button = _rootNode->findByName("btn_video");
    if (!button) return;
    // Sets the visibility both ways, so a button already on show disappears again if the video is
    // no longer ready.
    button->setVisible(VideoOffer::isVideoReady(kVideoPlacement) && VideoOffer::isStageFourCleared());
}

void CongratulationLayer::onAdsLoaded(int) {
    // Without an offer, or once the bonus is paid, a newly loaded ad must not bring the button
    // back.
    if (_videoOffered && !_videoGranted) refreshVideoButton();
}

void CongratulationLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (type != TouchEventType::ENDED || !button) return;
    // Re-checks the offer at the moment of the press, so a press after payment or during closing
    // starts no video.
    if (button->getName() == "btn_video" && _videoOffered && !_videoGranted && !_closed) {
        // Remembered for close(), which considers an interstitial only if the video button was
        // pressed.
        _videoPressed = true;
        _video.start(kVideoPlacement, kOwner);
    }
    VideoOffer::lockButton(button);
}

void CongratulationLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    // Only the video started here reports to this popup, and it pays once.
    if (!_video.takeReport()) return;
    if (!skipped && !_videoGranted) payVideoBonus();
    // Hides the button after a skipped video as well. _videoGranted then stays false, so the next
    // onAdsLoaded can offer the video again.
    if (engine::Node* button = _rootNode->findByName("btn_video")) button->setVisible(false);
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
    RXAudioUtil::getInstance()->playEffect(kBonusSound, false);
}

void CongratulationLayer::payVideoBonus() {
    // Set before anything is paid, so a second report finds the bonus taken.
    _videoGranted = true;
    // Energy settles its regeneration keys with the balance: one commit.
    engine::UserDefault::Batch batch;
    // Adds _videoAmount to the one matching store: type 2 with amount 50 adds 50 coins. An unknown
    // type is logged and leaves before the notice, so nothing is shown that was not paid.
    switch (_videoType) {
        case WATCH_VIDEO_REWARD_DIAMOND: Diamond::getInstance()->updateDiamond(_videoAmount); break;
        case WATCH_VIDEO_REWARD_COIN: Coin::getInstance()->updateCoin(_videoAmount); break;
        case WATCH_VIDEO_REWARD_ENERGY: Energy::getInstance()->updateEnergy(_videoAmount, true); break;
        case WATCH_VIDEO_REWARD_GOLD: Gold::getInstance()->updateGold(_videoAmount); break;
        default: engine::log("CongratulationLayer: no video bonus of type %d", _videoType); return;
    }
    engine::Node* notice = GXHelper::getInstance()->loadCSB(kBonusLayout, "");
    // The bonus is already in the store at this point; a missing layout costs only the notice.
    if (!notice) return;
    if (engine::ActionTimeline* timeline = GXHelper::getInstance()->getActionTimeLine(kBonusLayout, notice))
        timeline->play("in", false);
    addToUILayer(notice, 100, 0);
    popuplayout::setPicture(notice, "icon", bonusPicture(_videoType), kOwner);
    popuplayout::setText(notice, "quantity", engine::formatString("%d", _videoAmount), kOwner);
}

// Runs once, guarded by _closed, and the order matters. The ad receivers go back before the
// interstitial may start, so its events are not sent here. The currency bar is refreshed before
// the callback, which thus sees current balances on screen, and the "out" clip comes last because
// it ends in removal.
void CongratulationLayer::close() {
    if (_closed) return;
    _closed = true;
    _adsTakeover.giveBack(false);
    _video.resumeMusicIfPending();
    if (_videoPressed && VideoOffer::isStageFourCleared()) RXAdsManager::getInstance()->showFullAds();
    // Counted when the popup showed: these popups only show what was new.
    if (!_newProps.empty()) PropsPopupOneByOne::show(_newProps.items(), _suitSequence, nullptr, false);
    // The grant wrote to the stores without touching the bar, so its figures are brought up to
    // date here. A scene without a bar is skipped.
    if (engine::Scene* scene = popuplayout::runningScene(kOwner)) {
        if (auto* bar = dynamic_cast<VirtualCurrencyLayer*>(scene->findByName(VirtualCurrencyLayer::kNodeName)))
            bar->refreshCurrency();
    }
    // Kept alive through the callback, which may remove the popup's parent.
    engine::RefPtr<CongratulationLayer> self(this);
    // Runs after the new props' popups were opened and before this popup is removed. The local
    // reference above keeps `this` valid for the call that follows.
    if (_callback) _callback();
    popupclips::playOutThenRemove(this);
}
