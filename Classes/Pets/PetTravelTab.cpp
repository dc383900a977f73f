// PetUpgradeTravelLayer aspect: the travel tab. A locked pet shows its
// requirements and price and is unlocked here; an unlocked one travels,
// counts down, is recalled for diamonds and brings back a gift. Prices are
// worked out again when the player confirms, and a price and what it buys
// reach the file in one commit, or neither does.
#include <string>
#include <vector>

#include "Activities/Activity.h"
#include "Activities/ActivityManager.h"
#include "Hub/NoviceGuideLayer.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Missions/MissionManager.h"
#include "Pets/PetManager.h"
#include "Pets/PetPopupParts.h"
#include "Pets/PetUpgradeTravelLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopTipLayer.h"
#include "Popups/PopupLayout.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kOwner = "PetUpgradeTravelLayer";
constexpr const char* kIdleTime = "00:00:00";
constexpr const char* kDiamondIcon = "ui_public/icon/diamond.png";
constexpr const char* kGoldIcon = "ui_public/icon/gold.png";
constexpr int kActivity = 1;
// Each started travel adds one to both of these missions.
constexpr int kTravelMissions[] = {18, 22};
constexpr int kStagesPerChapter = 13;
constexpr int kIntroLines = 3;
constexpr int kRewardIcons = 3;
constexpr float kGiftAgainDelay = 0.5f;
constexpr float kIdleTimeDelay = 0.1f;

// Accepts null, so a button or panel the layout lacks is skipped.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Pads below 10 only and never shortens: 5 gives "05", 125 stays "125".
std::string twoDigits(int64_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The unlock price: diamonds when the record asks 1 or more, else gold; 0 for none.
struct Price {
    bool diamonds = false;
    int amount = 0;
};
// Diamonds win when a record sets both: 10 diamonds and 500 gold cost 10 diamonds and no gold. A
// missing record gives amount 0, which unlockPet and showPrice treat as nothing to buy.
Price priceOf(const PetUnlockCfg* pet) {
    if (!pet) return {};
    if (pet->getCostDiamond() >= 1) return {true, pet->getCostDiamond()};
    if (pet->getCostGold() > 0) return {false, pet->getCostGold()};
    return {};
}

int balanceOf(const Price& price) {
    return price.diamonds ? Diamond::getInstance()->getDiamond() : Gold::getInstance()->getGold();
}

}  // namespace

// Looks the four buttons up once. A found _unlockButton stands for the whole set, so later calls
// return at once; while it is null the search is repeated. Callers can therefore call this freely
// before they touch a button.
void PetUpgradeTravelLayer::findTravelButtons() {
    if (_unlockButton || !_travelPanel) return;
    _unlockButton = findViewByName<engine::ui::Button>(_travelPanel, "btn_unlock", nullptr);
    _recallButton = findViewByName<engine::ui::Button>(_travelPanel, "btn_recall", nullptr);
    _travelButton = findViewByName<engine::ui::Button>(_travelPanel, "btn_travel", nullptr);
    _giftButton = findViewByName<engine::ui::Button>(_travelPanel, "btn_gift", nullptr);
}

// Switches the panels first, then fills the parts shared by both states: reward icons, picture,
// name and introduction. After that a locked pet gets requirements and price and returns early,
// while an unlocked one is handed to showTravelState, which picks one of the three travel buttons.
void PetUpgradeTravelLayer::showTravelLayer() {
    show(_upgradePanel, false);
    show(_travelPanel, true);
    findTravelButtons();
    if (!_travelPanel || !_unlockCfg) return;
    showRewardIcons();
    engine::Node* pet = _travelPanel->findByName("Panel_pet");
    popuplayout::setPicture(pet, "Sprite_pet", petpopup::petPicture(_petId), kOwner);
    popuplayout::setText(pet, "txt_name", _unlockCfg->getPetName(), kOwner);
    const std::vector<std::string> intro = _unlockCfg->getPetIntro();
    // Runs over all three labels even when the record has fewer lines, so that a label without a
    // line is emptied and keeps no text from before.
    for (int i = 0; i < kIntroLines; ++i)
        popuplayout::setText(pet, engine::formatString("pet_intro%d", i + 1),
                             i < static_cast<int>(intro.size()) ? intro[i] : "", kOwner);
    engine::Node* lock = _travelPanel->findByName("Panel_lock");
    engine::Node* time = _travelPanel->findByName("time_icon");
    if (!_unlocked) {
        show(lock, true);
        show(_unlockButton, true);
        // The button stays visible but disabled until the requirements are met; confirmUnlock
        // checks them again before taking payment.
        if (_unlockButton) _unlockButton->setEnabled(PetManager::getInstance()->reachUnlockCondition(_petId));
        for (engine::Node* hidden :
             {static_cast<engine::Node*>(_recallButton), static_cast<engine::Node*>(_travelButton),
              static_cast<engine::Node*>(_giftButton), time})
            show(hidden, false);
        showRequirements();
        showPrice();
        return;
    }
    show(lock, false);
    show(_unlockButton, false);
    show(time, true);
    showTravelState();
}

