/*
 * Turns the chosen map and tab into grid data and answers the grids' callbacks from it. Apart from
 * going back, the button and check box handlers change the map, the mode or a remembered tab and
 * then call showItemGrid, which shows the right panels and refills the right grid. For the clothes
 * map, getMatchClothProp rebuilds the item list first, because the cell and tap callbacks later
 * look items up in it by position, counted from 1; suit cells ask SuitManager afresh instead. A
 * grid pointer stays null until its grid is made, so its uses test it.
 */
#include "Wardrobe/IllustrationLayer.h"

#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Items/SuitManager.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Layer/UIButtonLayer.h"
#include "Wardrobe/ClothesMapCell.h"
#include "Wardrobe/SuitLayer.h"
#include "platform/core/Director.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LoadingBar.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kClickSound = "sounds/ui/bt_common.mp3";
constexpr const char* kFolderSound = "sounds/ui/bt_folder.mp3";
constexpr const char* kOpenSound = "sounds/ui/dang.mp3";
// Marks tabs that stand for no single kind. kindsOfTab answers "all" and "all_ornament" before its
// lookup, so of these rows only "ornament" is found there, giving an empty list.
constexpr SORT kNoKind = static_cast<SORT>(0);

const std::map<std::string, SORT>& tabTable() {
    static const std::map<std::string, SORT> table = {
        {"all", kNoKind},           {"all_ornament", kNoKind},     {"ornament", kNoKind},
        {"hair", SORT_HAIR},        {"dress", SORT_DRESS},         {"coat", SORT_COAT},
        {"top", SORT_TOP},          {"bottoms", SORT_BOTTOMS},     {"socks", SORT_SOCKS},
        {"shoes", SORT_SHOES},      {"headwear", SORT_HEADWEAR},   {"earrings", SORT_EARRINGS},
        {"necklace", SORT_NECKLACE}, {"bracelet", SORT_BRACELET},  {"bag", SORT_BAG},
        {"makeup", SORT_MAKEUP},
    };
    return table;
}

void playEffect(const char* path) { RXAudioUtil::getInstance()->playEffect(path, false); }

void setText(engine::Node* root, const char* name, const std::string& text) {
    popuplayout::setText(root, name, text, "IllustrationLayer");
}
}  // namespace

IllustrationLayer* IllustrationLayer::show(engine::Node* parent, Illustration map, const Callback& onClose) {
    IllustrationLayer* book = create(map, onClose);
    if (book && parent && !book->getParent()) parent->addChild(book, kZOrder);
    return book;
}

IllustrationLayer* IllustrationLayer::create(Illustration map, const Callback& onClose) {
    auto* book = new IllustrationLayer();
    if (!book->init(map, onClose)) {
        delete book;
        return nullptr;
    }
    book->autorelease();
    return book;
}

IllustrationLayer::IllustrationLayer() : _tabs(tabTable()) {}
IllustrationLayer::~IllustrationLayer() = default;

// For example, "hair" gives one kind from the table, while "ornament" gives none because it
// switches rows and lists nothing itself. A new kind must be added to one of these fixed lists as
// well as to the table, or the "all" tabs leave it out.
std::vector<SORT> IllustrationLayer::kindsOfTab(const std::string& tab) {
    if (tab == "all")
        return {SORT_HAIR, SORT_DRESS, SORT_COAT, SORT_TOP, SORT_BOTTOMS, SORT_SOCKS, SORT_SHOES, SORT_BAG};
    if (tab == "all_ornament") return {SORT_HEADWEAR, SORT_EARRINGS, SORT_NECKLACE, SORT_BRACELET, SORT_MAKEUP};
    auto row = tabTable().find(tab);
    if (row == tabTable().end() || row->second == kNoKind) return {};
    return {row->second};
}

bool IllustrationLayer::init(Illustration map, const Callback& onClose) {
    if (!initWithCSBFile(kLayout) || !_rootNode) {
        engine::log("IllustrationLayer: no collection book without %s", kLayout);
        return false;
    }
    _onClose = onClose;
    _map = map;
    for (const char* name : {"ScrollView", "ScrollView_1"})
        if (auto* row = dynamic_cast<engine::ui::ScrollView*>(_rootNode->findByName(name))) row->setScrollBarEnabled(false);
    showMapMarks("btn_suit_map", false);
    showMapMarks("btn_clothes_map", false);
    if (_map == ILLUSTRATION_SUIT) {
        initGridSuitAdapter();
        showMapMarks("btn_suit_map", true);
    } else {
        initGridClothAdapter();
        showMapMarks("btn_clothes_map", true);
    }
    showItemGrid();
    _buttons = UIButtonLayer::create(kButtonsLayout, false);
    if (_buttons) {
        _buttons->setDelegate([this](engine::Ref* sender, TouchEventType type) { onButtonClick(sender, type); });
        addToUILayer(_buttons, 100, kButtonsTag);
    }
    return true;
}

void IllustrationLayer::onEnter() { StudioLayer::onEnter(); }
void IllustrationLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    playEffect(kOpenSound);
    RXAudioUtil::getInstance()->playBackGroundMusic(kMusic);
}
void IllustrationLayer::onExit() { StudioLayer::onExit(); }
bool IllustrationLayer::onBackKeyDown() { return false; }

