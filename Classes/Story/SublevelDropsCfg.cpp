/*
 * Turns one drop row into three views of the same rewards: all in reading order, one list per
 * grade, and one entry per prop id. The grades must be read in the order 1, 2, 3, because the view
 * by prop keeps the first entry it meets. Chances are only stored here; StoryManager draws against
 * them.
 */
#include "Story/SublevelDropsCfg.h"

#include <cstdlib>
#include <string>

#include "Items/TableCells.h"
#include "TessoFramework/Util/GameUtils.h"
#include "platform/core/Log.h"

void SublevelDropsCfg::initFromParser(tessoFramework::CSVParse* parser, int row) {
    using tablecells::readInt;
    _id = readInt(parser, row, "reward_id");
    // readRewards() only appends, so reading a row again without these clears would double the
    // lists.
    _all.clear();
    _byProp.clear();
    for (DropList& list : _byGrade) list.clear();
    readRewards(parser, row, "one_reward", 1);
    readRewards(parser, row, "two_reward", 2);
    readRewards(parser, row, "three_reward", 3);

    _food = engine::Vec2();
    const std::string food = tablecells::readText(parser, row, "food");
    if (!food.empty()) {
        // "30,1" becomes the pair (30, 1); pieces after the second are ignored.
        const std::vector<int> pair = tablecells::intPieces(food);
        if (pair.size() >= 2)
            _food = engine::Vec2(static_cast<float>(pair[0]), static_cast<float>(pair[1]));
        else
            engine::log("drop row %d: food \"%s\" is not amount,chance; no food drops", _id, food.c_str());
    }

    // A prop listed under several grades is shown with its first appearance.
    for (const DropItem& item : _all) _byProp.emplace(item.propId, item);

    _gold = readInt(parser, row, "gold");
    _exp = readInt(parser, row, "exp");
}

void SublevelDropsCfg::readRewards(tessoFramework::CSVParse* parser, int row, const char* column, int grade) {
    const std::string cell = tablecells::readText(parser, row, column);
    // A cell "{101,0.5}{102,1}" gives two items, prop 101 with chance 0.5 and prop 102 with chance
    // 1.
    for (const std::string& group : GameUtils::splitWithForm(cell, "{", "}")) {
        std::string text = group;
        const std::vector<std::string> pieces = GameUtils::split(text, ",");
        if (pieces.size() < 2 || pieces[1].empty()) {
            engine::log("drop row %d: group \"%s\" of %s is not {propId,chance}; skipped", _id, group.c_str(), column);
            continue;
        }
        DropItem item;
        item.propId = ConfigBase::stringToInt(pieces[0]);
        item.count = 1;
        // Text that does not start with a number reads as 0, a chance that never wins a draw.
        item.chance = std::strtof(pieces[1].c_str(), nullptr);
        item.grade = grade;
        _all.push_back(item);
        _byGrade[grade - 1].push_back(item);
    }
}

DropList SublevelDropsCfg::getDropsList() const {
    DropList out;
    out.reserve(_byProp.size());
    for (const auto& entry : _byProp) out.push_back(entry.second);
    return out;
}

DropList SublevelDropsCfg::getDropsList(int grade) const {
    // Grade 0, which story-only stages carry, ends here; the test also keeps the index below
    // within the array.
    if (grade < 1 || grade > 3) return {};
    return _byGrade[grade - 1];
}
