/*
 * Builds the store screen over a parent node, turns taps and guide steps into calls on the grid
 * and the order panel, and takes the screen down again. show() goes through create() to init(),
 * which keeps the focused prop, needed count and callback, then builds the model, grid, buttons
 * and currency bar. From then on the chosen prop and its on-sale flag are the shared state that
 * the button and guide handlers act on. Both the back button and the last lesson step end in
 * close(), which does its work once.
 */
#include "Wardrobe/ClothStoreLayer.h"

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/NoviceGuide.h"
#include "Hub/NoviceGuideLayer.h"
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Story/StoryManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "platform/actions/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/events/NotificationCenter.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/graphics/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kEntrySound = "sounds/ui/lingo.mp3";
constexpr const char* kNotchNode = "bg2";
constexpr int kButtonsTag = 100;
// Seconds between the last lesson step and the closing of the store.
constexpr float kLessonCloseDelay = 0.1f;

void playClick() { RXAudioUtil::getInstance()->playEffect(kClickSound, false); }
}  // namespace

ClothStoreLayer* ClothStoreLayer::show(engine::Node* parent, int propId, int needCount, const Callback& onClose) {
    if (!parent) {
        engine::log("ClothStoreLayer: no parent to show the store in");
        return nullptr;
    }
    ClothStoreLayer* store = create(propId, needCount, onClose);
    if (store) parent->addChild(store, kZOrder);
    return store;
}

// Two-step creation: a store whose init() fails is deleted here, so callers get either null or an
// autoreleased store that lives on only once a parent retains it.
ClothStoreLayer* ClothStoreLayer::create(int propId, int needCount, const Callback& onClose) {
    auto* store = new ClothStoreLayer();
    if (store->init(propId, needCount, onClose)) {
        store->autorelease();
        return store;
    }
    delete store;
    return nullptr;
}

// Maps each clothing kind to the name of its tab's check box. Four kinds share "ornament", so
// looking up a kind gives one tab, while looking up that tab by name gives the first of the four
// in SORT order.
ClothStoreLayer::ClothStoreLayer()
    : _sortTabNames{{SORT_HAIR, "hair"},          {SORT_DRESS, "dress"},        {SORT_COAT, "coat"},
                    {SORT_TOP, "top"},            {SORT_BOTTOMS, "bottoms"},    {SORT_SOCKS, "socks"},
                    {SORT_SHOES, "shoes"},        {SORT_HEADWEAR, "ornament"},  {SORT_EARRINGS, "ornament"},
                    {SORT_NECKLACE, "ornament"},  {SORT_BRACELET, "ornament"},  {SORT_BAG, "bag"},
                    {SORT_MAKEUP, "makeup"}} {}

ClothStoreLayer::~ClothStoreLayer() = default;

// Fails only when the layout or its root node is missing. The background, model, buttons and
// currency bar are each checked for null, and the store opens without those that cannot be
// created.
bool ClothStoreLayer::init(int propId, int needCount, const Callback& onClose) {
    if (!initWithCSBFile(kLayout)) return false;
    if (!_rootNode) {
        engine::log("ClothStoreLayer: cannot load %s", kLayout);
        return false;
    }
    setName("ClothStoreLayer");
    _bgSprite = engine::Sprite::create(kBackground);
    if (_bgSprite) {
        // Anchored at its bottom centre and placed at half the visible width, so the picture
        // stands on the lower edge: a width of 720 puts it at x 360.
        _bgSprite->setAnchorPoint(engine::Vec2(0.5f, 0));
        _bgSprite->setPosition(engine::Vec2(engine::Director::getInstance()->getVisibleSize().width * 0.5f, 0));
        addToBgLayer(_bgSprite, 0, 0);
    }
    // Kept before the grid is built, because the first tab depends on _focusPropId and the delayed
    // opening below on _needCount.
    _focusPropId = propId;
    _needCount = needCount;
    _closeCallback = onClose;
    _curCheckBox = findViewByName<engine::ui::CheckBox>(_rootNode, "hair", nullptr);
    addModel();
    initGridAndAdapter();
    // On the next frame, so the panel opens over a store already on screen.
    runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] {
        // Both values are read when the action runs, not when it is queued. A needed count of 0
        // leaves the player at the grid, and so does a tab with nothing on sale.
        if (_needCount >= 1 && !_storeProps.empty()) showOrderGoods();
    })));
    if (auto* scroll = findViewByName<engine::ui::ScrollView>(_rootNode, "ScrollView", nullptr))
        scroll->setScrollBarEnabled(false);
    _btnLayer = UIButtonLayer::create("csb/btn_back.csb", false);
    if (_btnLayer) {
        _btnLayer->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_btnLayer, 100, kButtonsTag);
    }
    initCurrency();
    // Registered here and taken off again in onExit(), which looks the node up by the same name.
    if (engine::Node* notch = _rootNode->findByName(kNotchNode)) AdaptScreenManager::getInstance()->pushNodeNeedAdapt(notch);
    return true;
}

