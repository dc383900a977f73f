/*
 * Shows the reward items as cards in a grid inside a host node, and lets the player watch videos
 * towards an item and claim it. init copies the item names and builds the grid, which has
 * showItemInfo fill its cards; that also hooks their buttons to onButtonClick, which leads to
 * watchVideo or claim. A video's result arrives later in onAdsRewarded and is credited to the card
 * in _current. Card numbers start at 1, and 0 stands for no card. Progress lives in
 * AdsRewardDataManager, so a change is stored there first and the card redrawn from it.
 */
#include "Welfare/AdsRewardLayer.h"

#include "Items/ItemView.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "Welfare/AdsRewardDataManager.h"
#include "Welfare/FreeStoreLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kEnterSound = "sounds/ui/bt_pop.mp3";
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";

using popuplayout::setShown;

void setText(engine::Node* card, const char* name, const std::string& text) {
    popuplayout::setText(card, name, text, "AdsRewardLayer");
}

// The bar of a target-0 item (claimable at once) is full.
float progressPercent(int count, int target) {
    if (target <= 0) return 100.0f;
    // Dividing as double keeps the fraction: 1 of 3 gives about 33.3, where integer division would
    // give 0.
    return static_cast<float>(static_cast<double>(count) / target * 100.0);
}

}  // namespace

// Works in two ways. Without a host it opens the store page on the running scene, ignores parent
// and returns the page's own list. With a host it fills that node, and a null parent falls back to
// the running scene.
AdsRewardLayer* AdsRewardLayer::show(engine::Node* parent, engine::Node* host) {
    if (!host) {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        FreeStoreLayer* page = running ? FreeStoreLayer::showInNode(running) : nullptr;
        return page ? page->getList() : nullptr;
    }
    if (!parent) parent = engine::Director::getInstance()->getRunningScene();
    if (!parent) {
        engine::log("AdsRewardLayer: no scene to show the list on");
        return nullptr;
    }
    AdsRewardLayer* list = create(host);
    if (!list) return nullptr;
    // The grid already sits in host after create; the list node itself goes under parent, and may
    // be a different branch of the scene.
    parent->addChild(list, kZOrder);
    // The reward popups it opens cover the screen, wherever the host sits.
    list->setPosition(parent->convertToNodeSpace(engine::Vec2(0, 0)));
    return list;
}

AdsRewardLayer* AdsRewardLayer::create(engine::Node* host) {
    auto* list = new AdsRewardLayer();
    if (!list->init(host)) {
        delete list;
        return nullptr;
    }
    list->autorelease();
    return list;
}

AdsRewardLayer::~AdsRewardLayer() = default;

bool AdsRewardLayer::init(engine::Node* host) {
    if (!host) {
        engine::log("AdsRewardLayer: no host to fill");
        return false;
    }
    if (!StudioLayer::init()) return false;
    // Must be set before initItemAdapter, which reads the host's size and adds the grid to it.
    _host = host;
    initItemAdapter();
    return true;
}

// The names are copied once, so a later reload of the table does not change this list. A missing
// card layout or grid does not fail init; the list then stays without a grid, and the methods that
// use _grid test it.
void AdsRewardLayer::initItemAdapter() {
    _names = AdsRewardDataManager::getInstance()->getRewardItemName();
    // This card is loaded to measure "icon_bg", whose size becomes the cell size; it is not added
    // to the scene here.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCardLayout, "");
    engine::Node* background = sample ? sample->findByName("icon_bg") : nullptr;
    if (!background) {
        engine::log("AdsRewardLayer: no card \"icon_bg\" in %s; the list stays empty", kCardLayout);
        return;
    }
    const engine::Size hostSize = _host->getContentSize();
    _grid = ItemView::create(hostSize, background->getContentSize(), kColumns, kCardLayout, "");
    if (!_grid) return;
    _host->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(hostSize.width * 0.5f, hostSize.height * 0.5f));
    _grid->setOnItemClick([this](ItemView* grid, long number) { itemClick(grid, number); });
    _grid->setShowItemInfo([this](engine::Node* card, int number) { showItemInfo(card, number); });
    relayout();
    // The facade's poll lays the grid out every second: later layouts keep
    // the player's scroll position instead of jumping to the top.
    _grid->setShowAction(false);
}

