// ItemView: chosen cells, shown by the marker element of each cell. Only the
// cells kept under the current key take part; a cell without a marker is
// skipped.
#include "Items/ItemView.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/graphics/Sprite.h"

void ItemView::setChoose(int index) {
    auto entry = _cellsByKey.find(_currentKey);
    if (entry == _cellsByKey.end()) return;
    GXHelper* helper = GXHelper::getInstance();
    int i = 0;
    for (engine::Node* cell : entry->second) {
        ++i;
        engine::Node* marker = helper->findViewByName<engine::Node>(cell, _markerName, nullptr);
        if (!marker) continue;
        // Choosing the chosen cell again un-chooses it.
        marker->setVisible(i == index ? !marker->isVisible() : false);
    }
    _chosenByKey[_currentKey] = index;
}

void ItemView::setChooseVarious(int index) {
    engine::Node* cell = keptCell(index);
    if (!cell) return;
    engine::Node* marker = GXHelper::getInstance()->findViewByName<engine::Node>(cell, _markerName, nullptr);
    if (marker) marker->setVisible(!isChoose(index));
}

bool ItemView::isChoose(int index) {
    engine::Node* cell = keptCell(index);
    if (!cell) return false;
    engine::Sprite* marker = GXHelper::getInstance()->findViewByName<engine::Sprite>(cell, _markerName, nullptr);
    return marker && marker->isVisible();
}

void ItemView::setDefaultChoose() {
    auto entry = _cellsByKey.find(_currentKey);
    if (entry == _cellsByKey.end()) return;
    GXHelper* helper = GXHelper::getInstance();
    bool first = true;
    for (engine::Node* cell : entry->second) {
        if (auto* marker = helper->findViewByName<engine::Sprite>(cell, _markerName, nullptr))
            marker->setVisible(first);
        first = false;
    }
}
