// DressUpLayer: creation and layout: the model on its holder, the item grid,
// the corner buttons and the backdrop.
#include "DressUp/DressUpLayer.h"

#include "DressUp/Protagonist.h"
#include "Items/ItemView.h"
#include "PK/PKManager.h"
#include "Story/StoryManager.h"
#include "TessoFramework/AdaptScreenManager.h"
#include "TessoFramework/CrossPlatformAPI/ads/RXAdsManager.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "TessoFramework/Scene/ClickEffectScene.h"
#include "platform/core/Log.h"
#include "platform/graphics/Sprite.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {
constexpr const char* kHolderPicture = "ui_public/grade/model.png";
// captureModel() in DressUpConfirm.cpp finds the holder by this same string from a constant of its
// own. Change both together, or confirming finds no model to draw.
constexpr const char* kHolderName = "model";
constexpr const char* kBackground = "bg/dress.png";
constexpr const char* kBackgroundName = "dress_bg";
constexpr const char* kShadow = "dress/shadow_2.png";
constexpr const char* kGridHost = "content";
constexpr const char* kCellSizeNode = "Panel_2";
// showItemInfo() hides the node of this name in each cell it fills, using the literal name.
constexpr const char* kGridMarker = "icon_bg_s";
constexpr const char* kSuitGridKey = "suit";
constexpr float kModelScale = 1.2f;
// The holder sits left of the middle so the menus on the right stay clear.
constexpr float kHolderShiftX = -50.0f;
constexpr float kTipFontSize = 24;
}  // namespace

// The scene comes back even when the layer could not be made; it then holds nothing of this
// screen.
engine::Scene* DressUpLayer::scene(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                   const ExitCallback& exitCallback) {
    engine::Scene* scene = ClickEffectScene::create();
    if (DressUpLayer* layer = DressUpLayer::create(subLevelId, pkId, freeStyle, pushed, exitCallback))
        scene->addChild(layer);
    return scene;
}

// On failure the layer is deleted directly, as it has not been handed to the autorelease pool yet.
// On success the caller must attach or retain it to keep it.
DressUpLayer* DressUpLayer::create(int subLevelId, int pkId, bool freeStyle, bool pushed,
                                   const ExitCallback& exitCallback) {
    auto* layer = new DressUpLayer();
    if (layer->init(subLevelId, pkId, freeStyle, pushed, exitCallback)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

DressUpLayer::DressUpLayer() = default;
DressUpLayer::~DressUpLayer() = default;

// Stores the mode, then builds the screen. A versus id decides the demanded feature before a stage
// id is looked at; with neither id, or without a matching row, the feature keeps its initial
// value. The fields are set before the final init() because the build steps read them.
bool DressUpLayer::init(int subLevelId, int pkId, bool freeStyle, bool pushed, const ExitCallback& exitCallback) {
    _pkId = pkId;
    _isFreeStyle = freeStyle;
    _isPushed = pushed;
    if (pkId != 0) {
        if (PKConfig* opponent = PKManager::getInstance()->getData(pkId)) _requiredFeature = opponent->getPKFeature();
    } else if (subLevelId != 0) {
        if (AppraiseCfg* appraisal = StoryManager::getInstance()->getAppraiseCfg(subLevelId))
            _requiredFeature = appraisal->getRequireFeature();
        else
            engine::log("DressUpLayer: stage %d has no appraisal row; no feature is demanded", subLevelId);
    }
    _exitCallback = exitCallback;
    RXAdsManager::getInstance()->setBannerVisibility(false);
    _subLevelId = subLevelId;
    // Qualified with the base class, since a plain init() would run this class's own, which has to
    // come after it.
    if (!CFLayer::init()) return false;
    return init();
}

// Builds the screen once the mode is stored. The layout has to load first, because the build steps
// look up their nodes in _rootNode. A missing grid or model does not fail the screen; only a
// missing layout does.
bool DressUpLayer::init() {
    // The base initialises even without its layout; this screen is nothing without it.
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("DressUpLayer: layout %s cannot be loaded", kLayout);
        return false;
    }
    // Entering stage 3 with none of this item grants one. With a count of 1 the test fails, so
    // entering again adds nothing while the player still has it.
    if (_subLevelId == 3) {
        Prop* earring = PropManager::getInstance()->getPropConfig(kStage3Prop);
        if (earring && earring->getCounts() < 1) earring->updateCounts(1);
    }
    buildModel();
    buildSelectLayer();
    buildUIview();
    initStarScore();
    addMustWearTag();
    addNewTag();
    registerTouchEvent();
    if (engine::Node* name = _rootNode->findByName("name")) AdaptScreenManager::getInstance()->pushNodeNeedAdapt(name);
    return true;
}

// Stands the model on a holder in the content layer, which is what the photo and the confirm
// picture are drawn from. In free style the saved outfit is put on before the idle animation
// starts.
void DressUpLayer::buildModel() {
    engine::Sprite* holder = engine::Sprite::create(kHolderPicture);
    if (!holder) {
        // An empty holder still places and captures the model.
        engine::log("DressUpLayer: holder picture %s is missing; the model stands on an empty holder", kHolderPicture);
        holder = engine::Sprite::create();
    }
    holder->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    // On a screen 640 wide the holder's centre is at 320 - 50 = 270.
    holder->setPosition(engine::Vec2(screen.width * 0.5f + kHolderShiftX, screen.height * 0.5f));
    // Hides the holder's own picture; its size still serves to place the model at the middle of
    // its bottom edge.
    holder->setOpacity(0);
    addToContentLayer(holder, 0, 0);
    holder->setName(kHolderName);

    // The photo panel exists only in free style.
    engine::Node* photo = _rootNode->findByName("btn_photo");
    if (photo && !_isFreeStyle) photo->setVisible(false);
    _model = Protagonist::create(SHOW_MODE_DRESSING, true, true);
    // The screen stays open without a model, so code that uses _model has to check it, as
    // revokeDress() and removeDress() do.
    if (!_model) {
        engine::log("DressUpLayer: the protagonist cannot be made; nothing can be tried on");
        return;
    }
    _model->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    holder->addChild(_model);
    _model->setScale(kModelScale);
    _model->setPosition(engine::Vec2(holder->getContentSize().width * 0.5f, 0));
    if (_isFreeStyle) {
        // The outfit that confirming in free style stores with saveFreeStyleDressCloth().
        for (int id : RoleClothingManager::getInstance()->getFreeStyleDressCloth()) modelDressUp(id);
    }
    _model->protagonistPlayAnimation("idle_1");
    _model->changeModelShadow(kShadow);
}

// Loads one cell layout only to measure its "Panel_2"; the grid is then given that size and the
// layout's name for its own cells. The sample is never added to the screen. If a node is missing,
// _itemGrid stays null, which its users must check.
void DressUpLayer::buildSelectLayer() {
    engine::Node* host = _rootNode->findByName(kGridHost);
    const char* cellLayout = _isFreeStyle ? kFreeStyleCellLayout : kCellLayout;
    engine::Node* sample = GXHelper::getInstance()->loadCSB(cellLayout, "");
    engine::Node* sizeNode = sample ? sample->findByName(kCellSizeNode) : nullptr;
    if (!host || !sizeNode) {
        engine::log("DressUpLayer: no item grid without \"%s\" in %s and \"%s\" in %s", kGridHost, kLayout,
                    kCellSizeNode, cellLayout);
        return;
    }
    const engine::Size panel = host->getContentSize();
    _itemGrid = ItemView::create(panel, sizeNode->getContentSize(), 1, cellLayout, kGridMarker);
    if (!_itemGrid) return;
    host->addChild(_itemGrid);
    _itemGrid->setContainerSizeOffset(engine::Size(0, 0));
    _itemGrid->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.5f));
    _itemGrid->setOnItemClick([this](ItemView* view, long cell) { onItemClick(view, static_cast<int>(cell)); });
    _itemGrid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    _itemGrid->setOnItemLongClick([this](ItemView* view, long cell) { onItemLongClick(view, static_cast<int>(cell)); });
    _itemGrid->setOnItemLongClickRelease([this] { onItemLongClickRelease(); });
}

