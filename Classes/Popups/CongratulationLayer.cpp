#include "Popups/CongratulationLayer.h"

#include "Items/CurrencyStores.h"
#include "Items/Energy.h"
#include "Items/PropManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"

namespace {

enum AmountSlot { kDiamond, kGold, kCoin, kFood, kEnergy, kGoldReel, kDiamondReel, kSlotCount };

struct AmountLine {
    const char* name;
    const char* unit;
};
constexpr AmountLine kAmountLines[kSlotCount] = {
    {"txt_diamond", "钻石"}, {"txt_gold", "金币"},     {"txt_coin", "硬币"},         {"txt_food", "宠物粮"},
    {"txt_energy", "体力"},  {"txt_gold_reel", "金券"}, {"txt_diamond_reel", "钻石券"},
};
constexpr float kLineHeight = 40.0f;

}  // namespace

CongratulationLayer* CongratulationLayer::showInNode(engine::Node* parent, const std::vector<int>& propIds,
                                                     int diamond, int gold, int coin, int food, int energy,
                                                     int goldReel, int diamondReel, const CloseCallback& onClose) {
    if (!parent) {
        engine::log("CongratulationLayer: no parent to show the reward in");
        return nullptr;
    }
    auto* popup = new CongratulationLayer();
    if (!popup->init(propIds, {diamond, gold, coin, food, energy, goldReel, diamondReel})) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    popup->_onClose = onClose;
    parent->addChild(popup, kZOrder);
    return popup;
}

CongratulationLayer::~CongratulationLayer() { stopListening(); }

bool CongratulationLayer::init(const std::vector<int>& propIds, const std::vector<int>& amounts) {
    if (!CFLayer::init()) return false;
    _propIds = propIds;
    _amounts = amounts;
    // A full-screen panel: a tap anywhere closes the popup, and nothing below takes it.
    auto* background = engine::ui::Layout::create();
    background->setName("bg");
    background->setAnchorPoint(engine::Vec2(0, 0));
    background->setContentSize(tessoFramework::SCREEN_SIZE);
    background->setBackGroundColorType(engine::ui::Layout::BackGroundColorType::SOLID);
    background->setBackGroundColor(engine::Color3B(0, 0, 0));
    background->setBackGroundColorOpacity(160);
    background->setTouchEnabled(true);
    background->setSwallowTouches(true);
    background->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) close();
    });
    addToUILayer(background, 0, 0);
    for (int id : _propIds) addLine(engine::formatString("txt_prop_%d", id), engine::formatString("%d", id));
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (_amounts[slot] != 0)
            addLine(kAmountLines[slot].name, engine::formatString("%s x%d", kAmountLines[slot].unit, _amounts[slot]));
    }
    return true;
}

void CongratulationLayer::addLine(const std::string& name, const std::string& text) {
    auto* label = engine::ui::Text::create(text, "ui_public/fangsongya.TTF", 30);
    label->setName(name);
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    label->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.6f - kLineHeight * _lines));
    ++_lines;
    addToUILayer(label, 1, 0);
}

void CongratulationLayer::setWatchVideoReward(WATCH_VIDEO_REWARD_TYPE type, int amount) {
    _videoType = type;
    _videoAmount = amount;
    if (_videoButton) return;
    _videoButton = engine::ui::Button::create();
    _videoButton->setName("btn_video");
    _videoButton->setContentSize(engine::Size(220, 72));
    _videoButton->setTitleText(engine::formatString("看视频再领%d", amount));
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    _videoButton->setPosition(engine::Vec2(screen.width * 0.5f, screen.height * 0.3f));
    _videoButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType t) {
        if (t == engine::ui::Widget::TouchEventType::ENDED) playVideo();
    });
    addToUILayer(_videoButton, 2, 0);
    if (isRunning()) startListening();
}

void CongratulationLayer::startListening() {
    RXAdsManager::getInstance()->addDelegate(this);
    _listening = true;
}

void CongratulationLayer::stopListening() {
    // Only a popup that offered a video ever joined the list.
    if (!_listening) return;
    _listening = false;
    RXAdsManager::getInstance()->leaveDelegate(this);
}

void CongratulationLayer::playVideo() {
    if (_closed || _videoAmount == 0) return;
    if (!RXAdsManager::getInstance()->showRewardAds(kVideoPlacement)) {
        engine::log("CongratulationLayer: no reward video ready");
        return;
    }
    _videoStarted = true;
    GXHelper::getInstance()->setPlayVideo(true);
}

void CongratulationLayer::onAdsRewarded(int, std::string, int, bool skipped) {
    // Only the video this popup started counts, and it pays once.
    if (!_videoStarted) return;
    _videoStarted = false;
    if (!skipped) grantVideoReward();
}

void CongratulationLayer::grantVideoReward() {
    const int amount = _videoAmount;
    _videoAmount = 0;
    if (_videoButton) _videoButton->setVisible(false);
    switch (_videoType) {
        case WATCH_VIDEO_REWARD_DIAMOND: Diamond::getInstance()->updateDiamond(amount); break;
        case WATCH_VIDEO_REWARD_COIN: Coin::getInstance()->updateCoin(amount); break;
        case WATCH_VIDEO_REWARD_ENERGY: Energy::getInstance()->updateEnergy(amount, true); break;
        case WATCH_VIDEO_REWARD_GOLD: Gold::getInstance()->updateGold(amount); break;
        default: engine::log("CongratulationLayer: unknown video reward type %d", static_cast<int>(_videoType));
    }
}

void CongratulationLayer::close() {
    if (_closed) return;
    _closed = true;
    {
        // The whole reward reaches the file together or not at all.
        engine::UserDefault::Batch batch;
        for (int id : _propIds) PropManager::getInstance()->updatePropCount(id, 1);
        if (_amounts[kGold] != 0) Gold::getInstance()->updateGold(_amounts[kGold]);
        if (_amounts[kDiamond] != 0) Diamond::getInstance()->updateDiamond(_amounts[kDiamond]);
        if (_amounts[kCoin] != 0) Coin::getInstance()->updateCoin(_amounts[kCoin]);
        if (_amounts[kGoldReel] != 0) GoldReel::getInstance()->updateGoldReel(_amounts[kGoldReel]);
        if (_amounts[kDiamondReel] != 0) DiamondReel::getInstance()->updateDiamondReel(_amounts[kDiamondReel]);
        if (_amounts[kEnergy] != 0) Energy::getInstance()->updateEnergy(_amounts[kEnergy], true);
        if (_amounts[kFood] != 0) Food::getInstance()->updateFood(_amounts[kFood]);
    }
    engine::Director* director = engine::Director::getInstanceIfExists();
    if (engine::Scene* scene = director ? director->getRunningScene() : nullptr) {
        if (auto* bar = dynamic_cast<VirtualCurrencyLayer*>(scene->findByName(VirtualCurrencyLayer::kNodeName)))
            bar->refreshCurrency();
    }
    // Kept alive through the close function, which may remove the popup's parent.
    engine::RefPtr<CongratulationLayer> self(this);
    if (_onClose) _onClose();
    removeFromParent();
}

void CongratulationLayer::onEnter() {
    CFLayer::onEnter();
    if (_videoButton) startListening();
}

void CongratulationLayer::onExit() {
    stopListening();
    CFLayer::onExit();
}

bool CongratulationLayer::onBackKeyDown() { return false; }