void ClothStoreLayer::addModel() {
    _model = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    if (!_model) return;
    _model->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _model->setFlipX();
    addToContentLayer(_model, 0, 0);
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    // Offset from the screen centre by 80 to the left and 300 down: on a 720 by 1280 screen the
    // model stands at (280, 340).
    _model->setPosition(engine::Vec2(screen.width * 0.5f - 80, screen.height * 0.5f - 300));
    _model->protagonistPlayAnimation("idle_1");
}

void ClothStoreLayer::initCurrency() {
    _currencyLayer = VirtualCurrencyLayer::create(kCurrencyMask);
    if (_currencyLayer) addChild(_currencyLayer, 100);
}

// Picks the opening tab in order of priority: the lesson's dress tab, then the tab of the focused
// prop, then "hair". The tab is opened through onCheckBoxClick(), the same path a tap takes.
void ClothStoreLayer::chooseFirstTab() {
    Prop* lessonDress = PropManager::getInstance()->getPropConfig(kLessonDress);
    std::string tab = "hair";
    // A missing config for the lesson dress counts as not owning it, so the lesson runs in that
    // case too.
    const bool lesson = !lessonDress || lessonDress->getCounts() == 0;
    if (lesson) {
        tab = "dress";
    } else if (Prop* focus = _focusPropId > 0 ? PropManager::getInstance()->getPropConfig(_focusPropId) : nullptr) {
        // A focused prop whose kind has no tab leaves the choice at "hair".
        const auto named = _sortTabNames.find(focus->getSort());
        if (named != _sortTabNames.end()) tab = named->second;
    }
    if (auto* box = findViewByName<engine::ui::CheckBox>(_rootNode, tab, nullptr))
        onCheckBoxClick(box, CheckBoxEventType::SELECTED);
    else
        engine::log("ClothStoreLayer: no tab \"%s\" in %s", tab.c_str(), kLayout);
    // Shown after the tab is open, since step 20 chooses the first cell of the grid. These ids
    // must match the cases in noviveGuideNofication().
    if (lesson) NoviceGuideLayer::showNoviceGuide(getUILayer(), std::vector<int>{20, 21, 22, 23});
}

void ClothStoreLayer::onEnter() {
    StudioLayer::onEnter();
    // Observed from onEnter() to onExit(), so guide steps reach the store only while it is in a
    // running scene.
    engine::NotificationCenter::getInstance()->addObserver(this, &ClothStoreLayer::noviveGuideNofication,
                                                           NoviceGuideLayer::kNotification);
}

void ClothStoreLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    RXAudioUtil::getInstance()->playEffect(kEntrySound, false);
}

void ClothStoreLayer::onExit() {
    if (engine::Node* notch = _rootNode ? _rootNode->findByName(kNotchNode) : nullptr)
        AdaptScreenManager::getInstance()->popNodeNeedAdapt(notch);
    engine::NotificationCenter::getInstance()->removeObserver(this, NoviceGuideLayer::kNotification);
    StudioLayer::onExit();
}

void ClothStoreLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    const std::string name = box->getName();
    // The map is keyed by kind, so the tab is found by walking the names. For "ornament" the walk
    // stops at the first kind carrying that name, and that kind goes to showItemGrid().
    auto tab = _sortTabNames.begin();
    while (tab != _sortTabNames.end() && tab->second != name) ++tab;
    if (tab == _sortTabNames.end()) {
        engine::log("ClothStoreLayer: \"%s\" is no kind tab", name.c_str());
        return;
    }
    _curCheckBox = box;
    // Clears every tab, the tapped one included, which is why the tapped box is selected again
    // further down.
    for (const auto& entry : _sortTabNames)
        if (auto* other = findViewByName<engine::ui::CheckBox>(_rootNode, entry.second, nullptr))
            other->setSelected(false);
    showItemGrid(tab->first);
    box->setSelected(true);
    // A second tap at once would refill the same grid again.
    box->setTouchEnabled(false);
    // The action runs on the box itself, so the box it captures is alive whenever the callback
    // fires.
    box->runAction(engine::Sequence::create(engine::DelayTime::create(kTabRelockTime),
                                            engine::CallFunc::create([box] { box->setTouchEnabled(true); })));
}

void ClothStoreLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    // Held: "btn_back" removes the store.
    engine::RefPtr<ClothStoreLayer> self(this);
    const std::string name = node->getName();
    if (name == "btn_buy") {
        // A locked prop gets a tip naming the stage to clear instead of the panel. With no prop
        // chosen the flag may still be true, and showOrderGoods() then returns without opening
        // anything.
        if (_curPropInStore) {
            showOrderGoods();
        } else if (_curProp) {
            showTip(engine::formatString("通过%s关卡后才能购买", stageBefore(_curProp->getStoreChapterLimit()).c_str()));
        }
    } else if (name == "btn_l" || name == "btn_r") {
        modifyGoodsNum(name == "btn_r");
    } else if (name == "btn_order_goods_buy") {
        buyOrderGoods();
    } else if (name == "btn_back") {
        close();
    }
    playClick();
}

void ClothStoreLayer::noviveGuideNofication(engine::Ref* object) {
    auto* step = dynamic_cast<NoviceGuide*>(object);
    if (!step) return;
    switch (step->getId()) {
    // Returns without the click sound that the steps after it share.
    case 20: itemClick(_itemView, 1); return;
    case 21: showOrderGoods(); break;
    case 22: buyOrderGoods(); break;
    case 23:
        // Runs as an action of the store, so the close comes after this notification has been
        // handled.
        runAction(engine::Sequence::create(engine::DelayTime::create(kLessonCloseDelay),
                                           engine::CallFunc::create([this] { close(); })));
        break;
    // Steps that are not part of the store lesson are ignored, silently.
    default: return;
    }
    playClick();
}

void ClothStoreLayer::close() {
    if (_closed) return;
    // Set before the callback runs, so a callback that calls close() again returns at the guard.
    _closed = true;
    // The try-on left the tried prop in the record; its openers re-hold theirs.
    RoleClothingManager::getInstance()->clearAllData();
    // Held: the callback may remove the parent, and the store with it.
    engine::RefPtr<ClothStoreLayer> self(this);
    if (_closeCallback) _closeCallback();
    removeFromParent();
}

// Takes the stage before stageId, finds its chapter c, and numbers it within that chapter by
// subtracting the stages of the chapters before. The size m of chapter c stands for each earlier
// chapter as well. With 5 stages a chapter, stageId 8 gives s = 7, c = 2 and 7 - 5 * 1 = 2, so
// "2-2".
std::string ClothStoreLayer::stageBefore(int stageId) const {
    StoryManager* story = StoryManager::getInstance();
    const int s = stageId - 1;
    const int c = static_cast<int>(story->getSubChapterBelongChapter(s).x);
    const int m = static_cast<int>(story->getSubChaptersVector(c).size());
    return engine::formatString("%d-%d", c, s - m * (c - 1));
}

void ClothStoreLayer::showTip(const std::string& text) const {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), 24,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                         engine::TextVAlignment::CENTER);
}
