// The currency bar's panels in their fixed order (lowest CurrencyType bit
// first): the node name each panel takes and the icon it shows.
#pragma once

#include <array>

#include "Items/CurrencyStores.h"

struct CurrencyPanel {
    CurrencyType kind;
    const char* panelName;
    const char* icon;
};

const std::array<CurrencyPanel, 5>& currencyPanels();
// The panel of that currency; never null for a CurrencyType value.
const CurrencyPanel& currencyPanelOf(CurrencyType kind);
