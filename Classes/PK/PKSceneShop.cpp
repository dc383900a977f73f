// The clothing-coin shop of the lobby: two showcase figures in the suits
// obtained by versus, sliding one screen width to the previous or next suit
// (wrapping round), and the grid of the parts of the suit on show, each
// exchanged for its coin price through the reward popup.
#include "PK/PKScene.h"

#include "DressUp/Protagonist.h"
#include "DressUp/RoleClothingManager.h"
#include "Hub/NoviceGuideManager.h"
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/PropManager.h"
#include "Items/VirtualCurrencyLayer.h"
#include "Popups/CongratulationLayer.h"
#include "Popups/PopTipLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/CrossPlatformAPI/analytics/RXAnalysis.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "platform/actions/TransformActions.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Layer.h"
#include "platform/graphics/Sprite.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Text.h"

namespace {

constexpr const char* kLabelPicture = "ui_public/daily_challenges/bg_1.png";
constexpr const char* kSlideKey = "pk_shop_slide";
constexpr float kFigureScale = 1.2f;
// Both heights are measured from the middle of the screen: on a screen 1280 high the figure stands
// at 640 - 480 = 160 and its label at 640 + 320 = 960.
constexpr float kFigureDrop = 480.0f;
constexpr float kLabelRight = 200.0f;
constexpr float kLabelRise = 320.0f;
constexpr int kColumns = 4;
constexpr int kTipFontSize = 24;

engine::Vec2 figureHome(float x) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    return engine::Vec2(x, screen.height / 2 - kFigureDrop);
}

engine::Vec2 labelHome(float x) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    return engine::Vec2(x + kLabelRight, screen.height / 2 + kLabelRise);
}

void setCellText(engine::Node* cell, const char* name, const std::string& text) {
    popuplayout::setText(cell, name, text, "PKScene");
}

void setCellPicture(engine::Node* cell, const char* name, const std::string& path) {
    popuplayout::setPicture(cell, name, path, "PKScene");
}

}  // namespace

// Positions count from 1, the vector from 0: with five suits, position 5 is element 4, while 0 and
// 6 give null. An empty list gives null for any position.
Suit* PKScene::suitAt(int position) const {
    if (position < 1 || position > static_cast<int>(_suits.size())) return nullptr;
    return _suits.at(position - 1);
}

// Cell indexes count from 1 like suit positions. 0 means there is no such part, either because no
// suit is on show or because the index lies outside it.
int PKScene::partAt(long index) const {
    if (!_currentSuit) return 0;
    const std::vector<int> parts = _currentSuit->getSuitPartsID();
    if (index < 1 || index > static_cast<long>(parts.size())) return 0;
    return parts[index - 1];
}

// A node that is null or not a Protagonist is passed over. A null suit still resets the figure, so
// it does not keep the clothes of the suit shown before.
void PKScene::dressFigure(engine::Node* figure, Suit* suit) {
    auto* model = dynamic_cast<Protagonist*>(figure);
    if (!model) return;
    // The figures dress in the dressing mode, which writes the worn record;
    // the player's own outfit stays there.
    RoleClothingManager* record = RoleClothingManager::getInstance();
    const ClothingRecord worn = record->getClothingData();
    model->resetDress();
    if (suit)
        for (int id : suit->getSuitPartsID()) model->dressUp(id, false);
    record->getClothingData() = worn;
}

// Builds the two figure and label pairs that switchFace slides: one pair in the middle, the other
// waiting one screen width to the right in the next suit. The node names are how switchFace finds
// them again.
void PKScene::addModel() {
    // Until these guide steps are finished the showcase is forced to the second suit, whatever
    // position was set before.
    if (!NoviceGuideManager::getInstance()->judgeFinishTargetGuide({78, 79, 80, 81, 82, 83})) _suitPosition = 2;
    _currentSuit = suitAt(_suitPosition);
    if (!_currentSuit) {
        engine::log("PKScene: %d versus suits; the showcase starts at %d and shows none", static_cast<int>(_suits.size()),
                    _suitPosition);
    }
    const float width = tessoFramework::SCREEN_SIZE.width;
    // Wraps past the end: with three suits, position 3 is followed by 1. With a single suit both
    // figures wear the same one.
    const int next = _suitPosition + 1 > static_cast<int>(_suits.size()) ? 1 : _suitPosition + 1;
    const struct {
        const char* figure;
        const char* label;
        float x;
        Suit* suit;
    } places[] = {{"model_in", "tip_in", width / 2, _currentSuit.get()}, {"model_out", "tip_out", 1.5f * width, suitAt(next)}};
    for (const auto& place : places) {
        if (Protagonist* figure = Protagonist::create(SHOW_MODE_DRESSING, false, false)) {
            figure->setName(place.figure);
            figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            figure->setScale(kFigureScale);
            figure->setPosition(figureHome(place.x));
            addChild(figure);
            dressFigure(figure, place.suit);
        }
        if (engine::Sprite* label = engine::Sprite::create(kLabelPicture)) {
            label->setName(place.label);
            label->setPosition(labelHome(place.x));
            addChild(label);
        }
    }
}