void IllustrationLayer::close() {
    // Keeps the book alive to the end of this call, as the callback or removeFromParent may drop
    // the last other reference. The callback runs first, before the book is taken off its parent
    // here.
    engine::RefPtr<IllustrationLayer> self(this);
    if (_onClose) _onClose();
    removeFromParent();
}

void IllustrationLayer::showMapMarks(const char* buttonName, bool shown) {
    engine::Node* button = _rootNode->findByName(buttonName);
    if (!button) return;
    popuplayout::setShown(button, "pic", shown);
    popuplayout::setShown(button, "Text_1", shown);
}

// Builds one grid at the size of the named panel, which then owns it. A cell width of 0 or less
// means the cell could not be measured, so the result is null.
ItemView* IllustrationLayer::makeGrid(const char* panelName, const engine::Size& cellSize, int columns,
                                      const char* cellLayout) {
    engine::Node* panel = _rootNode->findByName(panelName);
    if (!panel || cellSize.width <= 0) {
        engine::log("IllustrationLayer: no grid without \"%s\" in %s and the cells of %s", panelName, kLayout, cellLayout);
        return nullptr;
    }
    const engine::Size view = panel->getContentSize();
    ItemView* grid = ItemView::create(view, cellSize, columns, cellLayout, "");
    if (!grid) return nullptr;
    panel->addChild(grid);
    grid->setContainerSizeOffset(engine::Size(0, 0));
    grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // The callbacks capture this without a reference, as the grid is a descendant of the book; a
    // counted reference would form a cycle and keep the book from being freed.
    grid->setOnItemClick([this](ItemView* g, long index) { itemClick(g, static_cast<int>(index)); });
    grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    return grid;
}

// Hides the other grid even when the wanted one is still null, so a caller that gets false only
// has to make its grid. Touch is switched along with visibility so the hidden grid takes no taps
// meant for the other.
bool IllustrationLayer::swapGrids(ItemView* shown, ItemView* hidden) {
    for (ItemView* grid : {hidden, shown}) {
        if (!grid) continue;
        grid->setVisible(grid == shown);
        grid->setTouchEnabled(grid == shown);
    }
    return shown != nullptr;
}

void IllustrationLayer::initGridSuitAdapter() {
    if (swapGrids(_suitGrid, _clothesGrid)) return;
    // The cell layout is loaded here just to measure its panel. If it is missing, the width is 0,
    // makeGrid returns null, and the next call tries again since _suitGrid is still null.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kSuitCellLayout, "");
    engine::Node* panel = sample ? sample->findByName("Panel_suit_icon") : nullptr;
    _suitGrid = makeGrid("Panel_suit", panel ? panel->getContentSize() : engine::Size(0, 0), kSuitColumns,
                         kSuitCellLayout);
}

void IllustrationLayer::initGridClothAdapter() {
    if (swapGrids(_clothesGrid, _suitGrid)) return;
    _clothesGrid = makeGrid("Panel_cloth", clothesmapcell::cellSize("IllustrationLayer"), kClothesColumns,
                            clothesmapcell::kLayout);
}

// On the clothes map one of the two tab rows shows, chosen by _ornamentMode; on the suit map
// neither does, but the mode and both tabs are kept for the return.
void IllustrationLayer::showItemGrid() {
    const bool clothes = _map == ILLUSTRATION_CLOTHES;
    popuplayout::setShown(_rootNode, "Panel_1", clothes);
    popuplayout::setShown(_rootNode, "ScrollView", clothes && !_ornamentMode);
    popuplayout::setShown(_rootNode, "ScrollView_1", clothes && _ornamentMode);
    if (!clothes) {
        initGridSuitAdapter();
        if (_suitGrid) _suitGrid->setDatas(SuitManager::getInstance()->getSuitKindNum(), "");
        return;
    }
    initGridClothAdapter();
    getMatchClothProp();
}

// Two passes over the same result put owned items first while keeping the found order within both
// groups. With counts 0, 2, 0, 1 for A, B, C, D the list becomes B, D, A, C, and the text ends in
// (2/4).
void IllustrationLayer::getMatchClothProp() {
    PropList found;
    PropManager::getInstance()->getPropsByRarity(found, kindsOfTab(currentTab()));
    // An empty tab leaves the map showing what it showed.
    if (found.empty()) return;
    // Cleared only after the empty check, so a tab without matches keeps list, grid and share in
    // step with one another.
    _items.clear();
    for (Prop* item : found)
        if (item->getCounts() > 0) _items.pushBack(item);
    const int owned = static_cast<int>(_items.size());
    for (Prop* item : found)
        if (item->getCounts() <= 0) _items.pushBack(item);
    const int total = static_cast<int>(_items.size());
    // The list must be complete before this call, since filling cells reads _items through
    // showItemInfo.
    if (_clothesGrid) _clothesGrid->setDatas(total, currentTab());
    const float percent = clothesmapcell::collectedPercent(owned, total);
    if (engine::Node* panel = _rootNode->findByName("Panel_1"))
        setText(panel, "text_precent", engine::formatString("%.1f%s(%d/%d)", percent, "%", owned, total));
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(_rootNode->findByName("LoadingBar"))) bar->setPercent(percent);
}

