// ItemView: the three layouts. Positions are measured down from the top of
// the inner container (y) and turned into its coordinates as inner height - y.
#include <algorithm>

#include "Items/ItemView.h"
#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/ui/ScrollView.h"

namespace {

constexpr float kScrollTopTime = 0.5f;

int rowsOf(int count, int columns) { return (count + columns - 1) / columns; }

}  // namespace

void ItemView::setDatas(int count, const std::string& key) {
    _currentKey = key;
    if (count < 0) {
        engine::log("ItemView::setDatas: count %d under \"%s\" taken as 0", count, key.c_str());
        count = 0;
    }
    if (_columns < 1) {
        engine::log("ItemView::setDatas: %d columns; nothing laid out under \"%s\"", _columns, key.c_str());
        return;
    }
    if (_cellSize.width != 0 && _cellSize.height != 0) {
        layoutPlain(count);
    } else if (_perCellSwitch.width != 0 && _perCellSwitch.height != 0) {
        layoutPerCellSize(count);
    } else {
        engine::log("ItemView::setDatas: no cell size; nothing laid out under \"%s\"", key.c_str());
    }
}

void ItemView::setInner(const engine::Size& size) {
    _scrollView->setInnerContainerSize(size);
    _innerSize = size;
}

engine::RefVector<engine::Node> ItemView::reusableCells(int count) {
    auto entry = _cellsByKey.find(_currentKey);
    if (entry == _cellsByKey.end()) return {};
    // Another count under the key rebuilds its cells.
    if (entry->second.size() != static_cast<size_t>(count)) {
        _cellsByKey.erase(entry);
        return {};
    }
    return entry->second;
}

void ItemView::layoutPlain(int count) {
    const engine::RefVector<engine::Node> kept = reusableCells(count);
    const bool reuse = !kept.empty();
    engine::Node* content = getContent();
    // The key laid out again over its own cells: they stay where they are
    // (taking 300 cells off the stage and back costs more than the rest).
    const bool inPlace = reuse && content->getChildren() == kept.items();
    if (!inPlace) content->removeAllChildren();

    const int c = _columns;
    const float w = _cellSize.width, h = _cellSize.height;
    const float g = (_viewSize.width - c * w) / (c + 1);
    const float innerWidth = c * (w + g) + g;
    // The inner height keeps the computed gap even with a vertical gap set.
    const float innerHeight = std::max(rowsOf(count, c) * (h + g) + g, _viewSize.height);
    float x = g + w / 2, y = g + h / 2, rowStep = g + h;
    if (_heightGap != 0) {
        y = _heightGap + h / 2;
        rowStep = _heightGap + h;
    }

    engine::RefVector<engine::Node> loaded;
    for (int i = 1; i <= count; ++i) {
        engine::Node* cell = reuse ? kept.at(static_cast<size_t>(i - 1)) : loadCell();
        if (!cell) break;  // the file is unreadable: every further load fails the same way
        if (!reuse) loaded.pushBack(cell);
        cell->setPosition(x, innerHeight - y);
        cell->setTag(kCellTagBase + i);
        if (_fillItem) _fillItem(cell, i);
        if (!inPlace) content->addChild(cell);
        if (i % c == 0) {
            x = g + w / 2;
            y += rowStep;
        } else {
            x += g + w;
        }
    }
    // A partly loaded list is not kept, so the next layout tries again.
    if (!reuse && loaded.size() == static_cast<size_t>(count)) _cellsByKey[_currentKey] = loaded;

    setInner(engine::Size(innerWidth, innerHeight));
    setTouchEnabled(true);
    if (_showAction) _scrollView->scrollToTop(kScrollTopTime, true);
    _scrollView->setTouchEnabled(_scroll);
}

