// The scrolling grid of item cells that every list of props shows: clothes in
// the stores and the wardrobe, props in popups, rewards, cards of a draw pool.
//
// The owner gives the view size, the cell size, the number of columns and the
// cell layout file, sets its callbacks, then calls setDatas(count, key). The
// view lays the cells out in rows from the top inside a vertical scroll view,
// lets the owner fill each one, and reports taps and long presses by the
// cell's 1-based index. Cells laid out under a key stay kept with it, so
// showing the key again with the same count reuses them (a tab switch costs no
// loading). Two more layouts exist: a size per cell (one column), and groups
// under title rows. Chosen cells show a marker element found by name.
//
// Cell i of the plain and per-cell-size layouts is the child with tag
// 1000 + i of the scroll view's inner container; the owner finds it through
// the view's first child, the scroll view, which answers from its container.
// Plain cells are sized to their root's first child, per-cell-size cells to
// the visible size (as a screen's layout is).
//
// The class is split by aspect: ItemView.cpp (creation and setters),
// ItemViewLayouts.cpp (the three layouts), ItemViewTouch.cpp (cell taps and
// long presses), ItemViewChoice.cpp (markers).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Items/ItemCellFactory.h"
#include "platform/core/RefVector.h"
#include "platform/core/Types.h"
#include "platform/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
namespace ui { class ScrollView; }
}  // namespace engine

class ItemView : public engine::Layer {
public:
    using ClickCallback = std::function<void(ItemView*, long)>;
    using ReleaseCallback = std::function<void()>;
    using FillCallback = std::function<void(engine::Node*, int)>;
    using OneByOneCallback = std::function<void(engine::ui::ScrollView*, const std::vector<engine::Node*>&)>;

    static constexpr int kCellTagBase = 1000;
    static constexpr float kLongPressDelay = 0.5f;
    static constexpr float kClickLockTime = 0.5f;
    // A move step above this many points (in x or y) makes the touch a drag.
    static constexpr float kMoveSlop = 5.0f;
    static constexpr const char* kClickLockKey = "lock_item_click";
    static constexpr const char* kDefaultClip = "default";

    // Plain grid; the marker is the element of that name in each cell.
    static ItemView* create(const engine::Size& viewSize, const engine::Size& cellSize, int columns,
                            const std::string& cellFile, const std::string& markerName);
    // A size per cell, set with setChooseSizeOrder before setDatas; the
    // switch must be non-zero in both sides, the third size is not used.
    static ItemView* create(const engine::Size& viewSize, const engine::Size& perCellSwitch,
                            const engine::Size& thirdSize, int columns, const std::string& cellFile);
    // Groups of cells, each under a title row.
    static ItemView* create(const engine::Size& viewSize, const engine::Size& titleSize,
                            const engine::Size& cellSize, int columns, const std::string& titleFile,
                            const std::string& cellFile);
    ~ItemView() override;

    virtual bool initWithSize(const engine::Size& viewSize, const engine::Size& cellSize, int columns,
                              const std::string& cellFile, const std::string& markerName);
    virtual bool initWithSize(const engine::Size& viewSize, const engine::Size& perCellSwitch,
                              const engine::Size& thirdSize, int columns, const std::string& cellFile);
    virtual bool initWithSize(const engine::Size& viewSize, const engine::Size& titleSize,
                              const engine::Size& cellSize, int columns, const std::string& titleFile,
                              const std::string& cellFile);
    void initScrollView(const engine::Size& viewSize);

    // Lays out count cells under the key: the plain grid when the cell size
    // is set, else the per-cell-size grid when its switch is set.
    void setDatas(int count, const std::string& key);
    // Grouped layout: groupCount groups of counts[k] cells each.
    void setDatas(int groupCount, const std::vector<int>& counts);

