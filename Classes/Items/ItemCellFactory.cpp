/*
 * Reads a cell layout file once and builds each cell from the parsed result. makeCell() goes
 * through read(), where _tried stops a second file access and _readable tells later calls whether
 * to go on. A failure is remembered: after it, makeCell() returns null without touching the file
 * again.
 */
#include "Items/ItemCellFactory.h"

#include "TessoFramework/Util/GXHelper.h"
#include "platform/core/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/layout/ActionTimeline.h"
#include "platform/layout/LayoutLoader.h"
#include "platform/scene/Node.h"

bool ItemCellFactory::read() {
    if (_tried) return _readable;
    _tried = true;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(_file)) {
        engine::log("ItemCellFactory: no cell layout \"%s\"", _file.c_str());
        return false;
    }
    // Malformed text is logged here; the first cell then fails.
    _layout = engine::LayoutLoader::parse(files->getStringFromFile(_file), _file);
    if (_layout) {
        std::string error;
        _timeline = engine::LayoutLoader::readTimeline(*_layout, &error);
        if (!error.empty())
            engine::log("ItemCellFactory: the timeline of \"%s\" is unusable: %s", _file.c_str(), error.c_str());
    }
    _readable = true;
    return true;
}

engine::Node* ItemCellFactory::makeCell(const std::string& clip) {
    if (!read()) return nullptr;
    // read() also returns true for a file that exists but did not parse; _layout is null then, and
    // the branch below turns that into a lasting failure.
    engine::Node* cell = _layout ? engine::LayoutLoader::createNode(*_layout) : nullptr;
    if (!cell) {
        // Malformed: every further cell would fail the same way.
        _readable = false;
        return nullptr;
    }
    GXHelper* helper = GXHelper::getInstance();
    if (_sizing == Sizing::VISIBLE) helper->layoutCSB(cell, "");
    else helper->layoutNodeCSB(cell);
    // Having no timeline is not an error: the cell is returned without an animation.
    if (_timeline) {
        engine::ActionTimeline* timeline = engine::ActionTimeline::create(_timeline);
        cell->runAction(timeline);
        // A cell file without the clip simply has no entrance to play.
        if (timeline->hasClip(clip)) timeline->play(clip, false);
    }
    return cell;
}