// Packs the icons without gaps, in the order gold, coins, diamonds, gold cards. A row with only
// gold and diamonds fills icon_1 and icon_2 and hides icon_3. With all four present the gold card
// finds no slot and is not shown. Without a travel row every slot is hidden.
void PetUpgradeTravelLayer::showRewardIcons() {
    std::vector<const char*> pictures;
    if (_curTravel) {
        if (_curTravel->getTravelGold() > 0) pictures.push_back(kGoldIcon);
        if (_curTravel->getTravelCoinMust() > 0) pictures.push_back("ui_public/icon/currency.png");
        if (_curTravel->getTravelDiamondMust() > 0) pictures.push_back(kDiamondIcon);
        if (_curTravel->getTravelGoldCardMust() > 0) pictures.push_back("ui_public/icon/gold_card.png");
    }
    engine::Node* award = _travelPanel->findByName("Panel_award");
    if (!award) return;
    for (int i = 0; i < kRewardIcons; ++i) {
        const std::string name = engine::formatString("icon_%d", i + 1);
        const bool shown = i < static_cast<int>(pictures.size());
        if (shown) popuplayout::setPicture(award, name, pictures[i], kOwner);
        show(award->findByName(name), shown);
    }
}

// Lists the requirements above 0, joined by commas; a value of 0 or less means no such requirement
// and adds no line. Stages are counted through all chapters and shown as chapter and stage: 13
// reads 1-13, and 14 gives 13 / 13 + 1 = 2 and 13 % 13 + 1 = 1, so 2-1.
void PetUpgradeTravelLayer::showRequirements() {
    std::vector<std::string> lines;
    if (const int stage = _unlockCfg->getUnlockCondition1(); stage > 0)
        lines.push_back(engine::formatString("解锁关卡%d-%d", (stage - 1) / kStagesPerChapter + 1,
                                             (stage - 1) % kStagesPerChapter + 1));
    if (const int level = _unlockCfg->getUnlockCondition2(); level > 0)
        lines.push_back(engine::formatString("主角达到%d级", level));
    if (const int clothes = _unlockCfg->getUnlockCondition3(); clothes > 0)
        lines.push_back(engine::formatString("服饰种类达到%d", clothes));
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : ",") + line;
    popuplayout::setText(_travelPanel->findByName("Panel_lock"), "txt_lock", text, kOwner);
}

void PetUpgradeTravelLayer::showPrice() {
    const Price price = priceOf(_unlockCfg);
    if (price.amount == 0) return;
    popuplayout::setText(_unlockButton, "Text_17", engine::formatString("%d", price.amount), kOwner);
    popuplayout::setPicture(_unlockButton, "amount", price.diamonds ? kDiamondIcon : kGoldIcon, kOwner);
}

// Shows one button: recall during a travel, gift when one waits, travel otherwise. The order of
// the two queries matters: isPetTraveling ends a travel whose time has run out and so sets the
// gift flag, which travelComebackWithGift must read afterwards. Asked the other way round, a pet
// just back would show the travel button instead of its gift.
void PetUpgradeTravelLayer::showTravelState() {
    PetManager* pets = PetManager::getInstance();
    const bool travelling = pets->isPetTraveling(_petId);
    const bool gift = pets->travelComebackWithGift(_petId);
    show(_giftButton, !travelling && gift);
    show(_travelButton, !travelling && !gift);
    show(_recallButton, travelling);
    if (!travelling) return;
    setRecallPrice("X %d", pets->quickEndTravelNeedDiamond(_petId));
    schedule(&PetUpgradeTravelLayer::countDown, 1.0f);
}

// Keeps the number and the label in step: recallPet puts _recallPrice into its question, so the
// player is asked about the price last shown. The format must take exactly one int.
void PetUpgradeTravelLayer::setRecallPrice(const char* format, int price) {
    _recallPrice = price;
    popuplayout::setText(_recallButton, "Text_diamond", engine::formatString(format, price), kOwner);
}

// Writes the time left, or ends the travel on screen once none is left. Asking for the time
// already ends a finished travel in the records; petEndTravel then brings buttons and countdown in
// line.
void PetUpgradeTravelLayer::initTravelTime() {
    if (!_unlocked) return;
    const int64_t left = PetManager::getInstance()->getPetComeBackNeedTime(_petId);
    if (left <= 0) {
        petEndTravel();
        return;
    }
    // Minutes run past 59: two hours and five minutes read 125:00.
    popuplayout::setText(_travelPanel, "txt_time", twoDigits(left / 60) + ":" + twoDigits(left % 60), kOwner);
}