void ItemView::layoutPerCellSize(int count) {
    const engine::RefVector<engine::Node> kept = reusableCells(count);
    const bool reuse = !kept.empty();
    engine::Node* content = getContent();
    content->removeAllChildren();

    const std::vector<engine::Size> sizes = _cellSizes;
    if (count > 0 && sizes.empty()) {
        engine::log("ItemView::setDatas: no cell sizes; nothing laid out under \"%s\"", _currentKey.c_str());
        return;
    }
    if (sizes.size() < static_cast<size_t>(count)) {
        engine::log("ItemView::setDatas: %zu cell sizes for %d cells under \"%s\"; the last size repeats",
                    sizes.size(), count, _currentKey.c_str());
    }

    const int c = _columns;
    const engine::Size first = sizes.empty() ? engine::Size() : sizes.front();
    const float g = (_viewSize.width - c * first.width) / (c + 1);
    // The plain cell size is zero here; the scroll view never gets narrower than itself.
    const float innerWidth = c * (_cellSize.width + g) + g;
    float sumHeight = g;
    for (const engine::Size& s : sizes) sumHeight += s.height + g;
    const float innerHeight = std::max(sumHeight, _viewSize.height);

    float x = g + first.width / 2, y = g + first.height / 2;
    float xStep = first.width + g, yStep = first.height + g;
    float rowStartX = x;
    engine::RefVector<engine::Node> loaded;
    std::vector<engine::Node*> placed;
    for (int i = 1; i <= count; ++i) {
        engine::Node* cell = reuse ? kept.at(static_cast<size_t>(i - 1)) : loadCell();
        if (!cell) break;
        if (!reuse) loaded.pushBack(cell);
        cell->setPosition(x, innerHeight - y);
        cell->setTag(kCellTagBase + i);
        if (_fillItem) _fillItem(cell, i);
        cell->setVisible(false);
        content->addChild(cell);
        placed.push_back(cell);
        if (static_cast<size_t>(i) <= sizes.size()) {
            const engine::Size& s = sizes[static_cast<size_t>(i - 1)];
            const float next = static_cast<size_t>(i) < sizes.size() ? sizes[static_cast<size_t>(i)].height : 0;
            rowStartX = g + s.width / 2;
            xStep = s.width + g;
            yStep = (s.height + next) / 2 + g;
        }
        // Within a row x moves on by one step; a new row starts at the left
        // (with one column, the only way the game uses, every cell does).
        if (i % c == 0) {
            x = rowStartX;
            y += yStep;
        } else {
            x += xStep;
        }
    }
    if (!reuse && loaded.size() == static_cast<size_t>(count)) _cellsByKey[_currentKey] = loaded;

    setInner(engine::Size(innerWidth + _containerSizeOffset.width, innerHeight + _containerSizeOffset.height));
    setTouchEnabled(true);
    if (_showAction) {
        _scrollView->scrollToTop(0, false);
        // The cells wait invisible for this callback to show them; reused
        // cells are handed over too, or a tab shown again would stay empty.
        if (_oneByOne) _oneByOne(_scrollView, placed);
    }
}

void ItemView::setDatas(int groupCount, const std::vector<int>& counts) {
    if (_columns < 1) {
        engine::log("ItemView::setDatas: %d columns; no groups laid out", _columns);
        return;
    }
    size_t groups = groupCount > 0 ? static_cast<size_t>(groupCount) : 0;
    if (groups > counts.size()) {
        engine::log("ItemView::setDatas: %d groups but %zu counts; only those laid out", groupCount, counts.size());
        groups = counts.size();
    }
    engine::Node* content = getContent();
    content->removeAllChildren();

    const int c = _columns;
    const float w = _cellSize.width, h = _cellSize.height;
    const float tw = _titleSize.width, th = _titleSize.height;
    const float g = (_viewSize.width - c * w) / (c + 1);
    const float innerWidth = c * (w + g) + g;
    float sumHeight = 0;
    for (size_t k = 0; k < groups; ++k) sumHeight += rowsOf(std::max(0, counts[k]), c) * (h + g) + th + g;
    const float innerHeight = std::max(sumHeight, _viewSize.height);

    GXHelper* helper = GXHelper::getInstance();
    float t = th / 2;
    float x = g + w / 2, y = g + h / 2 + th;
    if (_heightGap != 0) y = _heightGap + h / 2;
    int running = 0;
    // After one failed load of a file the rest would fail alike: stop asking.
    bool titleReadable = true, cellReadable = true;
    for (size_t k = 0; k < groups; ++k) {
        engine::Node* title = titleReadable ? helper->loadCSB(_titleFile, "") : nullptr;
        titleReadable = title != nullptr;
        if (title) {
            // Titles are left-aligned.
            title->setPosition(tw / 2, innerHeight - t);
            if (_fillTitle) _fillTitle(title, static_cast<int>(k));
            content->addChild(title);
        }
        const int cells = std::max(0, counts[k]);
        for (int j = 1; j <= cells; ++j) {
            ++running;
            engine::Node* cell = cellReadable ? helper->loadCSB(_cellFile, "") : nullptr;
            cellReadable = cell != nullptr;
            if (cell) {
                cell->setPosition(x, innerHeight - y);
                if (_fillItem) _fillItem(cell, running);
                content->addChild(cell);
            }
            if (j % c == 0 && j < cells) {
                x = g + w / 2;
                y += g + h;
            } else {
                x += g + w;
            }
        }
        t = y + h / 2 + th / 2 + g;
        y = t + h / 2 + g + th / 2;
        x = g + w / 2;
    }

    setInner(engine::Size(innerWidth + _containerSizeOffset.width, innerHeight + _containerSizeOffset.height));
    setTouchEnabled(true);
    if (_showAction) _scrollView->scrollToTop(kScrollTopTime, true);
    _scrollView->setTouchEnabled(_scroll);
}
