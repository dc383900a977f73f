// The design popup's recipe aspect: the materials grid, the price, and making
// the part shown.
#include "Items/CurrencyStores.h"
#include "Items/ItemView.h"
#include "Items/MakeSuit.h"
#include "Items/PropManager.h"
#include "Items/SuitManager.h"
#include "Popups/PopDetailsWayLayer.h"
#include "Popups/PopupLayout.h"
#include "Popups/PropsPopupOneByOne.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "TessoFramework/Launch/ScreenMetrics.h"
#include "Wardrobe/DesignLayer.h"
#include "Wardrobe/DesignRules.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/storage/UserDefault.h"
#include "platform/ui/Button.h"

namespace {

constexpr const char* kOwner = "DesignLayer";
constexpr const char* kNoGold = "金币不足";
constexpr const char* kNoDiamonds = "钻石不足";
// Makes the grid's view taller than its host panel; the host itself keeps its size.
constexpr float kGridExtraHeight = 20;

void showTip(const char* text) {
    const engine::Size& screen = tessoFramework::SCREEN_SIZE;
    GXHelper::getInstance()->showTextTip(text, engine::Vec2(screen.width * 0.5f, screen.height * 0.5f), 24,
                                         engine::Vec2(0.5f, 0.5f), engine::TextHAlignment::RIGHT,
                                         engine::TextVAlignment::BOTTOM);
}

}  // namespace

// Resolves the part name to an item id, that id to a recipe and the recipe to its materials, then
// redraws price and grid. The old recipe and materials are dropped first, so a part without a
// recipe cannot show or use those of the part shown before.
void DesignLayer::showPartDesignInfo(const std::string& partName) {
    Suit* suit = SuitManager::getInstance()->getSuit(_suitId);
    _targetId = suit ? suit->getSuitPartId(partName) : 0;
    _recipe = nullptr;
    _materials.clear();
    if (suit) {
        const std::map<int, int> parts = suit->getSuitPartsMap();
        const auto entry = parts.find(_targetId);
        // The suit's map leads from the part's item id to its recipe id, and the recipe id is what
        // the suit manager is asked for.
        if (entry != parts.end()) _recipe = SuitManager::getInstance()->getMakeSuitPartData(entry->second);
        if (!_recipe) engine::log("%s: part %d of suit %d has no recipe", kOwner, _targetId, _suitId);
    }
    if (_recipe) _materials = _recipe->getMaterials();
    showPrice();
    initDesignGrid(static_cast<int>(_materials.size()));
}

// Hides the price nodes first and shows again just those the recipe needs, so nothing is left over
// from the previous part.
void DesignLayer::showPrice() {
    popuplayout::setShown(_rootNode, "gold", false);
    popuplayout::setShown(_rootNode, "diamond", false);
    popuplayout::setShown(_rootNode, "Text_nb_2", false);
    if (!_recipe) return;
    const int gold = _recipe->getMakeSuitPartGold();
    const int diamonds = _recipe->getMakeSuitPartDiamond();
    engine::Node* make = _rootNode->findByName("btn_make");
    if (!make) return;
    // The gold price is the button's, the diamond price its own label beside it.
    if (diamonds > 0) {
        popuplayout::setShown(_rootNode, "diamond", true);
        // The diamond price takes the main label when there is no gold price. With 0 gold and 50
        // diamonds "Text_nb" reads 50; with 300 gold and 50 diamonds "Text_nb" reads 300 and
        // "Text_nb_2" reads 50.
        popuplayout::setText(make, gold > 0 ? "Text_nb_2" : "Text_nb", std::to_string(diamonds), kOwner);
        if (gold > 0) popuplayout::setShown(_rootNode, "Text_nb_2", true);
    }
    if (gold > 0) {
        popuplayout::setShown(_rootNode, "gold", true);
        popuplayout::setText(make, "Text_nb", std::to_string(gold), kOwner);
    }
}

// Replaces the materials grid and sets the make button from what its cells find. _canMake starts
// true and is cleared by showItemInfo for a material in short supply, so the reset has to come
// before the cells are filled and the button has to be set after.
void DesignLayer::initDesignGrid(int materialCount) {
    _canMake = true;
    engine::Node* host = _rootNode->findByName("Panel_icon");
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kMaterialLayout, "");
    engine::Node* cellPanel = sample ? sample->findByName("Panel_2") : nullptr;
    // The old grid is removed and the pointer cleared before the checks below, so an early return
    // does not leave _grid pointing at a removed node.
    if (_grid) _grid->removeFromParent();
    _grid = nullptr;
    if (!host || !cellPanel) {
        engine::log("%s: no materials grid without \"Panel_icon\" in %s and \"Panel_2\" in %s", kOwner, kLayout,
                    kMaterialLayout);
        return;
    }
    engine::Size view = host->getContentSize();
    view.height += kGridExtraHeight;
    // The materials sit in a single row, one column each. A recipe without materials would ask for
    // zero columns, hence the minimum of 1.
    _grid = ItemView::create(view, cellPanel->getContentSize(), std::max(1, materialCount), kMaterialLayout, "");
    if (!_grid) return;
    host->addChild(_grid);
    const engine::Size& panel = host->getContentSize();
    _grid->setPosition(engine::Vec2(panel.width * 0.5f, panel.height * 0.5f));
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setShowAction(false);
    _grid->setHeightGap(-1);
    _grid->setScroll(false);
    _grid->setOnItemClick([this](ItemView* grid, long index) { onItemClick(grid, static_cast<int>(index)); });
    _grid->setShowItemInfo([this](engine::Node* cell, int index) { showItemInfo(cell, index); });
    _grid->setDatas(materialCount, "");
    // With no recipe there are no cells to clear the flag, so it is cleared here.
    if (!_recipe) _canMake = false;
    if (auto* make = dynamic_cast<engine::ui::Button*>(_rootNode->findByName("btn_make"))) make->setEnabled(_canMake);
}

