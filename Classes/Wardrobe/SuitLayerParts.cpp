// The showcase's parts list: one cell a part of the suit on show, opened with
// the clip "in" and closed with "out" (by "back", paging, or a touch ending
// anywhere on the touch mask), the rest of the interface hidden meanwhile.
#include "Wardrobe/SuitLayer.h"

#include "Items/ItemView.h"
#include "Popups/PopDetailsWayLayer.h"
#include "TessoFramework/Audio/RXAudioUtil.h"
#include "Wardrobe/ClothesMapCell.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/TouchEvents.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/scene/Layer.h"

// Safe to call again: once _touchMask is set, or when the layout has no "bg", the call changes
// nothing, so "bg" gets one mask at most.
void SuitLayer::registerTouchEvent() {
    engine::Node* bg = _rootNode->findByName("bg");
    if (_touchMask || !bg) return;
    engine::Layer* mask = GXHelper::getInstance()->createTouchMask(
        kMaskName, [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); },
        [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); });
    bg->addChild(mask);
    _touchMask = mask;
}

bool SuitLayer::onTouchBegan(engine::Touch*, engine::Event*) { return true; }
void SuitLayer::onTouchMoved(engine::Touch*, engine::Event*) {}
// _gridShown turns true at the last frame of "in", so a touch that ends while the list is still
// opening does not close it.
void SuitLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (_gridShown) hideSuitGrid();
}

void SuitLayer::initSuitGrid() {
    engine::Node* content = _rootNode->findByName("suit_content");
    // A width of zero or less counts as no cell to lay out. _grid is then not created, and
    // showSuitGrid tests it before use.
    const engine::Size cell = clothesmapcell::cellSize("SuitLayer");
    if (!content || cell.width <= 0) {
        engine::log("SuitLayer: no parts list without \"suit_content\" in %s", kLayout);
        return;
    }
    const engine::Size view = content->getContentSize();
    _grid = ItemView::create(view, cell, 1, kCellLayout, "");
    if (!_grid) return;
    content->addChild(_grid);
    _grid->setContainerSizeOffset(engine::Size(0, 0));
    _grid->setPosition(engine::Vec2(view.width * 0.5f, view.height * 0.5f));
    // Both callbacks receive cell numbers that start at 1, so the handlers subtract 1 to index
    // _parts.
    _grid->setOnItemClick([this](ItemView* grid, long index) { onItemClick(grid, static_cast<int>(index)); });
    _grid->setShowItemInfo([this](engine::Node* node, int index) { showItemInfo(node, index); });
}

void SuitLayer::showSuitGrid(int suitId) {
    if (_gridShown) return;
    engine::RefVector<Prop> parts;
    SuitManager::getInstance()->getSuitParts(parts, suitId);
    if (_grid) _grid->setDatas(static_cast<int>(parts.size()), std::to_string(suitId));
    // The "in" clip takes over the timeline from the looping "get". Were the flag left set,
    // changeCollectProgress on an incomplete suit would rewind the timeline to its start frame.
    _inviting = false;
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        // Marks the list as shown when the clip ends rather than when it starts; until then
        // hideSuitGrid returns at once. The callback unhooks itself so that later clips do not run
        // it.
        timeline->setLastFrameCallFunc([this, timeline] {
            timeline->clearLastFrameCallFunc();
            _gridShown = true;
        });
        timeline->play("in", false);
    } else {
        // With no timeline there is no last frame to wait for, so the list counts as open at once
        // and can be closed.
        _gridShown = true;
    }
    setInterfaceVisibel(false);
}

// The flag drops before the clip starts, so a second call during "out" returns early and does not
// restart it.
void SuitLayer::hideSuitGrid() {
    if (!_gridShown) return;
    _gridShown = false;
    _inviting = false;
    if (_timeline) {
        engine::ActionTimeline* timeline = _timeline.get();
        timeline->setLastFrameCallFunc([timeline] { timeline->clearLastFrameCallFunc(); });
        timeline->play("out", false);
    }
    setInterfaceVisibel(true);
}

void SuitLayer::setInterfaceVisibel(bool visible) {
    for (const char* name : {"Panel_gather", "suit_details", "Reverse_key"})
        if (engine::Node* node = _rootNode->findByName(name)) node->setVisible(visible);
    // Runs after the loop, which may just have shown "Reverse_key" again: with fewer than two
    // suits there is nothing to page to, so it stays hidden whatever was asked.
    if (_suits.size() < 2)
        if (engine::Node* arrows = _rootNode->findByName("Reverse_key")) arrows->setVisible(false);
}

// Valid numbers run from 1 to _parts.size(): with 5 parts, cell 5 shows _parts[4], while 0 and 6
// leave the cell untouched.
void SuitLayer::showItemInfo(engine::Node* cell, int index) {
    if (!cell || index < 1 || index > static_cast<int>(_parts.size())) return;
    cell->setScale(kCellScale);
    const Prop* part = _parts.at(static_cast<size_t>(index - 1));
    clothesmapcell::fill(cell, *part, false, part->getCounts() != 0);
}

void SuitLayer::onItemClick(ItemView*, int index) {
    if (index < 1 || index > static_cast<int>(_parts.size())) return;
    showPropDetail(_parts.at(static_cast<size_t>(index - 1)));
    RXAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3", false);
}

// The callback holds a reference to the layer, so the layer outlives the details popup even if it
// has left the scene. _currentSuitId is read when the callback runs, so the bar is worked out for
// the suit current then.
void SuitLayer::showPropDetail(Prop* item) {
    engine::RefPtr<SuitLayer> self(this);
    PopDetailsWayLayer::showInNode(item->getId(), 0, [self] {
        // The showcase may have closed while the details showed.
        if (self->getParent()) self->changeCollectProgress(self->_currentSuitId);
    });
}