void PetUpgradeTravelLayer::countDown(float) {
    initTravelTime();
    // initTravelTime may have ended the travel and unscheduled this countdown. Without the check
    // the recall price would then be written for a pet that is already home.
    if (!isScheduled(&PetUpgradeTravelLayer::countDown)) return;
    setRecallPrice("X %d", PetManager::getInstance()->quickEndTravelNeedDiamond(_petId));
}

// Refuses while a gift waits, because startTravel clears the gift flag and the uncollected gift
// would be lost. Otherwise it records the travel with its mission and activity reports, then turns
// the buttons over to the recall state and starts the countdown.
void PetUpgradeTravelLayer::petStartTravel() {
    PetManager* pets = PetManager::getInstance();
    if (!_unlocked || pets->isPetTraveling(_petId) || pets->travelComebackWithGift(_petId)) {
        engine::log("%s: pet %d cannot start a travel now", kOwner, _petId);
        return;
    }
    {
        // The travel and its reports reach the file together.
        engine::UserDefault::Batch batch;
        pets->startTravel(_petId);
        for (int mission : kTravelMissions) MissionManager::getInstance()->finishMission(mission, 1);
        ActivityManager::getInstance()->finishActivity(kActivity, ACTIVITY_PET_TRAVEL, 1);
    }
    findTravelButtons();
    show(_travelButton, false);
    show(_recallButton, true);
    // The full price of the row, as no time has been used yet; countDown replaces it with the
    // share for the time left.
    if (const PetTravelCfg* travel = pets->getPetTravelingData(_petId))
        setRecallPrice("x%d", travel->getQuickTravelDiamond());
    schedule(&PetUpgradeTravelLayer::countDown, 1.0f);
}

// Brings the screen to the state after a travel, whether it ends here or was already ended by a
// time query or a paid recall. In the latter case endTravel returns without writing, and the gift
// flag set earlier still decides between gift and travel button.
void PetUpgradeTravelLayer::petEndTravel() {
    PetManager* pets = PetManager::getInstance();
    // Read after the end, so a travel ending here shows the gift it brings.
    pets->endTravel(_petId);
    const bool gift = pets->travelComebackWithGift(_petId);
    show(_giftButton, gift);
    show(_recallButton, false);
    show(_travelButton, !gift);
    unschedule(&PetUpgradeTravelLayer::countDown);
    engine::NotificationCenter::getInstance()->postNotification(kChangeNotification);
    scheduleOnce([this](float) { popuplayout::setText(_travelPanel, "txt_time", kIdleTime, kOwner); }, kIdleTimeDelay,
                 "idle_time");
}

// Asks before a paid recall. The countdown stops meanwhile, so the price in the question stays
// put; cancelling starts it again. Both callbacks hold a reference to the layer, which keeps it
// alive until the question is gone. A price below 1 asks nothing.
void PetUpgradeTravelLayer::recallPet() {
    if (_recallPrice < 1) return;
    unschedule(&PetUpgradeTravelLayer::countDown);
    engine::RefPtr<PetUpgradeTravelLayer> self(this);
    PopTipLayer* ask = PopTipLayer::showInNode(
        engine::formatString("是否花费%d个钻石召回宠物", _recallPrice), true, [self] { self->confirmRecall(); },
        [self] { self->schedule(&PetUpgradeTravelLayer::countDown, 1.0f); });
    // Without a question neither callback will run, so the countdown has to be resumed here.
    if (!ask) schedule(&PetUpgradeTravelLayer::countDown, 1.0f);
}

// Settles the recall with fresh values, since time went on while the question was open. A layer
// closed meanwhile does nothing.
void PetUpgradeTravelLayer::confirmRecall() {
    if (_closed) return;
    PetManager* pets = PetManager::getInstance();
    // The price as it stands now; a travel that ran out meanwhile costs nothing.
    if (!pets->isPetTraveling(_petId)) {
        engine::log("%s: pet %d came back while the recall was asked; nothing is charged", kOwner, _petId);
        petEndTravel();
        return;
    }
    // Checked before paying so that a shortage gets its own message; the layer then closes and the
    // travel goes on.
    if (Diamond::getInstance()->getDiamond() < pets->quickEndTravelNeedDiamond(_petId)) {
        petpopup::showCentreTip("没有足够的钻石哦");
        close();
        return;
    }
    pets->quickEndTravel(_petId);
    // quickEndTravel returns nothing, so the stored travelling flag tells whether it succeeded.
    // isPetStartTravel only reads that flag, whereas isPetTraveling could itself end the travel.
    if (pets->isPetStartTravel(_petId)) {
        engine::log("%s: the recall of pet %d was refused; the travel goes on", kOwner, _petId);
        schedule(&PetUpgradeTravelLayer::countDown, 1.0f);
        return;
    }
    refreshCurrencyBar();
    petEndTravel();
    // petEndTravel sets the same text only after a delay; the layer closes now, so it is written
    // at once.
    popuplayout::setText(_travelPanel, "txt_time", kIdleTime, kOwner);
    close();
}

