// ResolveCenter: the chosen copies as the cells show them, their yield, and
// choosing or clearing every cell of the tab.
#include "Items/ItemView.h"
#include "Items/Prop.h"
#include "Wardrobe/ResolveCenter.h"
#include "Wardrobe/ResolveCount.h"
#include "platform/core/Log.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {
// Accepts a null cell, so the result of cellAt can be passed straight in.
engine::ui::Text* selectText(engine::Node* cell) {
    return cell ? GXHelper::getInstance()->findViewByName<engine::ui::Text>(cell, "txt_select", nullptr) : nullptr;
}
}  // namespace

// Reads the choice from the cells: the mark says whether a cell counts, the label how many copies,
// the cell's name which item.
std::map<int, int> ResolveCenter::getSelectInfo(ItemView* grid) const {
    std::map<int, int> chosen;
    if (!grid) return chosen;
    // Stops at the first index without a cell, so cells have to be numbered without gaps from 1.
    for (int i = 1; engine::Node* cell = cellAt(i); ++i) {
        if (!grid->isChoose(i)) continue;
        engine::ui::Text* label = selectText(cell);
        int copies = 0, max = 0, id = 0;
        if (!label || !resolvecount::parse(label->getString(), copies, max) ||
            !resolvecount::number(cell->getName(), id)) {
            engine::log("ResolveCenter: cell %d (\"%s\") shows no choice to read", i, cell->getName().c_str());
            continue;
        }
        // Should two cells carry the same id, the first one read is kept.
        chosen.emplace(id, copies);
    }
    return chosen;
}

// Multiplies each item's yield by its copies: 2 copies at 3 diamonds and 1 at 5 make 11.
std::pair<int, int> ResolveCenter::caculateDiamondAndGoldNum() const {
    int diamonds = 0, gold = 0;
    for (const auto& [id, copies] : getSelectInfo(_grid)) {
        // An item the clothes table no longer knows yields nothing.
        const Prop* prop = PropManager::getInstance()->getPropConfig(id);
        if (!prop) continue;
        diamonds += prop->getResolveDiamond() * copies;
        gold += prop->getResolveGold() * copies;
    }
    return {diamonds, gold};
}

// Recomputes everything from the cells on each call, so it has to run after the cell texts are
// written.
void ResolveCenter::showResolveRewardInfo() {
    if (!_rootNode) return;
    int copies = 0;
    for (const auto& entry : getSelectInfo(_grid)) copies += entry.second;
    const auto [diamonds, gold] = caculateDiamondAndGoldNum();
    GXHelper* helper = GXHelper::getInstance();
    if (auto* total = helper->findViewByName<engine::ui::Text>(_rootNode, "Text_7", nullptr))
        total->setString(std::to_string(copies));
    // Without copies there is nothing to decompose, even if cells are marked.
    if (auto* button = helper->findViewByName<engine::ui::Button>(_rootNode, "btn_decompose", nullptr))
        button->setEnabled(copies != 0);
    const struct {
        const char* icon;
        const char* text;
        int amount;
    } yields[] = {{"icon1", "Text_icon1", diamonds}, {"icon2", "Text_icon2", gold}};
    // A currency with a zero amount loses both its icon and its number.
    for (const auto& yield : yields) {
        if (engine::Node* icon = _rootNode->findByName(yield.icon)) icon->setVisible(yield.amount != 0);
        if (auto* text = helper->findViewByName<engine::ui::Text>(_rootNode, yield.text, nullptr)) {
            text->setVisible(yield.amount != 0);
            text->setString(std::to_string(yield.amount));
        }
    }
}

void ResolveCenter::selectCurItemGridAllItem() {
    if (!_grid) return;
    for (int i = 1; i <= static_cast<int>(_list.size()); ++i) {
        if (!cellAt(i)) continue;
        // setChooseVarious flips the mark, so calling it on a cell already chosen would unchoose
        // it.
        if (!_grid->isChoose(i)) _grid->setChooseVarious(i);
        showCellButtons(i, true);
        // All spare copies at once: an item owned five times shows "4/4".
        if (engine::ui::Text* label = selectText(cellAt(i))) label->setString(resolvecount::format(maxOf(i), maxOf(i)));
    }
    // Once after the loop, since each refresh walks all the cells again.
    showResolveRewardInfo();
}

void ResolveCenter::cancelSelectItemGridAllItem() {
    if (!_grid) return;
    for (int i = 1; i <= static_cast<int>(_list.size()); ++i) {
        if (!cellAt(i)) continue;
        // The reverse guard: only marked cells are flipped.
        if (_grid->isChoose(i)) _grid->setChooseVarious(i);
        showCellButtons(i, false);
        if (engine::ui::Text* label = selectText(cellAt(i))) label->setString(resolvecount::format(0, maxOf(i)));
    }
    showResolveRewardInfo();
}