// Going left shows the previous suit and moves everything to the right. The waiting figure is
// first placed on the side it enters from and dressed in the new suit, then both pairs travel one
// screen width together.
void PKScene::switchFace(bool left) {
    engine::Node* figureIn = getChildByName("model_in");
    engine::Node* figureOut = getChildByName("model_out");
    engine::Node* labelIn = getChildByName("tip_in");
    engine::Node* labelOut = getChildByName("tip_out");
    const int count = static_cast<int>(_suits.size());
    const float width = tessoFramework::SCREEN_SIZE.width;
    if (left) {
        // Wraps at both ends: with four suits, left from 1 gives 4 and right from 4 gives 1.
        _suitPosition = _suitPosition - 1 < 1 ? count : _suitPosition - 1;
    } else {
        _suitPosition = _suitPosition + 1 > count ? 1 : _suitPosition + 1;
    }
    // On a screen 720 wide, a left switch starts the entering figure at -360 and moves it by 720
    // to 360, the middle, while the other goes from 360 to 1080. A right switch starts at 1080 and
    // moves by -720.
    const float start = left ? -width / 2 : 1.5f * width;
    if (figureOut) figureOut->setPosition(figureHome(start));
    if (labelOut) labelOut->setPosition(labelHome(start));
    _currentSuit = suitAt(_suitPosition);
    dressFigure(figureOut, _currentSuit.get());
    const engine::Vec2 by(left ? width : -width, 0);
    for (engine::Node* node : {figureIn, figureOut, labelIn, labelOut})
        if (node) node->runAction(engine::MoveBy::create(kSlideTime, by));
    // The screen stays locked until the names are swapped; a second switch before that would take
    // the wrong figure for the one on show.
    GXHelper::getInstance()->lockScreen(nullptr);
    scheduleOnce(
        [figureIn, figureOut, labelIn, labelOut](float) {
            // The pairs exchange roles by name alone. The pointers were looked up before the
            // slide, so the order of renaming does not matter.
            if (figureOut) figureOut->setName("model_in");
            if (figureIn) figureIn->setName("model_out");
            if (labelOut) labelOut->setName("tip_in");
            if (labelIn) labelIn->setName("tip_out");
            GXHelper::getInstance()->unlockScreen(nullptr);
        },
        kSlideLock, kSlideKey);
    // The grid still lists the parts of the former suit. Closing it means the next showSuitGrid
    // fills it from the new one.
    hideSuitGrid();
}

// The sample cell is loaded just to measure its "option" node, which sets the cell size of the
// grid. If anything is missing, _grid stays unset and the methods that fill it test for that.
void PKScene::initSuitGrid() {
    engine::Node* panel = _rootNode->findByName("Panel_2");
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* option = sample ? sample->findByName("option") : nullptr;
    if (!panel || !option) {
        engine::log("PKScene: no \"Panel_2\" or no cell layout %s; the shop has no grid", kCellLayout);
        return;
    }
    _grid = ItemView::create(panel->getContentSize(), option->getContentSize(), kColumns, kCellLayout, "select_light");
    if (!_grid) return;
    panel->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(panel->getContentSize().width / 2, panel->getContentSize().height / 2));
    _grid->setOnItemClick([this](ItemView* grid, long index) { onItemClick(grid, index); });
    _grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
}

// Fills the grid before it slides in. _shopShown rises only when the "in" clip has ended, so a
// touch during the opening does not close the shop again.
void PKScene::showSuitGrid() {
    if (_shopShown) return;
    if (_grid && _currentSuit) _grid->setDatas(static_cast<int>(_currentSuit->getSuitPartsID().size()), "");
    if (!_timeline) {
        _shopShown = true;
        return;
    }
    engine::ActionTimeline* timeline = _timeline.get();
    timeline->setLastFrameCallFunc([this, timeline] {
        timeline->clearLastFrameCallFunc();
        _shopShown = true;
    });
    timeline->play("in", false);
}