void AdsRewardLayer::relayout() {
    if (_grid) _grid->setDatas(static_cast<int>(_names.size()), kGridKey);
}

void AdsRewardLayer::itemClick(ItemView*, long number) { _current = static_cast<int>(number); }

// Maps a card number to its name: with 3 names, 3 gives _names[2], while 0 and 4 give null. The
// pointer leads into _names and holds as long as that vector is unchanged.
const std::string* AdsRewardLayer::nameOf(int number) const {
    if (number < 1 || number > static_cast<int>(_names.size())) return nullptr;
    return &_names[static_cast<size_t>(number - 1)];
}

// May return null for a valid number when the grid has no such cell at the moment, so callers test
// the result.
engine::Node* AdsRewardLayer::getCard(int number) const {
    engine::Node* content = _grid ? _grid->getContent() : nullptr;
    return content ? content->getChildByTag(ItemView::kCellTagBase + number) : nullptr;
}

// Climbs from a button to the direct child of the grid's content, whose tag encodes the number: a
// cell tagged kCellTagBase + 3 gives 3. A node outside the content gives 0, which nameOf rejects.
int AdsRewardLayer::cardOf(engine::Node* node) const {
    engine::Node* content = _grid ? _grid->getContent() : nullptr;
    for (; node && node != content; node = node->getParent())
        if (node->getParent() == content) return node->getTag() - ItemView::kCellTagBase;
    return 0;
}

// Fills a card from the stored state alone, so it can be called repeatedly on the same card.
void AdsRewardLayer::showItemInfo(engine::Node* card, int number) {
    const std::string* name = nameOf(number);
    AdsRewardDataManager* manager = AdsRewardDataManager::getInstance();
    AdsRewardItemData* item = name ? manager->getRewardItem(*name) : nullptr;
    if (!card || !item) return;
    const int count = manager->getItemCurrentCount(*name);
    const int target = item->getTarget();
    const bool once = item->getLimit() != 0;
    const bool ready = RXAdsManager::getInstance()->isRewardAvailable(kPlacement);
    const bool reached = count >= target;

    auto* video = dynamic_cast<engine::ui::Widget*>(card->findByName("btn_video"));
    if (video) video->setTouchEnabled(ready);
    // One of the three buttons shows at a time. With target 3, a count of 3 shows "btn_go"; a
    // count of 2 shows "btn_video" when a video is ready and "btn_stock_up" when not.
    setShown(card, "btn_go", reached);
    setShown(card, "btn_video", !reached && ready);
    setShown(card, "btn_stock_up", !reached && !ready);
    setShown(card, "Text_1", once);
    setShown(card, "txt_number", !once);
    setText(card, "txt_number", std::to_string(item->getRewardCount()));
    // A once-only item keeps its count after the claim, so reached stays true and "btn_go" would
    // come back on the next redraw without this override.
    if (reached && once && manager->getGetReward(*name)) {
        setShown(card, "btn_go", false);
        setShown(card, "btn_video", false);
        setShown(card, "btn_stock_up", true);
    }
    setText(card, "txt_progress", std::to_string(count) + "/" + std::to_string(target));
    setText(card, "Text_name", item->getNameCN());
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(card->findByName("LoadingBar_1")))
        bar->setPercent(progressPercent(count, target));
    if (auto* icon = dynamic_cast<engine::ui::ImageView*>(card->findByName("icon"))) {
        const std::string picture = once ? kGiftIcon : AdsRewardDataManager::getRewardItemIcon(*name);
        if (!picture.empty()) icon->loadTexture(picture);
    }
    auto onTouch = [this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); };
    findViewByName<engine::ui::Widget>(card, "btn_video", onTouch);
    findViewByName<engine::ui::Widget>(card, "btn_go", onTouch);
}

// Serves the buttons of all cards: the card is worked out from the sender's place in the grid, not
// from a value captured when the button was hooked.
void AdsRewardLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int number = cardOf(node);
    if (!nameOf(number)) return;
    // A touch on a card's button makes that card current before it acts.
    _current = number;
    if (type != TouchEventType::ENDED) return;
    if (node->getName() == "btn_video") watchVideo(number);
    else if (node->getName() == "btn_go") claim(number);
}