void IllustrationLayer::showItemInfo(engine::Node* cell, int index) {
    if (!cell) return;
    if (_map == ILLUSTRATION_SUIT) {
        showSuitCell(cell, index);
        return;
    }
    if (index < 1 || index > static_cast<int>(_items.size())) return;
    const Prop* item = _items.at(static_cast<size_t>(index - 1));
    clothesmapcell::fill(cell, *item, item->getCounts() == 0, false);
}

void IllustrationLayer::showSuitCell(engine::Node* cell, int kind) {
    SuitList suits;
    SuitManager::getInstance()->getSuits(suits, kind);
    int collected = 0;
    for (Suit* suit : suits)
        if (SuitManager::getInstance()->isFinishClollect(suit)) ++collected;
    const int total = static_cast<int>(suits.size());
    setText(cell, "Text_1", engine::formatString("%d/%d", collected, total));
    popuplayout::setShown(cell, "Text_2", collected == total);
    popuplayout::setShown(cell, "Text_4", collected != total);
    // The picture and the name come from the first suit, so an empty kind hides them and returns
    // before at(0).
    const bool any = !suits.empty();
    for (const char* name : {"woman", "suit_name", "collect_degrees"}) popuplayout::setShown(cell, name, any);
    if (!any) return;
    if (auto* woman = dynamic_cast<engine::ui::ImageView*>(cell->findByName("woman")))
        woman->loadTexture(suits.at(0)->getSuitKindRes());
    setText(cell, "suit_name", suits.at(0)->getKindName());
}

void IllustrationLayer::itemClick(ItemView*, int index) {
    if (_map == ILLUSTRATION_SUIT) {
        SuitList suits;
        SuitManager::getInstance()->getSuits(suits, index);
        if (!suits.empty()) SuitLayer::show(engine::Director::getInstance()->getRunningScene(), suits, {});
    } else if (index >= 1 && index <= static_cast<int>(_items.size())) {
        // The details popup may still be open when the book has closed, so its callback holds a
        // reference. getParent then tells whether the book is still attached before the grid is
        // filled again.
        engine::RefPtr<IllustrationLayer> self(this);
        PopDetailsWayLayer::showInNode(_items.at(static_cast<size_t>(index - 1))->getId(), 0, [self] {
            // New owned counts show in place; the order and the share wait for the next tab.
            if (self->_clothesGrid && self->getParent())
                self->_clothesGrid->setDatas(static_cast<int>(self->_items.size()), self->currentTab());
        });
    }
    playEffect(kFolderSound);
}

void IllustrationLayer::onButtonClick(engine::Ref* sender, TouchEventType type) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (type != TouchEventType::ENDED || !node) return;
    const std::string name = node->getName();
    // Back returns early because close may free the book, and the click sound at the end would
    // otherwise play twice.
    if (name == "btn_back") {
        playEffect(kClickSound);
        close();
        return;
    }
    if (name == "btn_suit_map") {
        showMapMarks("btn_suit_map", true);
        showMapMarks("btn_clothes_map", false);
        _map = ILLUSTRATION_SUIT;
        showItemGrid();
    } else if (name == "btn_clothes_map") {
        _map = ILLUSTRATION_CLOTHES;
        showMapMarks("btn_clothes_map", true);
        showMapMarks("btn_suit_map", false);
        showItemGrid();
    }
    playEffect(kClickSound);
}

// Three names have their own meaning, and any other box is taken as a tab of the current row. With
// "dress" chosen, tapping "ornament" and then "earrings" stores "earrings" in _ornamentTab, and
// "back" selects "dress" again.
void IllustrationLayer::onCheckBoxClick(engine::Ref* sender, CheckBoxEventType) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(sender);
    if (!box) return;
    const std::string name = box->getName();
    const auto select = [this](const std::string& tab) {
        if (auto* named = dynamic_cast<engine::ui::CheckBox*>(_rootNode->findByName(tab))) named->setSelected(true);
    };
    if (name == "suit_map") {
        _map = box->isSelected() ? ILLUSTRATION_CLOTHES : ILLUSTRATION_SUIT;
    } else if (name == "back") {
        _ornamentMode = false;
        select(_mainTab);
    } else if (name == "ornament") {
        _ornamentMode = true;
        select(_ornamentTab);
    } else {
        (_ornamentMode ? _ornamentTab : _mainTab) = name;
        // Boxes of both rows are cleared, not just those of this row, which is why "back" and
        // "ornament" select the remembered tab anew. The tapped box is set last, so tapping the
        // chosen tab again leaves it selected.
        for (const auto& tab : _tabs)
            if (auto* other = dynamic_cast<engine::ui::CheckBox*>(_rootNode->findByName(tab.first)))
                other->setSelected(false);
        box->setSelected(true);
    }
    showItemGrid();
    playEffect(kClickSound);
}