    void setShowItemInfo(FillCallback callback) { _fillItem = std::move(callback); }
    void setShowTitleInfo(FillCallback callback) { _fillTitle = std::move(callback); }
    void setOnItemClick(ClickCallback callback) { _onClick = std::move(callback); }
    void setOnItemLongClick(ClickCallback callback) { _onLongClick = std::move(callback); }
    void setOnItemLongClickRelease(ReleaseCallback callback) { _onLongClickRelease = std::move(callback); }
    void setRunActionOneByOne(OneByOneCallback callback) { _oneByOne = std::move(callback); }
    // Added to the inner size by the per-cell-size and grouped layouts.
    void setContainerSizeOffset(const engine::Size& offset) { _containerSizeOffset = offset; }
    void setChooseSizeOrder(const std::vector<engine::Size>& sizes) { _cellSizes = sizes; }
    // Whether a layout scrolls to the top (and, per cell size, shows cells one by one).
    void setShowAction(bool show) { _showAction = show; }
    // Whether the scroll view takes touches after a plain or grouped layout.
    void setScroll(bool scroll) { _scroll = scroll; }
    // Vertical gap between rows; 0 uses the computed gap.
    void setHeightGap(int gap) { _heightGap = gap; }
    // Replaces the cell touch listener (off while a click locks the view).
    void setTouchEnabled(bool enabled);

    // Single choice: toggles the cell's marker and hides every other one.
    void setChoose(int index);
    // Multiple choice: toggles the one cell's marker.
    void setChooseVarious(int index);
    // Whether the cell's marker is a picture and shown.
    bool isChoose(int index);
    void setDefaultChoose();
    // The owner's record of chosen indexes by key; the view never reads it.
    void clearChooseIndex() { _chosenByKey.clear(); }
    void modifyChooseIndex(const std::string& key, int index) { _chosenByKey[key] = index; }
    const std::map<std::string, int>& getChooseIndexes() const { return _chosenByKey; }

    virtual bool touchBegin(engine::Touch* touch, engine::Event* event);
    virtual void touchMove(engine::Touch* touch, engine::Event* event);
    virtual void touchEnd(engine::Touch* touch, engine::Event* event);
    virtual void touchCancel(engine::Touch* touch, engine::Event* event);
    // The long-press timer's handler.
    void updateClickStatus(float elapsed);

    engine::ui::ScrollView* getScrollView() const { return _scrollView; }
    // The scroll view's inner container, which holds the cells.
    engine::Node* getContent() const;
    const engine::Size& getInnerSize() const { return _innerSize; }
    const std::string& getCurrentKey() const { return _currentKey; }
    // The cells kept under the key (empty when none).
    std::vector<engine::Node*> getCells(const std::string& key) const;
    bool isTouchEnabled() const { return static_cast<bool>(_touchListener); }

    // A view that was removed and comes back gets its cell listener again.
    void onEnter() override;
    std::string getDescription() const override { return "ItemView"; }

private:
    ItemView() = default;
    template <class... Args>
    static ItemView* createWith(Args&&... args);

    void layoutPlain(int count);
    void layoutPerCellSize(int count);
    // The cells kept under the current key when they are `count`, as a copy
    // (a fill callback that touches the kept lists cannot pull them away);
    // otherwise none, and cells kept under the key for another count go.
    engine::RefVector<engine::Node> reusableCells(int count);
    // Cell i (1-based) kept under the current key, or null.
    engine::Node* keptCell(int index) const;
    // A new cell from the cell file, sized for the layout of the create
    // form, with its "default" clip started; null (with a log line) when the
    // file cannot be loaded.
    engine::Node* loadCell() { return _cellFactory.makeCell(kDefaultClip); }
    void setInner(const engine::Size& size);
    void stopLongPress();
    // The touch lies on the visible part of the grid.
    bool isOnView(const engine::Vec2& world) const;

    engine::ui::ScrollView* _scrollView = nullptr;
    ClickCallback _onClick;
    ClickCallback _onLongClick;
    ReleaseCallback _onLongClickRelease;
    FillCallback _fillItem;
    FillCallback _fillTitle;
    OneByOneCallback _oneByOne;
    engine::Size _viewSize;
    engine::Size _cellSize;
    engine::Size _perCellSwitch;
    engine::Size _thirdSize;  // kept from its create form, read by nothing
    engine::Size _titleSize;
    int _columns = 0;
    std::string _cellFile;
    std::string _titleFile;
    std::string _markerName;
    ItemCellFactory _cellFactory{""};
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    bool _moved = false;
    // Held so a layout during the touch cannot leave it dangling.
    engine::RefPtr<engine::Node> _pressedCell;
    engine::Size _containerSizeOffset;
    std::map<std::string, engine::RefVector<engine::Node>> _cellsByKey;
    std::string _currentKey;
    std::map<std::string, int> _chosenByKey;
    bool _showAction = true;
    int _heightGap = 0;
    bool _scroll = true;
    std::vector<engine::Size> _cellSizes;
    bool _longPress = false;
    engine::Size _innerSize;
};