// Asks for confirmation only if the balance covers the price. Nothing is charged here;
// confirmUnlock does the payment.
void PetUpgradeTravelLayer::unlockPet() {
    const Price price = priceOf(_unlockCfg);
    if (price.amount == 0) return;
    if (balanceOf(price) < price.amount) {
        petpopup::showCentreTip(price.diamonds ? "钻石不够哦" : "金币不够哦");
        return;
    }
    engine::RefPtr<PetUpgradeTravelLayer> self(this);
    PopTipLayer::showInNode(
        "确定解锁该宠物吗", true, [self] { self->confirmUnlock(); }, nullptr);
}

void PetUpgradeTravelLayer::confirmUnlock() {
    PetManager* pets = PetManager::getInstance();
    // A pet already unlocked is not paid for again, should the confirmation arrive twice.
    if (_closed || pets->isUnlock(_petId)) return;
    if (!pets->reachUnlockCondition(_petId)) {
        engine::log("%s: pet %d does not meet its requirements; not unlocked", kOwner, _petId);
        return;
    }
    const Price price = priceOf(_unlockCfg);
    {
        // Paid first; the pet opens only with the payment, in the same commit.
        engine::UserDefault::Batch batch;
        const bool paid = price.diamonds ? Diamond::getInstance()->updateDiamond(-price.amount)
                                         : Gold::getInstance()->updateGold(-price.amount);
        if (!paid) {
            petpopup::showCentreTip(price.diamonds ? "钻石不够哦" : "金币不够哦");
            return;
        }
        pets->unlockNewPet(static_cast<PET>(_petId));
    }
    // Read back from the manager, as showTravelLayer chooses between the locked and the unlocked
    // view by this member.
    _unlocked = pets->isUnlock(_petId);
    fetchRecords();
    // A pet bought with gold while the guide is unfinished stays on the travel tab with the guide
    // over it. A diamond purchase, or a finished guide, leads to the upgrade tab.
    const bool guided =
        !price.diamonds && !NoviceGuideManager::getInstance()->judgeFinishTargetGuide({kGuideHouse, kGuideTravel});
    if (guided) {
        _upgradeChosen = false;
        showUpgradeAndTravelCbxState(false);
        showTravelLayer();
        NoviceGuideLayer::showNoviceGuide(getParent(), std::vector<int>{kGuideHouse, kGuideTravel});
    } else {
        _upgradeChosen = true;
        showUpgradeAndTravelCbxState(true);
        showUpgradeLayer();
    }
    refreshCurrencyBar();
}

// Collects a waiting gift. The travel button stays hidden here and returns through afterGetGift,
// once the reward popup has called back.
void PetUpgradeTravelLayer::takeGift() {
    PetManager* pets = PetManager::getInstance();
    if (!pets->travelComebackWithGift(_petId)) {
        engine::log("%s: pet %d has no gift waiting", kOwner, _petId);
        return;
    }
    // The popup stays until the reward is closed.
    _backgroundCloses = false;
    show(_giftButton, false);
    // The gift is marked taken and granted in one commit; the reward popup,
    // a child of this one, calls back before this one can go.
    engine::UserDefault::Batch batch;
    // Draws the amounts and clears the gift flag in one call, so a second tap finds no gift and
    // stops at the check above.
    const PetTravelGift gift = pets->takeTravelGift(_petId);
    CongratulationLayer::showInNode(this, {}, gift.diamond, gift.gold, gift.coin, 0, 0, 0, 0,
                                    [this] { afterGetGift(); });
}

// Half a second after the reward closes, the next travel can be started and a tap on the
// background closes the popup again.
void PetUpgradeTravelLayer::afterGetGift() {
    scheduleOnce(
        [this](float) {
            show(_travelButton, true);
            _backgroundCloses = true;
        },
        kGiftAgainDelay, "gift_again");
}

// The bar belongs to the running scene, not to this layer, so it is searched by name on each call.
// With no director, scene or bar, or a node of another type under that name, nothing happens.
void PetUpgradeTravelLayer::refreshCurrencyBar() {
    engine::Director* director = engine::Director::getInstanceIfExists();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    engine::Node* node = scene ? scene->findByName(VirtualCurrencyLayer::kNodeName) : nullptr;
    if (auto* bar = dynamic_cast<VirtualCurrencyLayer*>(node)) bar->refreshCurrency();
}