// Fills one material cell; numbers start at 1, so cell 1 is _materials[0]. An unknown item counts
// as none owned. With 3 owned and 5 needed the cell reads "3/5", hides "ok_1" and clears _canMake,
// which disables the make button once the grid is done.
void DesignLayer::showItemInfo(engine::Node* cell, int index) {
    if (index < 1 || index > static_cast<int>(_materials.size())) return;
    const auto [itemId, needed] = _materials[static_cast<size_t>(index - 1)];
    const Prop* item = PropManager::getInstance()->getPropConfig(itemId);
    const int owned = item ? item->getCounts() : 0;
    if (item) {
        popuplayout::setText(cell, "txt_name", item->getName(), kOwner);
        popuplayout::setPicture(cell, "icon", item->getIconPath(), kOwner);
    } else {
        engine::log("%s: no material %d", kOwner, itemId);
    }
    popuplayout::setText(cell, "Text", engine::formatString("%d/%d", owned, needed), kOwner);
    popuplayout::setShown(cell, "ok_1", owned >= needed);
    if (owned < needed) _canMake = false;
    cell->setName(std::to_string(itemId));
}

void DesignLayer::onItemClick(ItemView*, int index) {
    if (index >= 1 && index <= static_cast<int>(_materials.size())) {
        const auto [itemId, needed] = _materials[static_cast<size_t>(index - 1)];
        engine::log("designLayer=====>hadPropNum:%d  needPropNum:%d  targetPropNum:%d",
                    designrules::ownedCount(itemId), needed, needed);
        showMaterialWays(itemId, needed);
    }
    RXAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3", false);
}

// The wanted amount is raised to at least 1, so a need of 0 still asks for one copy. The callback
// holds a reference, which lets refreshInfo run even if the popup has been removed by then.
void DesignLayer::showMaterialWays(int itemId, int needed) {
    engine::RefPtr<DesignLayer> keep(this);
    PopDetailsWayLayer::showInNode(itemId, std::max(1, needed), [keep] { keep->refreshInfo(); });
}

// Reads the counts and balances again instead of trusting _canMake, which reflects the last
// redraw. A part already owned or a short material is refused silently; gold is tested before
// diamonds, so when both are short just the gold tip appears.
bool DesignLayer::canMake() const {
    if (!_recipe) return false;
    if (designrules::ownedCount(_targetId) > 0) return false;
    for (const auto& [itemId, needed] : _materials)
        if (designrules::ownedCount(itemId) < needed) return false;
    if (Gold::getInstance()->getGold() < _recipe->getMakeSuitPartGold()) {
        showTip(kNoGold);
        return false;
    }
    if (Diamond::getInstance()->getDiamond() < _recipe->getMakeSuitPartDiamond()) {
        showTip(kNoDiamonds);
        return false;
    }
    return true;
}

// Pays for the part shown and hands it to the obtained popup. All refusals come before the first
// change, so a make that stops early has taken nothing.
void DesignLayer::makePart() {
    if (!canMake()) {
        engine::log("%s: part %d of suit %d is not made", kOwner, _targetId, _suitId);
        return;
    }
    Prop* target = PropManager::getInstance()->getPropConfig(_targetId);
    if (!target) return;
    engine::RefPtr<DesignLayer> keep(this);
    // Materials, prices and the part the obtained popup grants reach the file together.
    engine::UserDefault::Batch batch;
    for (const auto& [itemId, needed] : _materials) {
        Prop* material = PropManager::getInstance()->getPropConfig(itemId);
        // The amount to take comes from the shared rule rather than straight from needed, because
        // the last copy of a material is kept. A result of 0 changes nothing, so the update is
        // skipped.
        const int taken = material ? designrules::materialTaken(material->getCounts(), needed) : 0;
        if (taken > 0) material->updateCounts(-taken);
    }
    if (_recipe->getMakeSuitPartGold() > 0) Gold::getInstance()->updateGold(-_recipe->getMakeSuitPartGold());
    if (_recipe->getMakeSuitPartDiamond() > 0)
        Diamond::getInstance()->updateDiamond(-_recipe->getMakeSuitPartDiamond());
    // Called while the batch is still open, as the batch is a local that ends with this method.
    // The callback's refresh then swaps the make button for the finished mark, adds the strip's
    // badge and recounts the materials.
    PropsPopupOneByOne::show({target}, false, [keep] { keep->refreshInfo(); });
}
