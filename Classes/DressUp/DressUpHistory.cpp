// DressUpLayer: the outfit history behind undo, redo and take-all-off, and the
// grid's selection of what is worn. The history lists the items tried on in
// order; the cursor is the last one applied (-1 for none). Undo rebuilds the
// outfit by replaying the history up to the cursor from the default look, so
// a replayed tap on a worn item takes it off again, as the tap did.
#include "DressUp/DressUpLayer.h"
#include "DressUp/Protagonist.h"
#include "Items/ItemView.h"
#include "platform/ui/Button.h"

void DressUpLayer::modifyDressOrder(int propId) {
    // A try-on after an undo drops the undone tail.
    if (_historyCursor + 1 != static_cast<int>(_dressHistory.size()))
        _dressHistory.resize(static_cast<size_t>(_historyCursor + 1));
    _dressHistory.push_back(propId);
    _historyCursor = static_cast<int>(_dressHistory.size()) - 1;
}

void DressUpLayer::revokeDress() {
    _historyCursor -= 1;
    if (_model) _model->resetDress();
    if (_historyCursor < 0) {
        _historyCursor = -1;
        if (_itemGrid) _itemGrid->setChoose(0);
        changeStarScore();
        return;
    }
    for (int i = 0; i <= _historyCursor; ++i) modelDressUp(_dressHistory[static_cast<size_t>(i)]);
    changeSelectLight();
    changeStarScore();
}

void DressUpLayer::resumeDress() {
    _historyCursor += 1;
    const int length = static_cast<int>(_dressHistory.size());
    if (_historyCursor >= length) {
        _historyCursor = length - 1;
        changeStarScore();
        return;
    }
    if (Prop* prop = PropManager::getInstance()->getPropConfig(_dressHistory[static_cast<size_t>(_historyCursor)]))
        modelDressUp(prop->getId());
    changeSelectLight();
    changeStarScore();
}

void DressUpLayer::removeDress() {
    _dressHistory.clear();
    _historyCursor = -1;
    if (_model) _model->resetDress();
    if (_itemGrid) {
        _itemGrid->setChoose(0);
        _itemGrid->clearChooseIndex();
    }
    changeStarScore();
}

void DressUpLayer::changeSelectLight() {
    if (!_itemGrid) return;
    const ClothingRecord& worn = RoleClothingManager::getInstance()->getClothingData();
    for (const auto& entry : worn) {
        for (size_t i = 0; i < _propList.size(); ++i)
            if (_propList.at(i)->getId() == entry.second) selectCell(static_cast<int>(i) + 1);
    }
    if (!_currentTabButton) return;
    if (worn.find(static_cast<SORT>(_currentTabButton->getTag())) == worn.end()) _itemGrid->setChoose(0);
}

void DressUpLayer::selectCell(int cell) {
    // The grid's choice toggles; selecting the chosen cell must not clear it.
    if (_itemGrid->isChoose(cell)) _itemGrid->modifyChooseIndex(_itemGrid->getCurrentKey(), cell);
    else _itemGrid->setChoose(cell);
}