void PKScene::hideSuitGrid() {
    if (!_shopShown) return;
    // The flag falls at the start of the "out" clip, unlike in showSuitGrid, so further touches
    // during the closing are ignored.
    _shopShown = false;
    if (!_timeline) return;
    engine::ActionTimeline* timeline = _timeline.get();
    timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
    timeline->play("out", false);
}

// Creates the mask once; later calls find _touchMask set and return.
void PKScene::registerTouchEvent() {
    if (_touchMask) return;
    engine::Layer* mask = GXHelper::getInstance()->createTouchMask(
        kMaskName, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
    // Beneath the layout: buttons and the grid take their touches first.
    addChild(mask, -1);
    _touchMask = mask;
}

// Claiming the touch is what lets its end reach onTouchEnded.
bool PKScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void PKScene::onTouchMoved(engine::Touch*, engine::Event*) {}

// A touch that neither the buttons nor the grid took closes the open shop.
void PKScene::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_shopShown) hideSuitGrid();
}

// Fills one grid cell from the part at its index in the suit on show. The "had" mark appears once
// the player owns at least one of that part.
void PKScene::showItemInfo(engine::Node* cell, int index) {
    if (!cell) return;
    Prop* prop = PropManager::getInstance()->getPropConfig(partAt(index));
    if (!prop) {
        engine::log("PKScene: no prop for cell %d of the suit on show", index);
        return;
    }
    cell->setName(std::to_string(prop->getId()));
    setCellPicture(cell, "lv", engine::formatString("ui_public/store/lv/lv%d.png", static_cast<int>(prop->getRarity())));
    setCellText(cell, "price", std::to_string(prop->getCoinNeed()));
    setCellPicture(cell, "icon", prop->getIconPath());
    setCellText(cell, "txt_name", prop->getName());
    if (engine::Node* had = cell->findByName("had")) had->setVisible(prop->getCounts() > 0);
    setCellPicture(cell, "Clothes", "ui_public/icon/currency.png");
    if (engine::Node* light = cell->findByName("select_light")) light->setVisible(false);
}

// Also called by the guide with _grid, which may be null, hence the test before setChoose. Nothing
// is paid here; the price is taken in exchangePart after the player agrees.
void PKScene::onItemClick(ItemView* grid, long index) {
    const int propId = partAt(index);
    Prop* prop = PropManager::getInstance()->getPropConfig(propId);
    if (!prop) {
        engine::log("PKScene: no part %ld in the suit on show", index);
        return;
    }
    engine::RefPtr<PKScene> self(this);
    PopTipLayer::showInNode(engine::formatString("是否花费%d服饰币兑换该物品", prop->getCoinNeed()), true,
                            [self, propId] { self->exchangePart(propId); }, nullptr);
    if (grid) grid->setChoose(static_cast<int>(index));
    playClickSound();
}

void PKScene::exchangePart(int propId) {
    Prop* prop = PropManager::getInstance()->getPropConfig(propId);
    if (!prop) return;
    const int price = prop->getCoinNeed();
    // The balance is read again at the answer: it may have changed while the question showed.
    // The price and the reward popup that grants the part reach the file together.
    engine::UserDefault::Batch batch;
    // A balance equal to the price is enough: 30 coins buy a part for 30 and leave 0, while 29
    // bring up the tip and change nothing.
    if (Coin::getInstance()->getCoin() < price) {
        const engine::Size& screen = tessoFramework::SCREEN_SIZE;
        GXHelper::getInstance()->showTextTip("服饰币不足", engine::Vec2(screen.width * 0.5f, screen.height * 0.5f),
                                             kTipFontSize, engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::CENTER,
                                             engine::TextVAlignment::CENTER);
        return;
    }
    Coin::getInstance()->updateCoin(-price);
    std::weak_ptr<bool> alive = _alive;
    // The popup's callback fills the grid again so the cells can show the new ownership, and it
    // tests the flag first because the lobby may be gone by then.
    CongratulationLayer* popup = CongratulationLayer::showInNode(getUILayer(), {propId}, 0, 0, 0, 0, 0, 0, 0, [this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        if (_grid && _currentSuit) _grid->setDatas(static_cast<int>(_currentSuit->getSuitPartsID().size()), "");
    });
    if (popup) {
        popup->setName(kRewardPopupName);
        popup->setOnlyShowSuitAnimaiton(true);
    }
    if (_currencyBar) _currencyBar->refreshCurrency();
    RXAnalysis::getInstance()->sendEvent("PK_Exchange", std::to_string(propId));
}