// number must already have passed nameOf, as onButtonClick ensures; the result is dereferenced
// without a test. The same holds for claim.
void AdsRewardLayer::watchVideo(int number) {
    const std::string& name = *nameOf(number);
    RXAnalysis::getInstance()->sendEvent("FreeStorePackage_Click", name);
    RXAudioUtil::getInstance()->playEffect(kClickSound, false);
    // A refused video leaves neither the music paused nor the video marked.
    if (!_video.start(kPlacement, "AdsRewardLayer")) relayout();
}

void AdsRewardLayer::claim(int number) {
    const std::string& name = *nameOf(number);
    AdsRewardDataManager* manager = AdsRewardDataManager::getInstance();
    AdsRewardItemData* item = manager->getRewardItem(name);
    if (!item) return;
    // A second tap before the redraw must not pay twice.
    if (manager->getItemCurrentCount(name) < item->getTarget()) return;
    // The count test above does not stop a second claim of a once-only item, whose count stays at
    // the target; the stored flag does.
    if (item->getLimit() != 0 && manager->getGetReward(name)) return;
    {
        // The item's new state and the grant reach the file in one commit.
        engine::UserDefault::Batch batch;
        // Read before the item is cleared, since clearing draws and stores the next prop; the
        // other way round the claim would pay the next draw. An empty id means the claim pays
        // currencies alone.
        const std::string prop = manager->getRewardProductID(name);
        std::vector<int> props;
        if (!prop.empty()) props.push_back(ConfigBase::stringToInt(prop));
        // A repeatable item starts over, so 3/3 becomes 0/3 and it can be watched again. A
        // once-only item keeps its count and is closed by the flag.
        if (item->getLimit() == 0) manager->clearCurrentRewardItemData(name);
        else manager->setGetReward(name, true);
        // Has to run before the batch goes out of scope, or the grant would be stored apart from
        // the item's new state. Diamonds come before gold here; both are ints, so the compiler
        // would not notice a swap.
        CongratulationLayer::showInNode(this, props, item->getRewardDiamond(), item->getRewardGold(),
                                        item->getRewardCoin(), item->getRewardFood(), item->getRewardPower(), 0, 0,
                                        nullptr);
    }
    RXAnalysis::getInstance()->sendEvent("FreeStorePackage_Get", name);
    redraw(number);
}

void AdsRewardLayer::redraw(int number) {
    if (engine::Node* card = getCard(number)) showItemInfo(card, number);
}

// The credit goes to _current, which onButtonClick sets before it starts the video. The redraw
// updates that card at once, so a step from 2/3 to 3/3 brings up "btn_go"; the layout then
// refreshes the others.
void AdsRewardLayer::dealWithRewardAction() {
    const std::string* name = nameOf(_current);
    if (!name) return;
    AdsRewardDataManager::getInstance()->increaseItemSuccessCount(*name, 1);
    redraw(_current);
    relayout();
}

void AdsRewardLayer::onEnter() {
    StudioLayer::onEnter();
    _adsTakeover.take(this);
    RXAudioUtil::getInstance()->playEffect(kEnterSound, false);
}

// The music normally resumes in onAdsRewarded. A list that leaves with a video still pending
// resumes it here instead, after handing back what onEnter took.
void AdsRewardLayer::onExit() {
    _adsTakeover.giveBack(true);
    _video.resumeMusicIfPending();
    unscheduleAllCallbacks();
    StudioLayer::onExit();
}

// A newly loaded ad can change whether a video is ready, which decides the buttons on unfinished
// cards, so the whole grid is laid out again.
void AdsRewardLayer::onAdsLoaded(int kind) {
    if (kind != kAdsTypeIgnored) relayout();
}

// takeReport stands last in the test on purpose: a report of another kind or placement returns
// before it and does not use up the one this list is waiting for.
void AdsRewardLayer::onAdsRewarded(int kind, std::string key, int, bool skipped) {
    // Only the report of the video this list started counts, and only once.
    if (kind != kAdsTypeRewardVideo || key != kPlacement || !_video.takeReport()) return;
    // A skipped video earns nothing, but the cards are still laid out again because a video may no
    // longer be ready. The music resumes in both cases.
    if (!skipped) dealWithRewardAction();
    else relayout();
    RXAudioUtil::getInstance()->resumeBackgroundMusic();
}
