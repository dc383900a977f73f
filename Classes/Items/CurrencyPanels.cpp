/*
 * Keeps one constant table linking each currency bit to its panel node and icon, and searches it
 * by kind.
 */
#include "Items/CurrencyPanels.h"

const std::array<CurrencyPanel, 5>& currencyPanels() {
    static const std::array<CurrencyPanel, 5> panels = {{
        {kCurrencyFood, "btn_food", "ui_public/icon/pet_food.png"},
        {kCurrencyCoin, "btn_coin", "ui_public/icon/currency.png"},
        {kCurrencyGold, "btn_gold", "ui_public/icon/gold.png"},
        {kCurrencyDiamond, "btn_diamond", "ui_public/icon/diamond.png"},
        {kCurrencyEnergy, "btn_energy", "ui_public/icon/power.png"},
    }};
    return panels;
}

const CurrencyPanel& currencyPanelOf(CurrencyType kind) {
    for (const CurrencyPanel& panel : currencyPanels())
        if (panel.kind == kind) return panel;
    // Reached when no row matches, for example for 3, an OR of two bits; food stands in.
    return currencyPanels().front();
}
