// Makes the grid's item cells from one cell layout file. The file is read,
// and its timeline and node entries parsed, once, on the first cell; every
// cell is then built from the parsed layout and gets its own timeline over the
// shared clips, so a grid of hundreds of cells reads and parses the file once.
// A cell is laid out as GXHelper lays out a loaded file: at the size of the
// root's first child (loadNodeCSB, the plain grid's cells) or at the visible
// size (loadCSB with no size node, the per-cell-size grid's cells).
#pragma once

#include <memory>
#include <string>

namespace engine {
class Node;
class ParsedLayout;
struct TimelineData;
}  // namespace engine

class ItemCellFactory {
public:
    enum class Sizing { FIRST_CHILD, VISIBLE };

    explicit ItemCellFactory(std::string file, Sizing sizing = Sizing::FIRST_CHILD)
        : _file(std::move(file)), _sizing(sizing) {}

    // A new autoreleased cell with the clip started when the file has it;
    // null when the file cannot be read or parsed (logged on the first try).
    engine::Node* makeCell(const std::string& clip);
    const std::string& getFile() const { return _file; }

private:
    bool read();

    std::string _file;
    Sizing _sizing;
    bool _tried = false;
    bool _readable = false;
    std::shared_ptr<const engine::ParsedLayout> _layout;
    std::shared_ptr<const engine::TimelineData> _timeline;
};