// The corner buttons go on the UI layer, which capturePhoto() leaves out, and their touches end in
// the same onButtonClick() dispatch by name.
void DressUpLayer::buildUIview() {
    _cornerButtons = UIButtonLayer::create(kButtonsLayout, false);
    if (_cornerButtons) {
        _cornerButtons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_cornerButtons, kCornerButtonsZOrder, kCornerButtonsTag);
    }
    setBackground(kBackground);
    if (_background) _background->setName(kBackgroundName);
}

// Null before the layout is loaded, for an unknown name, and for a node that is not a Button.
engine::ui::Button* DressUpLayer::findCategoryButton(const std::string& name) const {
    return _rootNode ? dynamic_cast<engine::ui::Button*>(_rootNode->findByName(name)) : nullptr;
}

// The grid's first child holds the cells, each tagged with its number added to kCellTagBase. The
// emptiness check is needed because front() on an empty list is undefined.
engine::Node* DressUpLayer::cellNode(int cell) const {
    if (!_itemGrid || _itemGrid->getChildren().empty()) return nullptr;
    return _itemGrid->getChildren().front()->getChildByTag(ItemView::kCellTagBase + cell);
}

// Id 703 gives kDressedKey followed by "_703". The keys are stored on the device, so another
// format would make items already tried on count as new again.
std::string DressUpLayer::dressedKey(int id) { return engine::formatString("%s_%d", kDressedKey, id); }

// An id with no stored flag reads as false, which is what puts "new" on its cell.
bool DressUpLayer::isDressed(int id) { return engine::UserDefault::getInstance()->getBoolForKey(dressedKey(id), false); }

void DressUpLayer::showTip(const std::string& text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), kTipFontSize,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                         engine::TextVAlignment::BOTTOM);
}

// Sets the flag without flushing it here. showItemInfo() reads it when it fills a cell, so this
// call alone does not take the label off a cell already on show.
void DressUpLayer::markDressed(int id) { engine::UserDefault::getInstance()->setBoolForKey(dressedKey(id), true); }
