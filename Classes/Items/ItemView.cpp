// ItemView: creation, the scroll view and the cell touch listener.
#include "Items/ItemView.h"

#include "platform/core/EventDispatcher.h"
#include "platform/core/Log.h"
#include "platform/input/TouchEvents.h"
#include "platform/ui/ScrollView.h"

// Shared by the three create() overloads; the forwarded arguments pick the matching
// initWithSize(). init() runs first, since initWithSize() adds a child to the node. A view that
// fails either step was never autoreleased, so it is deleted here and null goes back.
template <class... Args>
ItemView* ItemView::createWith(Args&&... args) {
    auto* view = new ItemView();
    if (view->init() && view->initWithSize(static_cast<Args&&>(args)...)) {
        view->autorelease();
        return view;
    }
    engine::log("ItemView::create: the view cannot be initialised");
    delete view;
    return nullptr;
}

ItemView* ItemView::create(const engine::Size& viewSize, const engine::Size& cellSize, int columns,
                           const std::string& cellFile, const std::string& markerName) {
    return createWith(viewSize, cellSize, columns, cellFile, markerName);
}

// Differs from the titled overload below by just one string fewer, so a call there that forgets a
// file name still compiles and builds this kind of grid.
ItemView* ItemView::create(const engine::Size& viewSize, const engine::Size& perCellSwitch,
                           const engine::Size& thirdSize, int columns, const std::string& cellFile) {
    return createWith(viewSize, perCellSwitch, thirdSize, columns, cellFile);
}

ItemView* ItemView::create(const engine::Size& viewSize, const engine::Size& titleSize,
                           const engine::Size& cellSize, int columns, const std::string& titleFile,
                           const std::string& cellFile) {
    return createWith(viewSize, titleSize, cellSize, columns, titleFile, cellFile);
}

ItemView::~ItemView() {
    // The listener holds this view in its handlers.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool ItemView::initWithSize(const engine::Size& viewSize, const engine::Size& cellSize, int columns,
                            const std::string& cellFile, const std::string& markerName) {
    _viewSize = viewSize;
    _cellSize = cellSize;
    _columns = columns;
    _cellFile = cellFile;
    _cellFactory = ItemCellFactory(cellFile);
    _markerName = markerName;
    initScrollView(viewSize);
    return true;
}

bool ItemView::initWithSize(const engine::Size& viewSize, const engine::Size& perCellSwitch,
                            const engine::Size& thirdSize, int columns, const std::string& cellFile) {
    _viewSize = viewSize;
    _perCellSwitch = perCellSwitch;
    _thirdSize = thirdSize;
    _columns = columns;
    _cellFile = cellFile;
    // These cells are loaded as screens are, at the visible size, so a cell
    // laid out by percent or edges fills the screen's width, not its first child's.
    _cellFactory = ItemCellFactory(cellFile, ItemCellFactory::Sizing::VISIBLE);
    initScrollView(viewSize);
    return true;
}

bool ItemView::initWithSize(const engine::Size& viewSize, const engine::Size& titleSize,
                            const engine::Size& cellSize, int columns, const std::string& titleFile,
                            const std::string& cellFile) {
    _viewSize = viewSize;
    _titleSize = titleSize;
    _cellSize = cellSize;
    _columns = columns;
    _titleFile = titleFile;
    _cellFile = cellFile;
    // Only the cell file gets a factory; the title file is just remembered by name here.
    _cellFactory = ItemCellFactory(cellFile);
    initScrollView(viewSize);
    return true;
}

void ItemView::initScrollView(const engine::Size& viewSize) {
    // A scroll view already in place is kept, with its children and its first size.
    if (_scrollView) return;
    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setContentSize(viewSize);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setScrollBarEnabled(false);
    _scrollView->setBounceEnabled(true);
    // The cells' own listener (on this view, asked first) must hear every
    // touch the scroll view takes.
    _scrollView->setSwallowTouches(false);
    // Centred on this layer's position.
    _scrollView->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Order -1 keeps the cells behind children added to this view at order 0 or above.
    addChild(_scrollView, -1);
}

engine::Node* ItemView::getContent() const { return _scrollView ? _scrollView->getInnerContainer() : nullptr; }

// An unknown key gives an empty list and creates no entry. The vector is the caller's own, but its
// raw pointers do not keep the cells alive, so they are good only as long as the cells are.
std::vector<engine::Node*> ItemView::getCells(const std::string& key) const {
    auto it = _cellsByKey.find(key);
    if (it == _cellsByKey.end()) return {};
    return it->second.items();
}

// index counts from 1 within the current key: with three cells, 1 to 3 give slots 0 to 2, while 0
// and 4 give null. The index < 1 test keeps 0 from passing the size test and turning into slot -1.
engine::Node* ItemView::keptCell(int index) const {
    auto it = _cellsByKey.find(_currentKey);
    if (it == _cellsByKey.end() || index < 1 || static_cast<size_t>(index) > it->second.size()) return nullptr;
    return it->second.at(static_cast<size_t>(index - 1));
}

void ItemView::onEnter() {
    engine::Layer::onEnter();
    // A cleanup on removal dropped the listener from the dispatcher.
    if (_touchListener && !_touchListener->isRegistered()) setTouchEnabled(true);
}

// An earlier listener is taken out first, so switching on twice leaves one listener and not two
// reports per touch. Switching on builds a new one each time, which onEnter() relies on to restore
// touch after a removal.
void ItemView::setTouchEnabled(bool enabled) {
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener.get());
        _touchListener.reset();
    }
    if (!enabled) return;
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowing lets the same touch go on to the scroll view, which needs it to scroll.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return touchBegin(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { touchMove(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { touchEnd(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { touchCancel(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Remembered so that the destructor or the next setTouchEnabled() can remove it.
    _touchListener.reset(listener);
}
