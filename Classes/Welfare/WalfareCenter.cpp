#include "Welfare/WalfareCenter.h"

WalfareCenter* WalfareCenter::showInNode(engine::Node* parent, int tab, const Callback& onClose) {
    auto* centre = open<WalfareCenter>(parent, kZOrder, "WalfareCenter", onClose);
    if (centre) centre->_tab = tab;
    return centre;
}
