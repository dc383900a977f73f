/*
 * Fills a panel with reward cells, props first and currencies after them. create measures a sample
 * cell, makes a grid and gives it a callback that fills one cell from its index. The callback
 * hides both panels of the cell, then hands it to showProp or showCurrency, which turn on the
 * panel they need. The currency table ties each display key to its picture, name and panel.
 */
#include "Popups/RewardGrid.h"

#include <iterator>

#include "Items/ItemView.h"
#include "Popups/PopupLayout.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"

namespace {

constexpr const char* kOwner = "RewardGrid";

struct CurrencyCell {
    const char* key;
    const char* picture;
    const char* name;
    bool ticket;  // shown in "option_1"
};

// The keys have to match those of RewardAmounts::displayMap; a key without an entry here leaves
// its cell blank.
constexpr CurrencyCell kCurrencyCells[] = {
    {"diamond", "ui_public/icon/diamond.png", "钻石", false},
    {"gold", "ui_public/icon/gold.png", "金币", false},
    {"coin", "ui_public/icon/currency.png", "服饰币", false},
    {"food", "ui_public/icon/pet_food.png", "宠物粮食", false},
    {"power", "ui_public/icon/power.png", "体力", false},
    {"gold_card", "ui_public/icon/gold_card.png", "星光券", true},
    {"diamond_card", "ui_public/icon/currency_card.png", "浮光券", true},
};

// Returns a pointer into the constant table, so it stays valid; null for an unknown key.
const CurrencyCell* currencyCell(const std::string& key) {
    for (const CurrencyCell& cell : kCurrencyCells)
        if (key == cell.key) return &cell;
    return nullptr;
}

void showProp(engine::Node* cell, Prop* prop) {
    engine::Node* option = cell->findByName("option");
    if (!option) return;
    option->setVisible(true);
    popuplayout::setPicture(option, "lv1_2", engine::formatString("ui_public/store/lv/lv%d.png", prop->getRarity()),
                       kOwner);
    popuplayout::setPicture(option, "icon", prop->getIconPath(), kOwner);
    // The count is fixed at 1 because each prop has its own cell: the same prop twice in the list
    // gives two cells.
    popuplayout::setText(option, "txt_number", "1", kOwner);
    popuplayout::setText(option, "txt_name", prop->getName(), kOwner);
}

void showCurrency(engine::Node* cell, const std::string& key, int amount) {
    const CurrencyCell* kind = currencyCell(key);
    engine::Node* option = cell->findByName("option");
    engine::Node* ticket = cell->findByName("option_1");
    if (!kind || !option || !ticket) return;
    // The badge shows a prop's rarity, and a currency has none.
    if (engine::Node* badge = option->findByName("lv1_2")) badge->setVisible(false);
    engine::Node* shown = kind->ticket ? ticket : option;
    shown->setVisible(true);
    popuplayout::setPicture(shown, kind->ticket ? "card" : "icon", kind->picture, kOwner);
    popuplayout::setText(shown, "txt_name", kind->name, kOwner);
    const std::string number = engine::formatString("%d", amount);
    // The number goes into both panels, though only the one made visible above shows it.
    popuplayout::setText(option, "txt_number", number, kOwner);
    popuplayout::setText(ticket, "txt_number", number, kOwner);
}

}  // namespace

namespace RewardGrid {

ItemView* create(engine::Node* panel, const engine::RefVector<Prop>& props, const std::map<std::string, int>& amounts,
                 int rowGap) {
    // Loaded just to read the size of the cell's "option" node; the sample is never added to the
    // panel.
    engine::Node* sample = GXHelper::getInstance()->loadCSB(kCellLayout, "");
    engine::Node* option = sample ? sample->findByName(kCellSizeNode) : nullptr;
    if (!panel || !option) {
        engine::log("RewardGrid: no grid without a panel and the cell \"%s\" of %s", kCellSizeNode, kCellLayout);
        return nullptr;
    }
    const int cells = static_cast<int>(props.size() + amounts.size());
    const engine::Size view = panel->getContentSize();
    // One row of every cell; an empty grid still gets a column to lay out nothing in.
    ItemView* grid = ItemView::create(view, option->getContentSize(), cells > 0 ? cells : 1, kCellLayout, "");
    if (!grid) return nullptr;
    panel->addChild(grid);
    grid->setContainerSizeOffset(engine::Size(0, 0));
    grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    grid->setShowAction(false);
    grid->setHeightGap(rowGap);
    grid->setScroll(false);
    // Captures copies of both lists, since the grid may call this after create has returned and
    // the caller's arguments are gone.
    grid->setShowItemInfo([props, amounts](engine::Node* cell, int index) {
        // Both panels go dark first, so a cell filled before for another index keeps nothing of
        // it, and an index out of range shows neither panel.
        if (engine::Node* option = cell->findByName("option")) option->setVisible(false);
        if (engine::Node* ticket = cell->findByName("option_1")) ticket->setVisible(false);
        const int propCount = static_cast<int>(props.size());
        if (index >= 1 && index <= propCount) {
            showProp(cell, props.at(static_cast<size_t>(index - 1)));
            return;
        }
        // Indexes start at 1 and props come first. With 2 props and the amounts coin and gold,
        // indexes 1 and 2 are the props, 3 gives entry 0 (coin) and 4 gives entry 1 (gold).
        const int entry = index - propCount - 1;
        if (entry < 0 || entry >= static_cast<int>(amounts.size())) return;
        auto it = std::next(amounts.begin(), entry);
        showCurrency(cell, it->first, it->second);
    });
    grid->setDatas(cells, "");
    return grid;
}

}  // namespace RewardGrid
